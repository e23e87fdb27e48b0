#pragma once

namespace ok {

class RandomAccessFile;

// A 7z archive keeps its header at its end, where its start header says:
// throws ExtractionError (an archive that ends early) when `file` stops
// before that. libarchive would only say it cannot find the header.
void check_seven_zip_end(const RandomAccessFile& file);

}  // namespace ok

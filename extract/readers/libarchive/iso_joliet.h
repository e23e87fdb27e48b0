#pragma once

namespace ok {

class RandomAccessFile;

// Whether `file`, an ISO 9660 image, has a Joliet directory, whose names
// are Unicode. Without one its names (plain ISO 9660, Rock Ridge) are the
// bytes the system that made it wrote.
bool iso_has_joliet(const RandomAccessFile& file);

}  // namespace ok

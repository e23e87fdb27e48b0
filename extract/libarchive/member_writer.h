#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <vector>

#include "destination_folder.h"
#include "folder_times.h"
#include "libarchive/libarchive_source.h"

namespace ok {

// Writes archive members below a destination folder: files with exactly the
// bytes the archive gave (never padding), folders, and links that stay
// inside. Devices, FIFOs and sockets are never created. Restores
// modification times; never applies owners or set-id bits.
class MemberWriter {
public:
    // `stop` is heard between pieces of a file's data: the file is then
    // taken back (OutputFile::discard) and ExtractionStopped thrown.
    explicit MemberWriter(DestinationFolder& destination, std::stop_token stop = {});

    // Writes the member `source` stands on; `written_some` is called after
    // each piece of a file's data. Throws ExtractionError naming it (a
    // refused name or link, a password, data that fails or is cut short);
    // what was written before stays.
    void write(LibarchiveSource& source, const Member& member, const std::function<void()>& written_some = {});

    // Gives the folders their times, now that nothing more is written into them.
    void finish();

private:
    void _write_file(LibarchiveSource& source, const Member& member, const std::function<void()>& written_some);

    DestinationFolder& _destination;
    std::stop_token _stop;
    std::vector<char> _buffer;
    FolderTimes _folder_times;
};

}  // namespace ok

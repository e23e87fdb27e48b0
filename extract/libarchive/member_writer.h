#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "destination_folder.h"
#include "folder_times.h"
#include "libarchive/libarchive_source.h"
#include "libarchive/write_behind.h"

namespace ok {

// Writes archive members below a destination folder: files with exactly the
// bytes the archive gave (never padding), folders, and links that stay
// inside. Devices, FIFOs and sockets are never created. Restores
// modification times; never applies owners or set-id bits. The writing
// itself runs behind the reading, on a second thread (see WriteBehind), in
// the same order and with the same outcome.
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

    // Waits for the writing to end, then gives the folders their times, now
    // that nothing more is written into them. Throws what write() would.
    void finish();

private:
    void _write_file(LibarchiveSource& source, const Member& member, const std::function<void()>& written_some);
    void _write_shared_data(LibarchiveSource& source, const Member& member, const std::function<void()>& written_some);
    // Ends the file being written as `ending` says, lets everything queued
    // run, and throws the first failure: an earlier one of the writing, else
    // `failure`.
    [[noreturn]] void _fail_after_queued(std::function<void()> ending, std::exception_ptr failure);

    DestinationFolder& _destination;
    std::stop_token _stop;
    FolderTimes _folder_times;
    // Touched on the writing thread alone.
    std::optional<OutputFile> _current;
    // The names made as hard links to each file, so that they can follow
    // the file when a later link carries its data.
    std::unordered_map<std::string, std::vector<std::string>> _linked_to;
    // Last, so that it ends first: what it still holds is written while
    // everything it writes with is there.
    WriteBehind _behind;
};

}  // namespace ok

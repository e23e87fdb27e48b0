#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ok {

// progress(done, total, name): done entries of total are finished; name is
// the entry about to be written or a phase word ("Opening …", "Complete").
// Called on the extracting thread; the reader waits for it to return.
using ProgressCallback =
    std::function<void(std::uint64_t done, std::uint64_t total, const std::string& name)>;

inline constexpr std::array<std::string_view, 4> SUPPORTED_EXTENSIONS = {".szip", ".zip", ".7z",
                                                                         ".rar"};

// Extracts the archive at `src` (UTF-8 path) below the folder `dest`, choosing
// the reader by the file's extension, any letter case. Nothing is ever
// written outside `dest`. Throws ExtractionError whose text is for the user;
// what was written before a failure stays on disk.
void extract_archive(const std::string& src, const std::string& dest,
                     const ProgressCallback& progress = {});

// The default destination for an archive: its own folder for mode "here",
// otherwise a sub-folder named after the archive. Written with the
// platform's separator; never fails and never touches the file system.
std::string guess_extract_dir(const std::string& archive_path, const std::string& mode = "subdir");

// Whether `extension` (".r00" to ".z99", any case) is that of a later volume
// of a RAR set named in the old style; those go to the RAR reader too.
bool is_old_style_rar_volume_extension(std::string_view extension);

// The extension that chooses the reader: from the file name's last dot to its
// end, folded to lower case; empty when there is no dot or the only dot leads.
std::string archive_extension(const std::string& archive_path);

}  // namespace ok

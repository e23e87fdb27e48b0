/*
 * Creates the files of an extraction below one root folder. create_file() passes an entry's name
 * through the path gate, makes or checks each folder on the way, then opens the target and hands
 * its descriptor to an OutputFile, which owns it from there on. Failures are thrown as
 * ExtractionError with a text naming the entry or folder. Callers should end a file with close(),
 * because the destructor cannot report an error.
 */
#include "destination_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "extraction_error.h"
#include "path_gate.h"
#include "utf8_path.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

std::string platform_text(int error_number) { return std::generic_category().message(error_number); }

[[noreturn]] void fail_creating(std::string_view what, std::string_view name, int error_number) {
    throw ExtractionError("Cannot create " + std::string(what) + " '" + std::string(name) +
                          "': " + platform_text(error_number));
}

int open_for_replacing(const fs::path& path) {
#ifdef _WIN32
    // _O_BINARY keeps the bytes as they are; text mode would write each "\n" as "\r\n".
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    // O_NOFOLLOW: a link already standing where the file goes must not carry
    // the write elsewhere; the caller removes it and tries again.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
#endif
}

int close_descriptor(int descriptor) {
#ifdef _WIN32
    return _close(descriptor);
#else
    return ::close(descriptor);
#endif
}

}  // namespace

OutputFile::OutputFile(int descriptor, std::string display_name)
    : _descriptor(descriptor), _display_name(std::move(display_name)) {}

// The source is left with -1, so that only one of the two objects closes the descriptor.
OutputFile::OutputFile(OutputFile&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)),
      _display_name(std::move(other._display_name)) {}

OutputFile::~OutputFile() {
    if (_descriptor >= 0) close_descriptor(_descriptor);
}

void OutputFile::write(const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
#ifdef _WIN32
        // _write takes an unsigned count and returns an int, so a piece is at most 1 GiB: 2.5 GiB
        // goes out as 1, 1 and 0.5.
        const unsigned piece = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
        const int written = _write(_descriptor, bytes, piece);
#else
        const ssize_t written = ::write(_descriptor, bytes, size);
#endif
        if (written < 0) {
            // A signal came before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            throw ExtractionError("Cannot write '" + _display_name + "': " + platform_text(errno));
        }
        // A write may take fewer bytes than asked, so the loop goes on with the rest.
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

void OutputFile::close() {
    // The descriptor is given up before closing, so neither a second close() nor the destructor
    // closes it again, even when this throws. A repeated close does nothing.
    const int descriptor = std::exchange(_descriptor, -1);
    // Some file systems report a failed write only on closing, hence the message about writing.
    if (descriptor >= 0 && close_descriptor(descriptor) != 0)
        throw ExtractionError("Cannot write '" + _display_name + "': " + platform_text(errno));
}

DestinationFolder::DestinationFolder(fs::path root) : _root(std::move(root)) {
    std::error_code error;
    // A root that is already a folder is no error; missing folders above it are made too.
    fs::create_directories(_root, error);
    if (error) {
        throw ExtractionError("Cannot create the destination folder '" + utf8_from_path(_root) +
                              "': " + error.message());
    }
}

void DestinationFolder::_make_parents(const std::vector<std::string>& components,
                                      std::string_view name) {
    fs::path folder = _root;
    // The last component is the file itself and is left out: for "a/b/c.txt" this visits "a" and
    // then "a/b" below the root.
    for (std::size_t i = 0; i + 1 < components.size(); ++i) {
        folder /= path_from_utf8(components[i]);
        // Later entries in the same folder skip the file system calls; a folder gets into the set
        // only after passing the checks below.
        if (_verified_folders.contains(folder.native())) continue;
        std::error_code error;
        // symlink_status describes the link itself. status() would follow it, and a link to a
        // folder would pass as a folder.
        const fs::file_status status = fs::symlink_status(folder, error);
        if (fs::is_symlink(status)) {
            throw ExtractionError(refused_entry_message(
                name, "the folder '" + components[i] + "' on its way is a link"));
        }
        if (!fs::exists(status)) {
            fs::create_directory(folder, error);
            if (error) fail_creating("the folder for", name, error.value());
        } else if (!fs::is_directory(status)) {
            fail_creating("the folder for", name, ENOTDIR);
        }
        _verified_folders.insert(folder.native());
    }
}

OutputFile DestinationFolder::create_file(std::string_view name) {
    // The name is judged before anything on disk is touched, so a refused entry leaves no folders
    // behind.
    const GateVerdict verdict = check_entry_name(name, NATIVE_PATH_RULES);
    if (!verdict.accepted()) throw ExtractionError(refused_entry_message(name, verdict.refusal));
    _make_parents(verdict.components, name);

    fs::path target = _root;
    for (const std::string& component : verdict.components) target /= path_from_utf8(component);
    int descriptor = open_for_replacing(target);
    // ELOOP is what O_NOFOLLOW gives for a link at the target. Removing takes away the link and
    // not what it points to; if that fails, the second open fails as well and its error is the one
    // reported.
    if (descriptor < 0 && errno == ELOOP) {
        std::error_code ignored;
        fs::remove(target, ignored);
        descriptor = open_for_replacing(target);
    }
    if (descriptor < 0) fail_creating("the file", name, errno);
    return OutputFile(descriptor, std::string(name));
}

}  // namespace ok

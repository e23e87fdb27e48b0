/*
 * Reads and writes a file's mark through the Win32 file calls, using the stream's name appended to
 * the file's path. The text itself is parsed and composed by the zone_mark functions; failures
 * here end quietly, with no mark.
 */
#include <windows.h>

#include <string>

#include "writing/zone_stream.h"

namespace ok {
namespace {

std::wstring stream_of(const std::filesystem::path& file) {
    return file.native() + L":Zone.Identifier";
}

}  // namespace

std::optional<ZoneMark> read_zone_mark(const std::filesystem::path& file) {
    HANDLE stream = CreateFileW(stream_of(file).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (stream == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string text(MOST_ZONE_STREAM_BYTES, '\0');
    std::size_t got = 0;
    bool readable = true;
    while (got < text.size()) {
        DWORD read = 0;
        if (!ReadFile(stream, text.data() + got, static_cast<DWORD>(text.size() - got), &read,
                      nullptr)) {
            readable = false;
            break;
        }
        // Zero bytes read means the end of the stream; a longer stream is cut at the buffer's
        // size.
        if (read == 0) break;
        got += read;
    }
    CloseHandle(stream);
    // Parsing a partial text could yield the default Internet mark, so a failed read gives none.
    if (!readable) return std::nullopt;
    text.resize(got);
    return zone_mark_from_stream(text);
}

void write_zone_mark(const std::filesystem::path& file, const ZoneMark& mark) {
    // CREATE_ALWAYS empties an earlier mark, so no old text remains behind a shorter one.
    HANDLE stream = CreateFileW(stream_of(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (stream == INVALID_HANDLE_VALUE) return;
    const std::string text = zone_stream_text(mark);
    DWORD written = 0;
    const bool whole =
        WriteFile(stream, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size();
    // The handle shares nothing, so the deletion below would fail while it is open.
    CloseHandle(stream);
    // A cut-short mark may name no zone to Windows: none at all is plainer.
    if (!whole) DeleteFileW(stream_of(file).c_str());
}

}  // namespace ok

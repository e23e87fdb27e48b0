#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "libarchive/scoped_utf8_locale.h"
#include "utf8_path.h"

namespace ok::testing {

// Builds ZIP and 7z archives in memory with libarchive's writer, hostile
// names and links included (which real archivers refuse to make).
class ArchiveBuilder {
public:
    enum class Format { zip, seven_zip };

    explicit ArchiveBuilder(Format format, std::string options = {}, std::string passphrase = {})
        : _format(format), _options(std::move(options)), _passphrase(std::move(passphrase)) {}

    ArchiveBuilder& file(const std::string& name, const std::string& data, unsigned mode = 0644,
                         std::int64_t mtime = 1700000000) {
        _items.push_back({AE_IFREG, name, data, {}, mode, mtime});
        return *this;
    }
    ArchiveBuilder& folder(const std::string& name, std::int64_t mtime = 1600000000) {
        _items.push_back({AE_IFDIR, name, {}, {}, 0755, mtime});
        return *this;
    }
    ArchiveBuilder& symlink(const std::string& name, const std::string& target) {
        _items.push_back({AE_IFLNK, name, {}, target, 0777, 1700000000});
        return *this;
    }

    std::string bytes() const {
        const ScopedUtf8Locale utf8;  // names are given in UTF-8
        archive* writer = archive_write_new();
        if (_format == Format::zip) {
            archive_write_set_format_zip(writer);
        } else {
            archive_write_set_format_7zip(writer);
        }
        if (!_options.empty() && archive_write_set_options(writer, _options.c_str()) != ARCHIVE_OK)
            throw std::runtime_error(archive_error_string(writer));
#ifdef _WIN32
        // Without a character set, the ZIP writer on Windows cannot store
        // names outside the local code page (and crashes on them).
        if (_format == Format::zip && _options.find("hdrcharset") == std::string::npos)
            archive_write_set_options(writer, "zip:hdrcharset=UTF-8");
#endif
        if (!_passphrase.empty()) archive_write_set_passphrase(writer, _passphrase.c_str());
        std::vector<char> buffer(64 << 20);
        std::size_t used = 0;
        archive_write_open_memory(writer, buffer.data(), buffer.size(), &used);
        for (const Item& item : _items) {
            archive_entry* entry = archive_entry_new();
#ifdef _WIN32
            // libarchive's writers on Windows start from the wide form.
            archive_entry_copy_pathname_w(entry, path_from_utf8(item.name).c_str());
#else
            archive_entry_set_pathname_utf8(entry, item.name.c_str());
#endif
            archive_entry_set_filetype(entry, item.type);
            archive_entry_set_perm(entry, static_cast<mode_t>(item.mode));
            archive_entry_set_mtime(entry, item.mtime, 0);
#ifdef _WIN32
            if (item.type == AE_IFLNK) archive_entry_copy_symlink_w(entry, path_from_utf8(item.target).c_str());
#else
            if (item.type == AE_IFLNK) archive_entry_set_symlink_utf8(entry, item.target.c_str());
#endif
            archive_entry_set_size(entry, static_cast<la_int64_t>(item.data.size()));
            if (archive_write_header(writer, entry) != ARCHIVE_OK)
                throw std::runtime_error(archive_error_string(writer));
            if (!item.data.empty()) archive_write_data(writer, item.data.data(), item.data.size());
            archive_entry_free(entry);
        }
        archive_write_close(writer);
        archive_write_free(writer);
        return std::string(buffer.data(), used);
    }

private:
    struct Item {
        unsigned type;
        std::string name;
        std::string data;
        std::string target;
        unsigned mode;
        std::int64_t mtime;
    };
    Format _format;
    std::string _options;
    std::string _passphrase;
    std::vector<Item> _items;
};

// Clears the "name is UTF-8" flag of every local and central header, as
// zippers do that write UTF-8 without saying so.
inline std::string without_utf8_flags(std::string zip) {
    for (const std::string& signature : {std::string("PK\x03\x04", 4), std::string("PK\x01\x02", 4)}) {
        const std::size_t flag_offset = signature[2] == '\x03' ? 7 : 9;  // high byte of the flags
        for (std::size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 4))
            zip[at + flag_offset] = static_cast<char>(zip[at + flag_offset] & ~0x08);
    }
    return zip;
}

}  // namespace ok::testing

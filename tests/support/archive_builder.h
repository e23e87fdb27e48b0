#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/utf8_path.h"
#include "readers/shared/scoped_utf8_locale.h"

namespace ok::testing {

// Builds archives in memory with libarchive's writer, hostile names and
// links included (which real archivers refuse to make): ZIP, 7z, tar in
// each of its header formats, cpio and ISO 9660, any of them compressed.
class ArchiveBuilder {
  public:
    // raw: one compressed file, the first item's data (with compressed()).
    enum class Format { zip, seven_zip, tar_pax, tar_ustar, tar_gnu, tar_v7, cpio, iso, raw };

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
    // A hard link to the member `target` (tar and cpio).
    ArchiveBuilder& hardlink(const std::string& name, const std::string& target) {
        _items.push_back({AE_IFREG, name, {}, target, 0644, 1700000000, true});
        return *this;
    }
    // A sparse file (tar): `data` whole, of which only `length` bytes at
    // `offset` are stored, the rest being holes of zeros.
    ArchiveBuilder& sparse(const std::string& name, const std::string& data, std::uint64_t offset,
                           std::uint64_t length) {
        _items.push_back(
            {AE_IFREG, name, data, {}, 0644, 1700000000, false, Region{offset, length}});
        return *this;
    }
    // A FIFO or device node (AE_IFIFO, AE_IFCHR, AE_IFBLK).
    ArchiveBuilder& special(const std::string& name, unsigned type) {
        _items.push_back({type, name, {}, {}, 0644, 1700000000});
        return *this;
    }
    // Names (and link targets) given as the bytes to store, in whatever
    // code page, not as UTF-8 (tar but pax, cpio and ISO 9660's Rock Ridge
    // store them as they are).
    ArchiveBuilder& stored_names() {
        _stored_names = true;
        return *this;
    }
    // Compressed with libarchive's filter `name` ("gzip", "xz", "zstd", …).
    ArchiveBuilder& compressed(std::string filter) {
        _filter = std::move(filter);
        return *this;
    }

    std::string bytes() const {
        const ScopedUtf8Locale utf8;  // names are given in UTF-8
        archive* writer = archive_write_new();
        switch (_format) {
            case Format::zip:
                archive_write_set_format_zip(writer);
                break;
            case Format::seven_zip:
                archive_write_set_format_7zip(writer);
                break;
            case Format::tar_pax:
                archive_write_set_format_pax_restricted(writer);
                break;
            case Format::tar_ustar:
                archive_write_set_format_ustar(writer);
                break;
            case Format::tar_gnu:
                archive_write_set_format_gnutar(writer);
                break;
            case Format::tar_v7:
                archive_write_set_format_v7tar(writer);
                break;
            case Format::cpio:
                archive_write_set_format_cpio_newc(writer);
                break;
            case Format::iso:
                archive_write_set_format_iso9660(writer);
                break;
            case Format::raw:
                archive_write_set_format_raw(writer);
                break;
        }
        if (!_filter.empty() &&
            archive_write_add_filter_by_name(writer, _filter.c_str()) != ARCHIVE_OK)
            throw std::runtime_error(archive_error_string(writer));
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
            if (_stored_names) {
                archive_entry_copy_pathname(entry, item.name.c_str());
            } else {
#ifdef _WIN32
                // libarchive's writers on Windows start from the wide form.
                archive_entry_copy_pathname_w(entry, path_from_utf8(item.name).c_str());
#else
                archive_entry_set_pathname_utf8(entry, item.name.c_str());
#endif
            }
            archive_entry_set_filetype(entry, item.type);
            archive_entry_set_perm(entry, static_cast<mode_t>(item.mode));
            archive_entry_set_mtime(entry, item.mtime, 0);
#ifdef _WIN32
            if (item.type == AE_IFLNK)
                archive_entry_copy_symlink_w(entry, path_from_utf8(item.target).c_str());
#else
            if (item.type == AE_IFLNK) archive_entry_set_symlink_utf8(entry, item.target.c_str());
#endif
            if (item.hard) archive_entry_set_hardlink_utf8(entry, item.target.c_str());
            archive_entry_set_size(entry, static_cast<la_int64_t>(item.data.size()));
            if (item.sparse) {
                archive_entry_sparse_add_entry(entry, static_cast<la_int64_t>(item.sparse->offset),
                                               static_cast<la_int64_t>(item.sparse->length));
            }
            if (archive_write_header(writer, entry) < ARCHIVE_WARN)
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
        bool hard = false;
        struct Region {
            std::uint64_t offset;
            std::uint64_t length;
        };
        std::optional<Region> sparse = std::nullopt;  // the stored part of a sparse file
    };
    using Region = Item::Region;
    Format _format;
    std::string _filter;
    bool _stored_names = false;
    std::string _options;
    std::string _passphrase;
    std::vector<Item> _items;
};

// Clears the "name is UTF-8" flag of every local and central header, as
// zippers do that write UTF-8 without saying so.
inline std::string without_utf8_flags(std::string zip) {
    for (const std::string& signature :
         {std::string("PK\x03\x04", 4), std::string("PK\x01\x02", 4)}) {
        const std::size_t flag_offset = signature[2] == '\x03' ? 7 : 9;  // high byte of the flags
        for (std::size_t at = zip.find(signature); at != std::string::npos;
             at = zip.find(signature, at + 4))
            zip[at + flag_offset] = static_cast<char>(zip[at + flag_offset] & ~0x08);
    }
    return zip;
}

}  // namespace ok::testing

/*
 * Reads the tables of a Windows Installer package out of its compound file. The constructor finds
 * the pool, string data and column catalogue by their packed names, lists the strings by id, then
 * builds each table's columns, whose names it can look up only through those strings. rows_of
 * later uses both to cut a table's stream into values. Data is stored one whole column after
 * another, so offsets depend on the row count and on the width of string ids, which the pool's
 * first entry sets.
 */
#include "readers/msi/msi_tables.h"

#include <algorithm>

#include "common/extraction_error.h"
#include "common/utf8_validation.h"
#include "common/wide_text.h"
#include "common/words.h"
#include "readers/names/code_page.h"
#include "readers/shared/little_endian.h"

namespace ok {
namespace {

// How the package packs the letters of its stream names.
constexpr std::string_view LETTERS =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._";
// Pairs fill 0x3800 to 0x47FF (64 times 64 values), singles 0x4800 to 0x483F, and the table mark
// follows at 0x4840, so the ranges do not overlap and read_name can tell them apart by value.
constexpr char16_t PACKED_PAIRS = 0x3800;
constexpr char16_t PACKED_SINGLES = 0x4800;
constexpr char16_t TABLE_MARK = 0x4840;

// Column types, as the catalogue stores them.
constexpr unsigned TYPE_STRING = 0x0800;
constexpr unsigned TYPE_VALID = 0x0100;
constexpr unsigned TYPE_NULLABLE = 0x1000;
constexpr unsigned TYPE_TEMPORARY = 0x4000;
// No table, pool or catalogue of a real package is larger.
constexpr std::uint64_t MOST_TABLE = 64u << 20;

ExtractionError damaged() {
    return ExtractionError(OK_WORDS(
        "Extraction", "The archive is not a Windows Installer package, or it is damaged."));
}

// Does not check bounds: callers keep `at + width` within `bytes`, and `width` at 4 or less so
// that the value fits.
std::uint32_t little(const std::string& bytes, std::size_t at, std::size_t width) {
    return static_cast<std::uint32_t>(little_endian(bytes.data() + at, width));
}

// A string of the pool in UTF-8, read in the package's code page.
std::string decoded(const std::string& raw, unsigned code_page) {
    // (Plain ASCII, what most packages hold, reads the same in any page.)
    if (is_valid_utf8(raw) &&
        (code_page == 65001 || code_page == 0 ||
         std::all_of(raw.begin(), raw.end(), [](char c) { return (c & 0x80) == 0; })))
        return raw;
    // Page 0 is tried as 1252 once the text has failed as UTF-8: a lone byte E9 becomes é. A page
    // not in CODE_PAGES, 65001 among them, ends at escaped_name.
    const std::optional<CodePage> page = code_page_numbered(code_page == 0 ? 1252 : code_page);
    if (page) {
        if (std::optional<std::string> text = decode_code_page(raw, *page)) return *text;
    }
    return escaped_name(raw);
}

// How many bytes a column of `type` takes in a row.
std::size_t width_of(unsigned type, std::size_t string_bytes) {
    // (A stream column holds a string's place too.)
    if ((type & ~TYPE_NULLABLE) == (TYPE_STRING | TYPE_VALID)) return 2;
    if (type & TYPE_STRING) return string_bytes;
    return (type & 0xFF) <= 2 ? 2 : 4;
}

}  // namespace

std::string_view long_name(std::string_view names) {
    const std::size_t bar = names.find('|');
    return bar == std::string_view::npos ? names : names.substr(bar + 1);
}

std::u16string MsiTables::stored_name(std::string_view name, bool table) {
    std::u16string stored;
    if (table) stored.push_back(TABLE_MARK);
    const auto index = [](char c) { return LETTERS.find(c); };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::size_t first = index(name[i]);
        if (first == std::string_view::npos) {
            stored.push_back(static_cast<unsigned char>(name[i]));
            continue;
        }
        // Letters pair up from the left; one before an unpackable character or the end goes alone.
        // "Fi" has indexes 15 and 44 and becomes 0x3800 + 15 + (44 << 6) = 0x430F, while "F" alone
        // becomes 0x480F.
        const std::size_t second =
            i + 1 < name.size() ? index(name[i + 1]) : std::string_view::npos;
        if (second != std::string_view::npos) {
            stored.push_back(static_cast<char16_t>(PACKED_PAIRS + first + (second << 6)));
            ++i;
        } else {
            stored.push_back(static_cast<char16_t>(PACKED_SINGLES + first));
        }
    }
    return stored;
}

std::string MsiTables::read_name(const std::u16string& stored) {
    std::string name;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const char16_t unit = stored[i];
        if (unit >= PACKED_PAIRS && unit < PACKED_SINGLES) {
            name += LETTERS[(unit - PACKED_PAIRS) & 0x3F];
            name += LETTERS[((unit - PACKED_PAIRS) >> 6) & 0x3F];
        } else if (unit >= PACKED_SINGLES && unit < TABLE_MARK) {
            name += LETTERS[unit - PACKED_SINGLES];
        } else if (unit == TABLE_MARK) {
            name += '!';
        } else if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < stored.size()) {
            const char32_t code =
                0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{stored[i + 1]} - 0xDC00);
            append_utf8(name, code);
            ++i;
        } else {
            append_utf8(name, unit);
        }
    }
    return name;
}

const CompoundFile::Stream* MsiTables::_stream(std::string_view name, bool table) const {
    const std::u16string stored = stored_name(name, table);
    for (const CompoundFile::Stream& stream : _file.streams())
        if (stream.name == stored) return &stream;
    return nullptr;
}

// Keeps only a reference to `file`, which must outlive this object, as rows_of reads from it
// again.
MsiTables::MsiTables(const CompoundFile& file) : _file(file) {
    const CompoundFile::Stream* pool = _stream("_StringPool", true);
    const CompoundFile::Stream* data = _stream("_StringData", true);
    const CompoundFile::Stream* columns = _stream("_Columns", true);
    if (pool == nullptr || data == nullptr || columns == nullptr) throw damaged();
    const std::string entries = _file.bytes_of(*pool, MOST_TABLE);
    const std::string text = _file.bytes_of(*data, MOST_TABLE);
    if (entries.size() < 4) throw damaged();
    // The first entry: the code page, and whether ids take three bytes.
    const std::uint32_t head = little(entries, 0, 4);
    // A head of 0x800004E4 means page 1252 with three-byte ids.
    const unsigned code_page = head & 0x7FFFFFFF;
    if (head & 0x80000000) _string_bytes = 3;
    _strings.emplace_back();
    std::uint64_t offset = 0;
    for (std::size_t at = 4; at + 4 <= entries.size(); at += 4) {
        std::uint64_t length = little(entries, at, 2);
        const std::uint32_t uses = little(entries, at + 2, 2);
        // (A string of 64 KiB or more: an entry of no length, its length
        // in the next, the high part where a count of uses would be.)
        if (length == 0 && uses != 0 && at + 8 <= entries.size()) {
            // The two entries make one string and take one id, so `at` moves an extra step. An
            // entry with neither length nor uses still pushes an empty string below, or later ids
            // would shift.
            at += 4;
            length = little(entries, at, 4);
        }
        if (offset + length > text.size()) throw damaged();
        _strings.push_back(decoded(text.substr(offset, length), code_page));
        offset += length;
    }

    // The catalogue of columns: table, number, name, type, column by column.
    const std::string catalogue = _file.bytes_of(*columns, MOST_TABLE);
    // Two ids and two 16-bit numbers. With two-byte ids and three rows, the 24 bytes hold tables
    // from 0, numbers from 6, names from 12 and types from 18.
    const std::size_t row = 2 * _string_bytes + 4;
    const std::size_t rows = catalogue.size() / row;
    std::map<std::string, std::vector<std::pair<unsigned, Column>>, std::less<>> numbered;
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string table = _string(little(catalogue, i * _string_bytes, _string_bytes));
        // The top bit is flipped in the catalogue's numbers: 0x8001 is column 1.
        const unsigned number = little(catalogue, rows * _string_bytes + i * 2, 2) ^ 0x8000;
        const std::string name = _string(
            little(catalogue, rows * (_string_bytes + 2) + i * _string_bytes, _string_bytes));
        const unsigned type = little(catalogue, rows * (2 * _string_bytes + 2) + i * 2, 2) ^ 0x8000;
        numbered[table].push_back({number, {name, type}});
    }
    // The catalogue may list columns in any order, but a table's stream holds them by number, and
    // rows_of relies on that order for its offsets.
    for (auto& [table, list] : numbered) {
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Column>& columns_of = _columns[table];
        for (const auto& [number, column] : list) columns_of.push_back(column);
    }
}

std::string MsiTables::_string(std::uint32_t id) const {
    if (id >= _strings.size()) throw damaged();
    return _strings[id];
}

std::vector<MsiTables::Row> MsiTables::rows_of(std::string_view name) const {
    const auto found = _columns.find(name);
    const CompoundFile::Stream* stream = _stream(name, true);
    if (found == _columns.end() || stream == nullptr) return {};
    std::vector<Column> stored;
    // Temporary columns have no bytes in the stream; counting them would shift the offsets of the
    // others.
    for (const Column& column : found->second)
        if ((column.type & TYPE_TEMPORARY) == 0) stored.push_back(column);
    std::size_t width = 0;
    for (const Column& column : stored) width += width_of(column.type, _string_bytes);
    // A table of temporary columns only would otherwise divide by zero below.
    if (width == 0) return {};
    const std::string bytes = _file.bytes_of(*stream, MOST_TABLE);
    const std::size_t count = bytes.size() / width;
    std::vector<Row> rows(count);
    // Runs on from column to column without a reset. Widths 2 and 4 with 3 rows put the first
    // column at bytes 0 to 5 and the second at 6 to 17.
    std::size_t at = 0;
    for (const Column& column : stored) {
        const std::size_t size = width_of(column.type, _string_bytes);
        for (std::size_t i = 0; i < count; ++i, at += size) {
            const std::uint32_t raw = little(bytes, at, size);
            Value value;
            // Zero is an empty cell in string and number columns alike; the row still gets an
            // entry for it, with neither text nor number.
            if (raw != 0) {
                if (column.type & TYPE_STRING) {
                    value.text = _string(raw);
                } else {
                    // (Numbers are stored with their top bit flipped.)
                    const std::uint32_t top = std::uint32_t{1} << (size * 8 - 1);
                    // In two bytes, 0x8005 is 5 and 0x7FFF is -1; subtracting in 64 bits keeps the
                    // sign.
                    value.number = static_cast<std::int64_t>(raw) - static_cast<std::int64_t>(top);
                }
            }
            rows[i][column.name] = value;
        }
    }
    return rows;
}

}  // namespace ok

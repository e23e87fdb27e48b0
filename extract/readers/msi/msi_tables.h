#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/msi/compound_file.h"

namespace ok {

// The database of a Windows Installer package: its tables, stored in the
// package's compound file column by column, their strings in a pool.
class MsiTables {
  public:
    // One value of a row: a string (UTF-8), a number, or nothing.
    struct Value {
        std::optional<std::string> text;
        std::optional<std::int64_t> number;
    };
    // A table's rows, each value under its column's name.
    using Row = std::map<std::string, Value, std::less<>>;

    // Reads the string pool and the table catalogue. Throws ExtractionError.
    explicit MsiTables(const CompoundFile& file);

    // The rows of the table `name`; none when the package has no such table.
    std::vector<Row> rows_of(std::string_view name) const;

    // A stream's name as the package stores it, and as it reads: names are
    // packed two letters to a character, a table's marked at its start.
    static std::u16string stored_name(std::string_view name, bool table);
    static std::string read_name(const std::u16string& stored);

  private:
    struct Column {
        std::string name;
        unsigned type = 0;
    };
    const CompoundFile::Stream* _stream(std::string_view name, bool table) const;
    std::string _string(std::uint32_t id) const;

    const CompoundFile& _file;
    std::vector<std::string> _strings;  // by id; 0 is none
    std::size_t _string_bytes = 2;      // how wide a string's id is in a table
    std::map<std::string, std::vector<Column>, std::less<>> _columns;
};

// The text after "|" when a name has a short and a long form ("PROGRA~1|Program Files").
std::string_view long_name(std::string_view names);

}  // namespace ok

/*
 * Keeps a registry in a .reg-style text file. Nothing is cached: each public operation parses the
 * whole file with load(), and a change edits the resulting map and writes all of it back through
 * _save(). Keys are looked up by a folded path while the spelling first used is stored beside it,
 * and the sorted order of the folded paths is what the subkey checks rely on. The key objects
 * handed out hold only a path and pass their writes back to the registry.
 */
#include "file_registry.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace ok::shell {
namespace {

constexpr const char* FILE_HEADER = "Windows Registry Editor Version 5.00";
constexpr const char* HIVE_PREFIX = "HKEY_CURRENT_USER\\";
constexpr long ERROR_CODE_INVALID_DATA = 13;
constexpr long ERROR_CODE_WRITE_FAULT = 29;

std::string fold(std::string path) {
    while (!path.empty() && path.back() == '\\') path.pop_back();
    for (char& c : path)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return path;
}

bool same_name(const std::string& a, const std::string& b) { return fold(a) == fold(b); }

// Adds the key and every key above it.
void ensure_key(FileRegistry::Keys& keys, const std::string& path) {
    // Cuts the path at each backslash in turn: Software\App\Sub adds Software, then Software\App,
    // then the whole path, where find returns npos and the loop ends. try_emplace leaves a key
    // that is already there alone, with its spelling and values.
    for (std::size_t end = path.find('\\');; end = path.find('\\', end + 1)) {
        const std::string prefix = path.substr(0, end);
        if (!prefix.empty()) keys.try_emplace(fold(prefix), FileRegistry::Key{prefix, {}});
        if (end == std::string::npos) break;
    }
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Escapes exactly the two characters that read_quoted treats specially, so the pair
        // round-trips: C:\a is written as "C:\\a".
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Reads a quoted string at `at`, moving `at` past it; false when malformed.
bool read_quoted(const std::string& line, std::size_t& at, std::string& text) {
    if (at >= line.size() || line[at] != '"') return false;
    text.clear();
    for (++at; at < line.size(); ++at) {
        if (line[at] == '"') {
            ++at;
            return true;
        }
        // The character after a backslash is taken literally, whatever it is, so an escaped quote
        // does not end the string. A backslash at the end of the line makes the string malformed.
        if (line[at] == '\\') {
            if (++at >= line.size()) return false;
        }
        text += line[at];
    }
    return false;
}

// Holds a reference, so the registry must outlive the key. Each set_string is a complete load and
// save, and it recreates the key if it was deleted in the meantime.
class FileRegistryKey : public RegistryKey {
  public:
    FileRegistryKey(FileRegistry& registry, std::string path)
        : _registry(registry), _path(std::move(path)) {}
    void set_string(const std::string& name, const std::string& value) override {
        _registry.set_string(_path, name, value);
    }

  private:
    FileRegistry& _registry;
    std::string _path;
};

}  // namespace

FileRegistry::FileRegistry(fs::path file) : _file(std::move(file)) {}

FileRegistry::Keys FileRegistry::load() const {
    Keys keys;
    std::ifstream in(_file, std::ios::binary);
    if (!in) {
        // A file that does not exist yet counts as an empty registry; one that exists but cannot
        // be opened is an error, so that a later save does not replace contents nobody could read.
        if (!fs::exists(_file)) return keys;
        throw RegistryError("Cannot read the registry file '" + _file.string() +
                                "': " + std::generic_category().message(errno),
                            ERROR_CODE_INVALID_DATA);
    }
    const auto fail = [this](std::size_t line_number, const std::string& what) {
        return RegistryError("The registry file '" + _file.string() + "' cannot be read (line " +
                                 std::to_string(line_number) + ": " + what + ").",
                             ERROR_CODE_INVALID_DATA);
    };
    std::string line;
    std::size_t number = 0;
    bool header_seen = false;
    // Points into the map at the key whose section is being read. It is set again after every
    // insertion, and stays null until the first key line.
    Key* current = nullptr;
    while (std::getline(in, line)) {
        ++number;
        // A UTF-8 byte order mark is accepted, on the first line only; left in place it would make
        // the header comparison fail.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.starts_with(";")) continue;
        if (!header_seen) {
            if (line != FILE_HEADER)
                throw fail(number, "it does not start with \"" + std::string(FILE_HEADER) + "\"");
            header_seen = true;
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']' || !line.starts_with(std::string("[") + HIVE_PREFIX))
                throw fail(number, "a key outside HKEY_CURRENT_USER");
            // Strips the bracket and the 18-character hive prefix in front, and the closing
            // bracket behind: a 28-character line naming Software yields 28 - 20 = 8 characters
            // from position 19.
            const std::string path = line.substr(1 + std::string(HIVE_PREFIX).size(),
                                                 line.size() - 2 - std::string(HIVE_PREFIX).size());
            ensure_key(keys, path);
            // A section repeated in the file, even in another case, finds the same entry, so its
            // values are appended to the earlier ones.
            current = &keys.at(fold(path));
            continue;
        }
        if (current == nullptr) throw fail(number, "a value before any key");
        std::string name;
        std::string value;
        std::size_t at = 0;
        // A bare @ stands for the key's default value, kept under the empty name; _save writes it
        // back as @.
        if (line.starts_with("@")) {
            at = 1;
        } else if (!read_quoted(line, at, name)) {
            throw fail(number, "a value name that is not quoted");
        }
        if (at >= line.size() || line[at] != '=') throw fail(number, "no '=' after the value name");
        ++at;
        if (!read_quoted(line, at, value) || at != line.size())
            throw fail(number, "a value that is not a quoted string");
        current->values.emplace_back(name, value);
    }
    // Reached when the file holds nothing but blank lines and comments. A file of zero bytes has
    // no lines at all and loads as an empty registry.
    if (!header_seen && number > 0) throw fail(1, "it is empty");
    return keys;
}

void FileRegistry::_save(const Keys& keys) const {
    std::ostringstream text;
    text << FILE_HEADER << "\r\n";
    for (const auto& [folded, key] : keys) {
        text << "\r\n[" << HIVE_PREFIX << key.path << "]\r\n";
        for (const auto& [name, value] : key.values)
            text << (name.empty() ? std::string("@") : quoted(name)) << "=" << quoted(value)
                 << "\r\n";
    }
    const std::string bytes = text.str();
    // Written beside the file, then renamed over it: a crash leaves the old
    // file or the new one, never half of either.
    std::error_code error;
    // An error here is not checked by itself: if the folder is still missing, opening the
    // temporary file fails and is reported below.
    fs::create_directories(_file.parent_path(), error);
    const fs::path temporary = _file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the check brings out write errors that buffering would otherwise hide
        // until the stream closes. The enclosing block then closes the file before the rename.
        out.flush();
        if (!out) {
            throw RegistryError("Cannot write the registry file '" + temporary.string() +
                                    "': " + std::generic_category().message(errno),
                                ERROR_CODE_WRITE_FAULT);
        }
    }
    fs::rename(temporary, _file, error);
    if (error) {
        throw RegistryError(
            "Cannot replace the registry file '" + _file.string() + "': " + error.message(),
            ERROR_CODE_WRITE_FAULT);
    }
}

std::unique_ptr<RegistryKey> FileRegistry::open_or_create(const std::string& path) {
    Keys keys = load();
    // Saves only when the key is new, so opening an existing key leaves the file untouched.
    if (!keys.contains(fold(path))) {
        ensure_key(keys, path);
        _save(keys);
    }
    return std::make_unique<FileRegistryKey>(*this, path);
}

bool FileRegistry::key_exists(const std::string& path) { return load().contains(fold(path)); }

bool FileRegistry::delete_if_empty(const std::string& path) {
    const Keys keys = load();
    const auto found = keys.find(fold(path));
    if (found == keys.end() || !found->second.values.empty()) return false;
    // Looks for the first path at or after the prefix with its backslash, not simply the next
    // entry: software\app-x sorts between software\app and software\app\sub, and is a sibling, not
    // a child.
    const auto first_child = keys.lower_bound(found->first + "\\");
    if (first_child != keys.end() && first_child->first.starts_with(found->first + "\\"))
        return false;
    return delete_key(path);
}

bool FileRegistry::delete_key(const std::string& path) {
    Keys keys = load();
    const auto found = keys.find(fold(path));
    if (found == keys.end()) return false;
    const std::string child_prefix = found->first + "\\";
    const auto first_child = keys.lower_bound(child_prefix);
    if (first_child != keys.end() && first_child->first.starts_with(child_prefix)) {
        // Refuses rather than deleting recursively, so callers have to remove keys from the
        // deepest level upwards.
        throw RegistryError("Cannot delete the registry key 'HKEY_CURRENT_USER\\" +
                                found->second.path + "': it has subkeys.",
                            ERROR_CODE_ACCESS_DENIED);
    }
    keys.erase(found);
    _save(keys);
    return true;
}

void FileRegistry::set_string(const std::string& path, const std::string& name,
                              const std::string& value) {
    // The file format is read line by line and has no escape for line breaks, so one inside a name
    // or value would split the entry and make the next load() fail.
    if (value.find_first_of("\r\n") != std::string::npos ||
        name.find_first_of("\r\n") != std::string::npos)
        throw RegistryError("A registry text cannot hold a line break.", ERROR_CODE_INVALID_DATA);
    Keys keys = load();
    ensure_key(keys, path);
    auto& values = keys.at(fold(path)).values;
    // Names match without regard to ASCII case, and a match keeps its stored spelling and
    // position; only its data changes.
    auto existing = std::find_if(values.begin(), values.end(),
                                 [&](const auto& entry) { return same_name(entry.first, name); });
    if (existing != values.end()) {
        existing->second = value;
    } else {
        values.emplace_back(name, value);
    }
    _save(keys);
}

}  // namespace ok::shell

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace ok {

// "--extract-here" / "--extract-to": absent, given bare, or given a value.
struct ExtractOption {
    bool given = false;
    std::optional<std::string> value;  // nullopt when given without a value

    // Present: given bare, or with a value that is not empty text.
    bool present() const { return given && (!value || !value->empty()); }
};

struct CommandLine {
    std::optional<std::string> archive;  // the positional path
    ExtractOption extract_here;
    ExtractOption extract_to;
};

// A usage error: the text to write to the error stream (usage line, then the error).
struct UsageError {
    std::string text;
};

// Parses the program's arguments. No help option: -h is as unknown as any other.
std::variant<CommandLine, UsageError> _parse_args(int argc, const char* const* argv);

// What the start-up does with a parsed command line.
struct LaunchPlan {
    enum class Kind { main_window, silent_extraction, archive_missing };
    Kind kind = Kind::main_window;
    std::string archive;      // silent: the archive; main window: the preload, "" for none
    std::string mode;         // silent: "here" or "subdir"
    std::string destination;  // silent: where the archive goes
};

// The local path a file: URI names (file:///home/a%20b.zip, as some file
// managers pass a file); any other text, a malformed URI, or one of another
// host, as it is.
std::string local_path_of(const std::string& argument);

// `is_file` tells whether a path names an existing regular file. An archive
// given as a file: URI is taken as the local path it names.
LaunchPlan plan_launch(const CommandLine& args, const std::function<bool(const std::string&)>& is_file);

}  // namespace ok

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "extraction_task.h"
#include "writing/conflicts.h"

namespace ok {

// "--extract-here" / "--extract-to": absent, given bare, or given one
// value or several (a file manager hands over every selected archive).
struct ExtractOption {
    bool given = false;
    std::vector<std::string> values;  // empty when given without a value

    // Present: given bare, or with a value that is not empty text.
    bool present() const;
};

struct CommandLine {
    std::optional<std::string> archive;  // the positional path
    ExtractOption extract_here;
    ExtractOption extract_to;
    std::vector<std::string> test;        // --test ARCHIVE…
    std::optional<std::string> list;      // --list ARCHIVE
    std::optional<std::string> contents;  // --contents ARCHIVE
    bool help = false;                    // --help
    bool version = false;                 // --version
    // --on-conflict=ask|replace|skip|keep-both; nullopt when not given.
    std::optional<ConflictPolicy> on_conflict;
};

// A usage error: the text to write to the error stream (usage line, then the error).
struct UsageError {
    std::string text;
};

// Parses the program's arguments. --help and --version go alone; -h is as
// unknown as any other option.
std::variant<CommandLine, UsageError> _parse_args(int argc, const char* const* argv);

// What the start-up does with a parsed command line.
struct LaunchPlan {
    enum class Kind {
        main_window,
        silent_extraction,
        archive_missing,
        test,
        list,
        contents,
        help,
        version
    };
    Kind kind = Kind::main_window;
    std::string archive;  // main window: the preload, "" for none; missing: the archive asked for;
                          // list, contents: the archive
    std::string mode;     // silent: MODE_HERE or MODE_SUBFOLDER (see api/archive_handler.h)
    // Silent: every archive asked for, in order, each with its destination.
    // One archive must exist; among several, a missing one is the queue's
    // to report, with the others.
    std::vector<ExtractionTask> jobs;
    // silent: whether the jobs' conflict policy was given (else they ask,
    // where a window can be shown).
    bool on_conflict_given = false;
    std::vector<std::string> tested;  // test: the archives, in order
};

// What --help and --version write.
std::string help_text();
std::string version_text();

// The local path a file: URI names (file:///home/a%20b.zip, as some file
// managers pass a file); any other text, a malformed URI, or one of another
// host, as it is.
std::string local_path_of(const std::string& argument);

// `is_file` tells whether a path names an existing regular file. An archive
// given as a file: URI is taken as the local path it names.
LaunchPlan plan_launch(const CommandLine& args,
                       const std::function<bool(const std::string&)>& is_file);

}  // namespace ok

/*
 * Turns the program's arguments into a decision about what to run. _parse_args() checks which
 * options may go together and returns a CommandLine, or a UsageError whose text is ready to write.
 * plan_launch() then makes a LaunchPlan of the CommandLine, turning file: URIs into local paths
 * and asking the is_file callback where an archive must exist. The help text and the usage errors
 * share one usage line.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>

#include "api/archive_handler.h"
#include "common/words.h"
#include "program_identity.h"

namespace ok {
namespace {

// CLI11 hands an option given without a value its default text; this one
// cannot be typed, so it tells "bare" apart from an empty value.
constexpr const char* BARE_MARKER = "\x01(bare)";

// Drops the marker, so a bare option ends with given true and values empty, while one typed with
// an empty value keeps that value.
ExtractOption read_option(const CLI::Option* option) {
    ExtractOption result;
    result.given = option->count() > 0;
    for (const std::string& value : option->results())
        if (value != BARE_MARKER) result.values.push_back(value);
    return result;
}

// Gives 0 to 15, or -1 for a character that is no hex digit: 'b' and 'B' both give 11.
// local_path_of() relies on the negative value to notice a malformed escape.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string usage_line() {
    //: The options and their placeholders stay as they are.
    return fill_in(OK_WORDS("CommandLine",
                            "usage: %1 [--extract-here [ARCHIVE]] [--extract-to "
                            "[ARCHIVE]] [--on-conflict=WHAT] [--test ARCHIVE...] "
                            "[--list ARCHIVE] [--contents ARCHIVE] [archive]"),
                   APP_NAME);
}

UsageError usage_error(const std::string& what) {
    //: %1 is the program's name, %2 what is wrong with the command line.
    return UsageError{usage_line() + "\n" +
                      fill_in(OK_WORDS("CommandLine", "%1: error: %2"), APP_NAME, what) + "\n"};
}

std::string not_expected(const std::string& argument) {
    return fill_in(OK_WORDS("CommandLine", "The following argument was not expected: %1"),
                   argument);
}

}  // namespace

// The exit statuses told here are the STATUS_ constants of console_commands.h; a change to either
// needs the other.
std::string help_text() {
    //: Keep the options as they are, and the descriptions' column at 27 characters, each line
    //: within 80.
    return usage_line() + "\n\n" +
           OK_WORDS(
               "CommandLine",
               "Extracts archives, or opens the window that does with no option.\n\n"
               "  ARCHIVE                 open the window with this archive chosen\n"
               "  --extract-here ARCHIVE  extract into the folder that holds the archive\n"
               "  --extract-to ARCHIVE    extract into a sub-folder named after the archive\n"
               "  --on-conflict=WHAT      with --extract-here or --extract-to, what to do with a\n"
               "                          member whose place is taken: ask, replace, skip or\n"
               "                          keep-both (the new one as 'name (2).ext'); by default\n"
               "                          ask in a window, or skip where no window can be shown.\n"
               "                          A file that holds the member's bytes already stays.\n"
               "  --test ARCHIVE...       check every member of each archive, writing nothing\n"
               "  --list ARCHIVE          list the members of an archive\n"
               "  --contents ARCHIVE      show what an archive holds in a window, to extract\n"
               "                          some of it\n"
               "  --help                  show this text\n"
               "  --version               show the program's version\n\n"
               "Exit status: 0 when everything was done; 1 when an archive named is not a file;\n"
               "2 for a command line this text does not allow; 3 when an archive is damaged or\n"
               "unreadable, or its extraction failed or was stopped.\n");
}

std::string version_text() {
    return std::string(APP_NAME) + " " + VERSION + "\n" +
#ifdef _WIN32
           OK_WORDS("CommandLine",
                    "RAR archives are read with RARLAB's UnRAR library, under its own licence\n"
                    "(UnRAR-license.txt, beside the program).\n");
#else
           OK_WORDS("CommandLine",
                    "RAR archives are read with RARLAB's UnRAR library, under its own licence\n"
                    "(/usr/share/doc/ombrelkastavel/UnRAR-license.txt in the package).\n");
#endif
}

// The values {""} give false, while {"", "a.zip"} give true. plan_launch() goes by this and not by
// given alone, so an option with only an empty value leads on to the main window.
bool ExtractOption::present() const {
    if (!given) return false;
    if (values.empty()) return true;
    for (const std::string& value : values)
        if (!value.empty()) return true;
    return false;
}

std::string local_path_of(const std::string& argument) {
    constexpr std::string_view SCHEME = "file://";
    if (argument.compare(0, SCHEME.size(), SCHEME) != 0) return argument;
    const std::size_t path_start = argument.find('/', SCHEME.size());
    if (path_start == std::string::npos) return argument;
    const std::string host = argument.substr(SCHEME.size(), path_start - SCHEME.size());
    if (!host.empty() && host != "localhost") return argument;  // another machine's file
    std::string path;
    for (std::size_t at = path_start; at < argument.size(); ++at) {
        if (argument[at] != '%') {
            path += argument[at];
            continue;
        }
        // Both digits must lie within the text, so a % among the last two characters counts as
        // malformed. For %20, high is 2 and low is 0, which gives 32, a space.
        const int high = at + 2 < argument.size() ? hex_digit(argument[at + 1]) : -1;
        const int low = at + 2 < argument.size() ? hex_digit(argument[at + 2]) : -1;
        // %00 is refused too: a zero byte would cut the path short wherever it is used as a C
        // string. What was decoded so far is given up, so the result is never half decoded.
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return argument;
        path += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return path;
}

std::variant<CommandLine, UsageError> _parse_args(int argc, const char* const* argv) {
    CLI::App parser{APP_NAME, APP_NAME};
    // Called without a name, this takes away CLI11's own -h and --help. --help comes back below as
    // a plain flag, so it can be checked against the other options while -h stays unknown.
    parser.set_help_flag();
    // CLI11 reads "/x" as an option on Windows; here it is always a path.
    parser.allow_windows_style_options(false);
    CommandLine args;
    std::string archive;
    // Takes from no value to any number, so in --extract-here a.zip b.zip both paths belong to the
    // option and none is left for the positional.
    auto* here =
        parser.add_option("--extract-here", "Extract into the folder that holds the archive")
            ->expected(0, -1)
            ->allow_extra_args()
            ->type_name("ARCHIVE")
            ->default_str(BARE_MARKER);
    auto* to =
        parser.add_option("--extract-to", "Extract into a sub-folder named after the archive")
            ->expected(0, -1)
            ->allow_extra_args()
            ->type_name("ARCHIVE")
            ->default_str(BARE_MARKER);
    // Needs at least one value: a bare --test is a usage error, where a bare --extract-here is
    // allowed.
    auto* test =
        parser
            .add_option("--test", args.test, "Check every member of each archive, writing nothing")
            ->expected(1, -1)
            ->type_name("ARCHIVE");
    std::string listed;
    auto* list =
        parser.add_option("--list", listed, "List the members of an archive")->type_name("ARCHIVE");
    std::string shown;
    auto* contents =
        parser.add_option("--contents", shown, "Show what an archive holds")->type_name("ARCHIVE");
    auto* positional = parser.add_option("archive", archive, "Archive to open");
    std::string conflict_word;
    auto* on_conflict = parser
                            .add_option("--on-conflict", conflict_word,
                                        "What to do with a member whose place is taken")
                            ->check(CLI::IsMember({"ask", "replace", "skip", "keep-both"}))
                            ->type_name("WHAT");
    auto* help = parser.add_flag("--help", args.help, "Show what the program takes");
    auto* version = parser.add_flag("--version", args.version, "Show the program's version");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ExtrasError&) {
        std::string extras;
        for (const std::string& extra : parser.remaining())
            extras += (extras.empty() ? "" : " ") + extra;
        return usage_error(not_expected(extras));
    } catch (const CLI::ValidationError&) {
        // Only --on-conflict has a check, so a failed validation can be told in its own words.
        // This branch and the one above must come before ParseError, the base class of both.
        return usage_error(
            OK_WORDS("CommandLine", "--on-conflict takes ask, replace, skip or keep-both"));
    } catch (const CLI::ParseError& error) {
        return usage_error(error.what());
    }
    // One thing at a time: a console operation goes with nothing else.
    const int operations = (test->count() > 0 ? 1 : 0) + (list->count() > 0 ? 1 : 0) +
                           (contents->count() > 0 ? 1 : 0) +
                           (here->count() + to->count() > 0 ? 1 : 0) + (help->count() > 0 ? 1 : 0) +
                           (version->count() > 0 ? 1 : 0);
    if (on_conflict->count() > 0 && here->count() + to->count() == 0)
        return usage_error(
            OK_WORDS("CommandLine", "--on-conflict goes with --extract-here or --extract-to"));
    if (on_conflict->count() > 0) {
        // The check has let only four words through, so what is left at the end is ask.
        args.on_conflict = conflict_word == "replace"     ? ConflictPolicy::replace
                           : conflict_word == "skip"      ? ConflictPolicy::skip
                           : conflict_word == "keep-both" ? ConflictPolicy::keep_both
                                                          : ConflictPolicy::ask;
    }
    // Tested before the general rule, so that --help --version, which makes operations 2, gets
    // this message. --help a.zip makes it only 1, hence the look at the positional.
    if ((help->count() > 0 || version->count() > 0) && (operations > 1 || positional->count() > 0))
        return usage_error(OK_WORDS("CommandLine", "--help and --version go alone"));
    // The two extraction options add 1 between them, so they may be combined; --test with --list
    // makes 2 and is refused.
    if (operations > 1)
        return usage_error(
            OK_WORDS("CommandLine",
                     "--test, --list, --contents and the extraction options exclude each other"));
    if ((test->count() > 0 || list->count() > 0 || contents->count() > 0) &&
        positional->count() > 0)
        return usage_error(not_expected(archive));
    // Copied only when given, so the optionals stay empty otherwise: plan_launch() picks the
    // operation by whether they hold a value.
    if (list->count() > 0) args.list = listed;
    if (contents->count() > 0) args.contents = shown;
    if (positional->count() > 0) args.archive = archive;
    args.extract_here = read_option(here);
    args.extract_to = read_option(to);
    // An option whose first value is empty text holds that value alone, as
    // it always did: what follows it is the positional archive.
    for (ExtractOption* option : {&args.extract_here, &args.extract_to}) {
        // --extract-here "" a.zip gives {"", "a.zip"}: a.zip becomes the positional and {""}
        // remains, which is not present(), so the plan is the main window. A third value, or a
        // positional already taken, is an error.
        if (option->values.size() < 2 || !option->values.front().empty()) continue;
        if (args.archive || option->values.size() > 2)
            return usage_error(not_expected(option->values.back()));
        args.archive = option->values.back();
        option->values.resize(1);
    }
    return args;
}

// Tries the operations in a fixed order, help first and the main window last, and returns at the
// first that applies. _parse_args() lets only one kind through, so the order matters just for a
// CommandLine filled in some other way.
LaunchPlan plan_launch(const CommandLine& args,
                       const std::function<bool(const std::string&)>& is_file) {
    LaunchPlan plan;
    if (args.help || args.version) {
        plan.kind = args.help ? LaunchPlan::Kind::help : LaunchPlan::Kind::version;
        return plan;
    }
    if (!args.test.empty()) {
        plan.kind = LaunchPlan::Kind::test;
        // --test and --list paths are not checked here: test_archives() and list_members() call
        // is_file themselves and report a missing archive in their own output.
        for (const std::string& archive : args.test) plan.tested.push_back(local_path_of(archive));
        return plan;
    }
    if (args.list) {
        plan.kind = LaunchPlan::Kind::list;
        plan.archive = local_path_of(*args.list);
        return plan;
    }
    if (args.contents) {
        plan.archive = local_path_of(*args.contents);
        plan.kind = !plan.archive.empty() && is_file(plan.archive)
                        ? LaunchPlan::Kind::contents
                        : LaunchPlan::Kind::archive_missing;
        return plan;
    }
    if (args.extract_here.present() || args.extract_to.present()) {
        // The archives come from the first option that carries a value (even
        // an empty one), else from the positional path.
        std::vector<std::string> archives;
        if (!args.extract_here.values.empty()) {
            archives = args.extract_here.values;
        } else if (!args.extract_to.values.empty()) {
            archives = args.extract_to.values;
        } else if (args.archive) {
            archives = {*args.archive};
        }
        for (std::string& archive : archives) archive = local_path_of(archive);
        // Among several, an empty value names nothing at all.
        if (archives.size() > 1) std::erase(archives, std::string());
        // The count is taken after the empty values are gone: {"a.zip", ""} is one archive and
        // must exist, while {"a.zip", "b.zip"} goes on unchecked.
        if (archives.size() <= 1) {
            plan.archive = archives.empty() ? "" : archives.front();
            if (plan.archive.empty() || !is_file(plan.archive)) {
                plan.kind = LaunchPlan::Kind::archive_missing;
                return plan;
            }
        }
        plan.kind = LaunchPlan::Kind::silent_extraction;
        // --extract-here wins when both are present: --extract-here --extract-to a.zip takes a.zip
        // from the second option, yet uses MODE_HERE.
        plan.mode = args.extract_here.present() ? MODE_HERE : MODE_SUBFOLDER;
        for (const std::string& archive : archives) {
            ExtractionTask task{archive, guess_extract_dir(archive, plan.mode),
                                plan.mode == MODE_SUBFOLDER};
            // Without --on-conflict the task gets the same policy as with --on-conflict=ask;
            // on_conflict_given below tells the two apart.
            task.on_conflict = args.on_conflict.value_or(ConflictPolicy::ask);
            plan.jobs.push_back(std::move(task));
        }
        plan.on_conflict_given = args.on_conflict.has_value();
        // The jobs now hold the paths; archive was filled only to check a single one.
        plan.archive.clear();
        return plan;
    }
    plan.kind = LaunchPlan::Kind::main_window;
    // A path that is no file raises no error here: the window opens with nothing chosen.
    if (args.archive && !args.archive->empty() && is_file(local_path_of(*args.archive)))
        plan.archive = local_path_of(*args.archive);
    return plan;
}

}  // namespace ok

/*
 * Carries out --test and --list on the console and returns the exit status. Both check a path with
 * is_file, hand the archive to test_archive() or list_archive(), and turn an exception into a line
 * of text and a status. A failed archive does not stop the test of those after it, while a failed
 * listing ends there.
 */
#include "console_commands.h"

#include <ctime>
#include <exception>

#include "api/archive_handler.h"
#include "common/extraction_error.h"
#include "common/failure_words.h"
#include "common_words.h"

namespace ok {
namespace {

std::string file_name_of(const std::string& archive) { return escaped_file_name(archive); }

// An empty result stands for a time the C library cannot convert, so the member still gets its
// line. The text normally has 16 characters, as in 2024-01-05 09:07.
std::string local_time(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm parts{};
#ifdef _WIN32
    if (localtime_s(&parts, &time) != 0) return {};
#else
    if (localtime_r(&time, &parts) == nullptr) return {};
#endif
    char text[32];
    return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts) > 0 ? text : std::string();
}

std::string listed_name(const Member& member) {
    std::string name = escaped_name(member.name);
    // The slash is added only where it is lacking: docs becomes docs/, and docs/ stays.
    if (member.kind == Member::Kind::folder && !name.ends_with('/')) name += '/';
    if (member.kind == Member::Kind::symlink || member.kind == Member::Kind::hardlink)
        name += " -> " + escaped_name(member.link_target);
    return name;
}

// A failure with every member that failed, a line each, not the first
// few alone: a script or a log keeps them all.
std::string told_in_full(const ExtractionError& failure) {
    const std::vector<std::string>& members = failure.failed_members();
    if (members.empty()) return failure.what();
    const std::string text = failure.what();
    // Keeps the first line of what() and puts the whole member list below it. With no line break
    // in the text, find gives npos and substr keeps it all.
    std::string told = text.substr(0, text.find('\n'));
    for (const std::string& member : members) told += "\n  " + member;
    return told;
}

}  // namespace

int test_archives(const std::vector<std::string>& archives, std::ostream& out,
                  const std::function<bool(const std::string&)>& is_file, Passwords* passwords) {
    int status = STATUS_WHOLE;
    for (const std::string& archive : archives) {
        const std::string name = file_name_of(archive);
        if (!is_file(archive)) {
            out << "MISSING  " << name << ": " << archive_not_found() << "\n";
            status = STATUS_MISSING;
            continue;
        }
        try {
            test_archive(archive, {}, {}, passwords);
            out << "OK  " << name << "\n";
        } catch (const ExtractionError& failure) {
            out << "FAILED  " << name << ": " << told_in_full(failure) << "\n";
            // A missing archive outranks a damaged one whatever their order: STATUS_MISSING is set
            // outright above, STATUS_DAMAGED only over STATUS_WHOLE.
            if (status == STATUS_WHOLE) status = STATUS_DAMAGED;
        } catch (const std::exception& failure) {
            out << "FAILED  " << name << ": " << failure_words(failure) << "\n";
            if (status == STATUS_WHOLE) status = STATUS_DAMAGED;
        }
        // Lets the result be seen before the next archive, whose check may take long.
        out.flush();
    }
    return status;
}

int list_members(const std::string& archive, std::ostream& out, std::ostream& err,
                 const std::function<bool(const std::string&)>& is_file, Passwords* passwords) {
    if (!is_file(archive)) {
        err << file_name_of(archive) << ": " << archive_not_found() << "\n";
        return STATUS_MISSING;
    }
    std::uint64_t members = 0;
    std::uint64_t total = 0;
    try {
        list_archive(
            archive,
            [&](const Member& member) {
                // Folders, links and files of unknown size count as 0: a 10-byte file and a folder
                // end as a total of 10 with 2 members.
                const std::uint64_t size =
                    member.kind == Member::Kind::file ? member.size.value_or(0) : 0;
                ++members;
                total += size;
                out << size << '\t'
                    << (member.modified_seconds ? local_time(*member.modified_seconds)
                                                : std::string())
                    << '\t' << listed_name(member) << '\n';
            },
            {}, passwords);
    } catch (const std::exception& failure) {
        // Members listed before the failure stay in the output, flushed so that they come before
        // the error where both streams share a screen. No total line follows.
        out.flush();
        err << file_name_of(archive) << ": " << failure_words(failure) << "\n";
        return STATUS_DAMAGED;
    }
    out << total << "\t\t" << members << (members == 1 ? " member" : " members") << "\n";
    return STATUS_WHOLE;
}

}  // namespace ok

#include "api/lone_folder_survey.h"

#include <vector>

#include "common/member_pick.h"
#include "common/utf8_path.h"
#include "writing/file_calls.h"

namespace ok {
namespace {

// Thrown to end the names pass at the first member that rules the lift out.
struct NotLone {};

// Whether the link `name` → `target`, read from its folder, stays within
// the top folder of its name.
bool stays_in_top_folder(std::string_view name, const std::string& target) {
    if (target.empty() || target.front() == '/' || target.front() == '\\') return false;
    std::vector<std::string_view> steps = member_path_steps(name);
    steps.pop_back();  // (read from the link's folder)
    for (const std::string_view step : member_path_steps(target)) {
        if (step == "..") {
            if (steps.size() <= 1) return false;
            steps.pop_back();
        } else {
            steps.push_back(step);
        }
    }
    return !steps.empty();
}

}  // namespace

std::optional<std::string> folder_to_lift(const std::string& src,
                                          const std::filesystem::path& destination,
                                          const ExtractionOptions& options) {
    const std::filesystem::path wanted = destination.filename();
    // The folder doubled already (the first extraction found the
    // destination in its way): the same layout again, with no pass to tell.
    std::error_code unknown;
    if (std::filesystem::exists(std::filesystem::symlink_status(destination / wanted, unknown)))
        return std::nullopt;
    std::optional<std::string> top;
    try {
        list_archive(
            src,
            [&](const Member& member) {
                const std::vector<std::string_view> steps = member_path_steps(member.name);
                if (steps.empty()) return;  // ("./": the destination itself)
                const std::string first(steps.front());
                if (!top) {
                    if (!same_file_name(path_from_utf8(first), wanted)) throw NotLone();
                    top = first;
                }
                // Something beside the folder, or the folder's name as a file.
                if (first != *top || (steps.size() == 1 && member.kind != Member::Kind::folder))
                    throw NotLone();
                if (member.kind == Member::Kind::symlink &&
                    !stays_in_top_folder(member.name, member.link_target))
                    throw NotLone();
            },
            options.stop, options.passwords);
    } catch (const NotLone&) {
        return std::nullopt;
    } catch (const ExtractionError&) {
        return std::nullopt;  // (the extraction itself tells what fails)
    }
    // (The archive's own letter case of it, where the system ignores case.)
    if (top && std::filesystem::exists(
                   std::filesystem::symlink_status(destination / path_from_utf8(*top), unknown)))
        return std::nullopt;
    return top;
}

}  // namespace ok

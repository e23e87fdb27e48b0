/*
 * Judges entry names and link targets by their text alone, without looking at the disk, and splits
 * accepted ones into components. Both checks go through split_confined(), which first applies
 * prefix_refusal() whatever the rules and then, under the Windows rules, windows_refusal() to the
 * named components. A refusal comes back as a text in the verdict; confined_path() turns it into
 * an exception, or else appends the components to the destination. is_usable_file_name() judges a
 * single name and does not split.
 */
#include "writing/path_gate.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "common/words.h"

namespace ok {
namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string upper_ascii(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

// CON, PRN, AUX, NUL, COM0-9 and LPT0-9 open a device on Windows whatever
// extension follows them (and blanks before the extension do not help), and
// so do COM and LPT with a superscript digit (¹, ², ³, which Windows counts
// as digits there) and the console's own CONIN$ and CONOUT$. (CLOCK$ was a
// device of DOS only: Windows makes a file of that name.)
bool is_reserved_device_name(std::string_view component) {
    // Only what stands before the first dot counts: "nul.tar.gz" and "CON .txt" are tested as
    // "NUL" and "CON".
    std::string base(component.substr(0, component.find('.')));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    base = upper_ascii(base);
    static constexpr std::array<std::string_view, 6> plain = {"CON", "PRN",    "AUX",
                                                              "NUL", "CONIN$", "CONOUT$"};
    if (std::find(plain.begin(), plain.end(), base) != plain.end()) return true;
    if (!base.starts_with("COM") && !base.starts_with("LPT")) return false;
    const std::string_view digit = std::string_view(base).substr(3);
    // Exactly one digit, so "COM1" is reserved and "COM10" is not. The superscripts take two bytes
    // in UTF-8 and are compared as text.
    return (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') || digit == "\xC2\xB9" ||
           digit == "\xC2\xB2" || digit == "\xC2\xB3";
}

std::string windows_refusal(std::string_view component) {
    for (const char c : component) {
        if (c == ':')
            return OK_WORDS("Paths", "it contains ':', which Windows reads as a data stream");
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || std::string_view("<>\"|?*").find(c) != std::string_view::npos)
            return OK_WORDS("Paths",
                            "it contains a character that Windows does not allow in file names");
    }
    if (is_reserved_device_name(component))
        return fill_in(OK_WORDS("Paths", "%1 is a reserved device name on Windows"),
                       shown_name(component));
    // back() needs a component that is not empty; both callers drop empty ones, "." and ".."
    // before they ask.
    if (component.back() == '.' || component.back() == ' ')
        return OK_WORDS("Paths", "a name ending in a dot or a blank would be renamed by Windows");
    return {};
}

}  // namespace

bool is_usable_file_name(std::string_view name, PathRules rules) {
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string_view::npos)
        return false;
    if (name.find('/') != std::string_view::npos) return false;
    if (rules == PathRules::windows)
        return name.find('\\') == std::string_view::npos && windows_refusal(name).empty();
    return true;
}

namespace {

std::string prefix_refusal(std::string_view name) {
    if (name.empty()) return OK_WORDS("Paths", "the name is empty");
    // Must come before the network test, which "\\?\C:\x" and "//./x" would match as well.
    if (name.size() >= 4 && is_separator(name[0]) && is_separator(name[1]) &&
        (name[2] == '?' || name[2] == '.') && is_separator(name[3]))
        return OK_WORDS("Paths", "it is a device path");
    if (name.size() >= 2 && is_separator(name[0]) && is_separator(name[1]))
        return OK_WORDS("Paths", "it is a network path");
    if (is_separator(name[0])) return OK_WORDS("Paths", "it is an absolute path");
    // With no separator after the colon, the length is npos - 2, which substr cuts to what is
    // left; in "C:/a:b" only the empty text before "/" is searched, so it names a drive.
    if (name.size() >= 2 && is_ascii_letter(name[0]) && name[1] == ':') {
        // "f::$DATA", "f:Zone.Identifier:$DATA": a stream of the file "f".
        const std::string_view rest = name.substr(2, name.find_first_of("/\\", 2) - 2);
        if (rest.find(':') != std::string_view::npos)
            return OK_WORDS("Paths", "it contains ':', which Windows reads as a data stream");
        return OK_WORDS("Paths", "it names a drive");
    }
    if (name.find('\0') != std::string_view::npos)
        return OK_WORDS("Paths", "it contains a NUL character");
    return {};
}

// Splits on both separators, dropping empty and "." components. `depth` is
// how deep below the destination the path starts; a ".." that would climb
// above it is refused, and with `allow_dotdot` false any ".." is.
GateVerdict split_confined(std::string_view path, PathRules rules, std::size_t depth,
                           bool allow_dotdot) {
    GateVerdict verdict;
    verdict.refusal = prefix_refusal(path);
    std::size_t start = 0;
    // `<=` lets an empty last part through after a final separator, as in "a/"; it is skipped like
    // the others.
    while (verdict.accepted() && start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !is_separator(path[end])) ++end;
        const std::string_view component = path.substr(start, end - start);
        start = end + 1;
        if (component.empty() || component == ".") continue;
        if (component == "..") {
            // For a link at "a/b/link" depth starts at 2: "../../x" goes to 1, 0 and back to 1,
            // while a third ".." would find 0 and be refused.
            if (!allow_dotdot || depth == 0) {
                verdict.refusal =
                    OK_WORDS("Paths", "it climbs out of the destination folder ('..')");
                break;
            }
            --depth;
        } else {
            // A refused component is still appended, but the loop then ends and the list is
            // cleared below.
            if (rules == PathRules::windows) verdict.refusal = windows_refusal(component);
            ++depth;
        }
        verdict.components.emplace_back(component);
    }
    // Reached by a name such as "./." and by the link target "."; ".." does count as a component.
    if (verdict.accepted() && verdict.components.empty())
        verdict.refusal = OK_WORDS("Paths", "it names no file");
    // No path can be built from the part that was split before the refusal.
    if (!verdict.accepted()) verdict.components.clear();
    return verdict;
}

}  // namespace

GateVerdict check_entry_name(std::string_view name, PathRules rules) {
    // Refuses ".." even where it would stay inside, as in "a/../b".
    return split_confined(name, rules, 0, false);
}

GateVerdict check_link_target(const std::vector<std::string>& link_components,
                              std::string_view target, PathRules rules) {
    // The last component is the link's own name, and its target is read from the folder above it.
    const std::size_t depth = link_components.empty() ? 0 : link_components.size() - 1;
    GateVerdict verdict = split_confined(target, rules, depth, true);
    if (!verdict.accepted()) verdict.refusal = links_to(target, verdict.refusal);
    return verdict;
}

ExtractionError refused_entry(std::string_view name, std::string_view refusal) {
    return ExtractionError(ExtractionError::AboutMember{
        std::string(name), std::string(refusal), ExtractionError::AboutMember::Wording::refused});
}

std::string links_to(std::string_view target, std::string_view why) {
    //: %1 is where the link leads, in quotes; %2 why that is refused.
    return fill_in(OK_WORDS("Paths", "it links to %1 (%2)"), shown_name(target), why);
}

std::filesystem::path confined_path(const std::filesystem::path& destination, std::string_view name,
                                    PathRules rules) {
    const GateVerdict verdict = check_entry_name(name, rules);
    if (!verdict.accepted()) throw refused_entry(name, verdict.refusal);
    std::filesystem::path result = destination;
    // No component is "..", empty or holds a separator, so each one goes a single level down.
    for (const std::string& component : verdict.components) result /= path_from_utf8(component);
    return result;
}

}  // namespace ok

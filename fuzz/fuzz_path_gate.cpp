// Arbitrary entry names and link targets under both rule sets: whatever the
// gate accepts must be a plain relative path that stays below the
// destination, and must obey the Windows rules when those are asked for.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "writing/path_gate.h"

namespace {

// Aborting is what makes libFuzzer report the input as a crash. Only the name's length is printed,
// since its bytes are arbitrary.
[[noreturn]] void broken(const std::string& what, std::string_view name) {
    std::fprintf(stderr, "INVARIANT BROKEN: %s (name of %zu bytes)\n", what.c_str(), name.size());
    std::abort();
}

// Windows reserves device names whatever extension follows, so only the part before the first dot
// counts, less its trailing blanks: "nul .txt" becomes "NUL" and is reserved.
bool reserved_on_windows(const std::string& component) {
    std::string base = component.substr(0, component.find('.'));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    for (char& c : base) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
    // Exactly four characters, so COM1 to COM9 match, but COM0 and COM10 do not.
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
           base[3] >= '1' && base[3] <= '9';
}

void check_component(const std::string& component, ok::PathRules rules, bool link,
                     std::string_view name) {
    // Comes first because back() further down needs a component that is not empty; broken() does
    // not return.
    if (component.empty() || component == ".") broken("an empty or '.' component", name);
    if (component == ".." && !link) broken("a '..' component in an entry name", name);
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    if (component.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        broken("a separator or NUL inside a component", name);
    // A link target may hold "..", which would otherwise fail the trailing dot rule.
    if (rules == ok::PathRules::windows && component != "..") {
        if (component.find(':') != std::string::npos)
            broken("':' accepted under Windows rules", name);
        if (component.back() == '.' || component.back() == ' ')
            broken("trailing dot or blank under Windows rules", name);
        if (reserved_on_windows(component)) broken("a device name under Windows rules", name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    for (const ok::PathRules rules : {ok::PathRules::posix, ok::PathRules::windows}) {
        const ok::GateVerdict verdict = ok::check_entry_name(name, rules);
        // Accepted must go with at least one component and refused with none; equal values here
        // mean that the two disagree.
        if (verdict.accepted() == verdict.components.empty())
            broken("accepted without components, or refused with them", name);
        if (!verdict.accepted()) continue;
        std::filesystem::path joined = "/dest";
        for (const std::string& component : verdict.components) {
            check_component(component, rules, false, name);
            joined /= component;
        }
        // Purely lexical, without touching the disk. The final slash matters: it also catches a
        // path that comes down to "/dest" itself or to a sibling such as "/destination".
        if (!joined.lexically_normal().string().starts_with("/dest/"))
            broken("joined path leaves the destination", name);

        // The same bytes as a link target, from a link two folders down.
        const std::vector<std::string> link = {"a", "b", "link"};
        const ok::GateVerdict target = ok::check_link_target(link, name, rules);
        if (!target.accepted()) continue;
        // A target is resolved from the folder holding the link, here a/b, so the walk starts at
        // depth 2.
        int depth = 2;
        for (const std::string& component : target.components) {
            check_component(component, rules, true, name);
            depth += component == ".." ? -1 : 1;
            // Tested after each component, so climbing out and coming back in is caught too. The
            // components "..", "..", "x" give 1, 0, 1 and pass; a third ".." would reach -1.
            if (depth < 0) broken("a link target climbing above the destination", name);
        }
    }
    return 0;
}

/*
 * Checks how one archive entry name is judged before it becomes a path, under both the POSIX and
 * the Windows rules. The rule set is an argument, so the rows for both run on whatever platform
 * builds the test. all_cases() builds the table: the shared rows once for each rule set, then the
 * rows that belong to one set. Each row goes through check_entry_name(), whose verdict carries
 * either cleaned components or a refusal text. The last test covers confined_path(), which joins
 * an accepted name to the destination and throws on a refused one.
 */
#include "writing/path_gate.h"

#include <gtest/gtest.h>

#include <numeric>

#include "common/extraction_error.h"

namespace ok {
namespace {

constexpr auto POSIX = PathRules::posix;
constexpr auto WINDOWS = PathRules::windows;

// Exactly one of accepted_as and refusal is set, which accept() and refuse() below see to. The
// test branches on accepted_as and hands refusal to find(), which must not get a null pointer.
// Both point at string literals, so rows can be copied and moved freely.
struct GateCase {
    std::string label;
    std::string name;
    PathRules rules;
    const char* accepted_as;  // cleaned path joined by "/", or nullptr when refused
    const char* refusal;      // part of the refusal text, when refused
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in GateCase's namespace.
// Without it a failing row would be shown as raw bytes.
void PrintTo(const GateCase& c, std::ostream* out) { *out << c.label; }

class PathGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(PathGate, AcceptsOrRefuses) {
    const GateCase& c = GetParam();
    const GateVerdict verdict = check_entry_name(c.name, c.rules);
    if (c.accepted_as != nullptr) {
        ASSERT_TRUE(verdict.accepted()) << verdict.refusal;
        // Joins the components with "/" and puts none in front of the first: "a", "b", "c" give
        // "a/b/c".
        const std::string joined = std::accumulate(
            verdict.components.begin(), verdict.components.end(), std::string(),
            [](const std::string& a, const std::string& b) { return a.empty() ? b : a + "/" + b; });
        EXPECT_EQ(joined, c.accepted_as);
    } else {
        EXPECT_FALSE(verdict.accepted());
        // A refusal must hand out no components either, so that no partly cleaned path is there to
        // be used.
        EXPECT_TRUE(verdict.components.empty());
        EXPECT_NE(verdict.refusal.find(c.refusal), std::string::npos) << verdict.refusal;
    }
}

// Shared rows use the same label under both rule sets; the prefix tells "posix: plain" from
// "windows: plain".
std::string labelled(const char* label, PathRules rules) {
    return std::string(rules == POSIX ? "posix: " : "windows: ") + label;
}
GateCase accept(const char* label, std::string name, PathRules rules, const char* as) {
    return {labelled(label, rules), std::move(name), rules, as, nullptr};
}
GateCase refuse(const char* label, std::string name, PathRules rules, const char* why) {
    return {labelled(label, rules), std::move(name), rules, nullptr, why};
}

// Both rule sets share these: what no file system should let through.
std::vector<GateCase> shared_cases(PathRules rules) {
    // A backslash separates folders under POSIX rules too. One letter before a colon reads as a
    // drive ("c:x.dll"), but "f::$DATA", with its second colon, is refused as a data stream. Names
    // starting with two separators count as network paths, except the "?" and "." prefixes, which
    // must be reported as devices. The NUL row passes its length, 3, because the string would
    // otherwise end at "a" and be accepted.
    return {
        accept("plain", "a.txt", rules, "a.txt"),
        accept("nested", "docs/2024/report.txt", rules, "docs/2024/report.txt"),
        accept("backslashes", "docs\\2024\\report.txt", rules, "docs/2024/report.txt"),
        accept("dots and doubles", "a/./b//c", rules, "a/b/c"),
        accept("trailing separator", "dir/", rules, "dir"),
        accept("dots inside names", "..a/b..c/...d", rules, "..a/b..c/...d"),
        accept("non-ascii", "caf\xC3\xA9/\xF0\x9F\x91\x8B.txt", rules,
               "caf\xC3\xA9/\xF0\x9F\x91\x8B.txt"),
        refuse("empty", "", rules, "empty"),
        refuse("only dots", "./.", rules, "names no file"),
        refuse("dotdot first", "../outside.txt", rules, "'..'"),
        refuse("dotdot inside", "a/../../b", rules, "'..'"),
        refuse("dotdot backslash", "a\\..\\..\\evil.txt", rules, "'..'"),
        refuse("dotdot alone", "..", rules, "'..'"),
        refuse("absolute", "/etc/passwd", rules, "absolute"),
        refuse("rooted backslash", "\\Windows\\x.dll", rules, "absolute"),
        refuse("drive", "C:\\Windows\\x.dll", rules, "drive"),
        refuse("drive relative", "c:x.dll", rules, "drive"),
        refuse("drive alone", "C:", rules, "drive"),
        refuse("stream of a one-letter file", "f::$DATA", rules, "data stream"),
        refuse("zone stream of a one-letter file", "f:Zone.Identifier:$DATA", rules, "data stream"),
        refuse("unc", "\\\\server\\share\\x", rules, "network"),
        refuse("unc forward", "//server/share/x", rules, "network"),
        refuse("long prefix", "\\\\?\\C:\\x", rules, "device"),
        refuse("device prefix", "\\\\.\\PhysicalDrive0", rules, "device"),
        refuse("nul byte", std::string("a\0b", 3), rules, "NUL"),
    };
}

std::vector<GateCase> all_cases() {
    std::vector<GateCase> cases = shared_cases(POSIX);
    // The loop keeps the returned vector alive and c is not const, so the rows can be moved out of
    // it.
    for (GateCase& c : shared_cases(WINDOWS)) cases.push_back(std::move(c));
    // Windows device names match in either case, with any extension, and with blanks before the
    // dot: "Aux .log" counts as "Aux". A port takes a single digit, zero and superscripts one to
    // three included, so "COM10" and superscript four pass.
    const std::vector<GateCase> differing = {
        accept("stream posix", "a.txt:evil", POSIX, "a.txt:evil"),
        refuse("stream windows", "a.txt:evil", WINDOWS, "data stream"),
        accept("device name posix", "CON", POSIX, "CON"),
        refuse("device name windows", "sub/con.txt", WINDOWS, "reserved device name"),
        refuse("device name blank", "Aux .log", WINDOWS, "reserved device name"),
        refuse("com port", "COM1", WINDOWS, "reserved device name"),
        refuse("lpt port", "lpt9.doc", WINDOWS, "reserved device name"),
        accept("not a port", "COM10", WINDOWS, "COM10"),
        refuse("port zero", "com0.txt", WINDOWS, "reserved device name"),
        refuse("port superscript one", "COM\xC2\xB9", WINDOWS, "reserved device name"),
        refuse("port superscript two", "LPT\xC2\xB2.txt", WINDOWS, "reserved device name"),
        refuse("port superscript three", "d/com\xC2\xB3 .log", WINDOWS, "reserved device name"),
        accept("port superscript four", "COM\xE2\x81\xB4", WINDOWS, "COM\xE2\x81\xB4"),
        accept("superscript port posix", "COM\xC2\xB9", POSIX, "COM\xC2\xB9"),
        refuse("console input", "conin$", WINDOWS, "reserved device name"),
        refuse("console output", "CONOUT$.txt", WINDOWS, "reserved device name"),
        accept("clock", "CLOCK$", WINDOWS, "CLOCK$"),
        accept("console-like", "CONSOLE.txt", WINDOWS, "CONSOLE.txt"),
        accept("trailing dot posix", "notes.", POSIX, "notes."),
        refuse("trailing dot windows", "notes.", WINDOWS, "dot or a blank"),
        refuse("trailing blank windows", "dir /a.txt", WINDOWS, "dot or a blank"),
        refuse("three dots windows", ".../a", WINDOWS, "dot or a blank"),
        accept("question mark posix", "why?.txt", POSIX, "why?.txt"),
        refuse("question mark windows", "why?.txt", WINDOWS, "does not allow"),
        refuse("control char windows", "a\x01.txt", WINDOWS, "does not allow"),
    };
    cases.insert(cases.end(), differing.begin(), differing.end());
    return cases;
}

// No name generator is given, so tests are numbered by row and a row added in the middle renumbers
// those after it. The printed label identifies a row.
INSTANTIATE_TEST_SUITE_P(Table, PathGate, ::testing::ValuesIn(all_cases()));

TEST(ConfinedPath, JoinsAcceptedNamesAndNamesTheRefusedEntry) {
    const std::filesystem::path dest = "dest";
    EXPECT_EQ(confined_path(dest, "a/./b//c", POSIX), dest / "a" / "b" / "c");
    try {
        confined_path(dest, "../outside.txt", POSIX);
        FAIL() << "a climbing name was accepted";
    } catch (const ExtractionError& error) {
        // The whole message is compared here, while the table looks only for a fragment. It must
        // quote the entry's name as the archive gave it.
        EXPECT_EQ(std::string(error.what()),
                  "Refused to extract '../outside.txt': it climbs out of the destination folder "
                  "('..'). Nothing is written outside the destination folder.");
    }
}

}  // namespace
}  // namespace ok

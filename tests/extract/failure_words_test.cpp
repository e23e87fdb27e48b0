// Every way an archive of every format can fail, told in words: no
// library's text or return code reaches the user, and what was written
// before the failure is whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "archive_builder.h"
#include "common/failure_words.h"
#include "common/system_words.h"
#include "extraction_sandbox.h"
#include "hostile_archives.h"
#include "off_our_zip_path.h"
#include "rar5_builder.h"
#include "szip_builder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using Format = ArchiveBuilder::Format;

// What libraries say, which our words replace.
constexpr const char* LIBRARY_WORDING[] = {
    "seek error",
    "decompression failed",
    "unrecognized",
    "truncated",
    "7-zip",
    "crc",
    "checksum error",
    "errno",
    "(-",
    "invalid",
    "premature",
    "liblzma",
    "zlib",
    "libarchive",
    " error",
    "lzma_",
    "zstd_",
    "bz2",
    "file data size",
    "tar archive",
};

// Words that may follow a number: it then says what it counts.
constexpr const char* UNITS[] = {"byte", "bytes", "KiB",     "MiB",   "GiB", "TiB",
                                 "PiB",  "EiB",   "members", "files", "of",  "is"};

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// What is wrong with `message` as a user reads it; "" when nothing is.
std::string fault_of(const std::string& message) {
    if (message.empty()) return "empty";
    if (!std::isupper(static_cast<unsigned char>(message[0]))) return "starts in lower case";
    if (message.back() != '.') return "ends without a full stop";
    // Names, between quotes, may hold anything.
    std::string words;
    bool quoted = false;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const bool quote =
            message[i] == '\'' &&
            (quoted ? i + 1 == message.size() ||
                          !std::isalnum(static_cast<unsigned char>(message[i + 1]))
                    : i == 0 || !std::isalnum(static_cast<unsigned char>(message[i - 1])));
        if (quote) {
            quoted = !quoted;
            words += "'NAME'";
        } else if (!quoted) {
            words += message[i];
        }
    }
    for (const char* wording : LIBRARY_WORDING)
        if (lower(words).find(wording) != std::string::npos)
            return std::string("holds a library's wording: ") + wording;
    for (std::size_t i = 0; i < words.size();) {
        if (!std::isdigit(static_cast<unsigned char>(words[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < words.size() &&
               (std::isdigit(static_cast<unsigned char>(words[end])) ||
                ((words[end] == ',' || words[end] == '.') && end + 1 < words.size() &&
                 std::isdigit(static_cast<unsigned char>(words[end + 1])))))
            ++end;
        const std::size_t word_start = end + 1;
        std::size_t word_end = word_start;
        while (word_end < words.size() && std::isalpha(static_cast<unsigned char>(words[word_end])))
            ++word_end;
        const std::string next = end < words.size() && words[end] == ' '
                                     ? words.substr(word_start, word_end - word_start)
                                     : "";
        if (std::none_of(std::begin(UNITS), std::end(UNITS),
                         [&](const char* unit) { return next == unit; }))
            return "holds a bare number";
        i = end;
    }
    return "";
}

struct Shape {
    std::string label;
    std::string extension;
    std::string bytes;
    bool cut = false;  // only cut short: what was written before the cut is whole
};

// Several members of text that compresses but is not all alike, so that
// a cut falls inside a member's data.
std::map<std::string, std::string> members() {
    return {{"first.txt", testing::sample_text(60000)},
            {"second.txt", testing::sample_text(150000) + "second"},
            {"third.txt", testing::sample_text(90000) + "third"}};
}

std::vector<Shape> archives() {
    std::vector<Shape> made;
    const auto build = [&](const std::string& label, const std::string& extension, Format format,
                           const std::string& filter = {}, const std::string& options = {}) {
        ArchiveBuilder builder(format, options);
        if (!filter.empty()) builder.compressed(filter);
        for (const auto& [name, data] : members()) builder.file(name, data);
        made.push_back({label, extension, builder.bytes()});
    };
    build("zip", ".zip", Format::zip);
    build("7z", ".7z", Format::seven_zip);
    build("tar", ".tar", Format::tar_pax);
    build("tar.gz", ".tar.gz", Format::tar_pax, "gzip");
    build("tar.bz2", ".tar.bz2", Format::tar_pax, "bzip2");
    build("tar.xz", ".tar.xz", Format::tar_pax, "xz");
    build("tar.zst", ".tar.zst", Format::tar_pax, "zstd");
    build("tar.lz4", ".tar.lz4", Format::tar_pax, "lz4");
    build("cpio", ".cpio", Format::cpio);
    build("iso", ".iso", Format::iso);
    {
        ArchiveBuilder zip(Format::zip);
        for (const auto& [name, data] : members()) zip.file(name, data);
        made.push_back(
            {"zip read from its local headers", ".zip", testing::off_our_zip_path(zip.bytes())});
    }
    {
        testing::Rar5Builder rar;
        testing::SzipBuilder szip(3);
        for (const auto& [name, data] : members()) {
            rar.file(name, data);
            szip.entry(name, data);
        }
        made.push_back({"rar", ".rar", rar.bytes()});
        made.push_back({"szip", ".szip", szip.bytes()});
    }
    return made;
}

// Each archive cut short at several places and damaged in its middle,
// then a file of nothing and one of noise under each name.
std::vector<Shape> failure_shapes() {
    std::vector<Shape> shapes;
    for (const Shape& whole : archives()) {
        for (const double kept : {0.02, 0.3, 0.6, 0.97}) {
            const auto length =
                static_cast<std::size_t>(static_cast<double>(whole.bytes.size()) * kept);
            shapes.push_back({whole.label + " cut at " + std::to_string(length), whole.extension,
                              whole.bytes.substr(0, length), true});
        }
        shapes.push_back({whole.label + " less its last 10 bytes", whole.extension,
                          whole.bytes.substr(0, whole.bytes.size() - 10), true});
        std::string damaged = whole.bytes;
        for (std::size_t at = damaged.size() / 2; at < damaged.size() / 2 + 64; ++at)
            damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        shapes.push_back({whole.label + " damaged in its middle", whole.extension, damaged});
        shapes.push_back({whole.label + " empty", whole.extension, ""});
        shapes.push_back({whole.label + " noise", whole.extension, std::string(300, '\x93')});
    }
    return shapes;
}

class FailureWords : public ::testing::Test, protected testing::ExtractionSandbox {};

TEST_F(FailureWords, EveryFailureIsToldInWordsAndLeavesOnlyWholeFiles) {
    const std::map<std::string, std::string> originals = members();
    int failures = 0;
    for (const Shape& shape : failure_shapes()) {
        SCOPED_TRACE(shape.label);
        fs::remove_all(dest);
        const std::string message = extract(shape.bytes, shape.extension);
        if (message.empty()) continue;  // (some damage goes unseen: tar keeps no checksum)
        ++failures;
        EXPECT_EQ(fault_of(message), "") << message;
        // A cut archive leaves what it wrote whole, nothing else. (Damage
        // in a format that keeps no checksum, lz4's, may go unseen.)
        if (!shape.cut || !fs::exists(dest)) continue;
        for (const auto& item : fs::recursive_directory_iterator(dest)) {
            if (!item.is_regular_file()) continue;
            const auto original = originals.find(utf8_from_path(item.path().filename()));
            ASSERT_NE(original, originals.end()) << utf8_from_path(item.path());
            EXPECT_TRUE(testing::read_bytes(item.path()) == original->second)
                << utf8_from_path(item.path()) << " is not whole: " << message;
        }
    }
    // Most shapes fail (a tar damaged in a member's data may not).
    EXPECT_GT(failures, static_cast<int>(failure_shapes().size()) * 3 / 4);
}

TEST_F(FailureWords, SplitSetLackingItsLastPartNamesIt) {
    const std::string seven_zip = archives()[1].bytes;
    const std::size_t third = seven_zip.size() / 3 + 1;
    testing::write_bytes(temp / "movie.7z.001", seven_zip.substr(0, third));
    testing::write_bytes(temp / "movie.7z.002", seven_zip.substr(third, third));
    EXPECT_EQ(extract_file(temp / "movie.7z.001"),
              "The archive ends early: its part 'movie.7z.003' is missing.");
    EXPECT_FALSE(fs::exists(dest));
}

// Damage that decodes without a hitch shows only in the checksum, which
// libarchive tells with a warning on the member's last block.
TEST_F(FailureWords, DamageOnlyTheChecksumSeesFailsTheMember) {
    const std::string text = testing::sample_text(5000);
    std::string stored =
        ArchiveBuilder(Format::seven_zip, "7zip:compression=store").file("notes.txt", text).bytes();
    const std::size_t at = stored.find(text.substr(100, 40));
    ASSERT_NE(at, std::string::npos);
    stored[at] = static_cast<char>(stored[at] ^ 0x01);
    EXPECT_EQ(extract(stored, ".7z"),
              "Cannot extract 'notes.txt': the data is damaged (its checksum does not match).");
    EXPECT_FALSE(fs::exists(dest / "notes.txt"));
}

// The writing side's failures in words too: something in the way of a
// folder, a name of a thousand characters shown by its ends, failures that
// are not ours (no memory, a file system call) as a sentence of ours.
TEST_F(FailureWords, TheWritingSideSpeaksInOurWordsToo) {
    const std::string in_the_way =
        ArchiveBuilder(Format::zip).file("tree/sub", "a file").file("tree/sub/x.txt", "x").bytes();
    const std::string said = extract(in_the_way, ".zip");
    EXPECT_EQ(said,
              "Cannot create the folder for 'tree/sub/x.txt': a file stands where a folder on its "
              "way should be.");
    EXPECT_EQ(fault_of(said), "");

    std::string damaged = ArchiveBuilder(Format::zip, "zip:compression=store")
                              .file(std::string(1000, 'n') + "\xC3\xA9nd.txt", "data to damage")
                              .bytes();
    damaged[damaged.find("data to damage")] = 'D';
    fs::remove_all(dest);
    const std::string long_name = extract(damaged, ".zip");
    EXPECT_LT(long_name.size(), 400u) << long_name;
    EXPECT_NE(long_name.find("'nnnn"), std::string::npos);
    EXPECT_NE(long_name.find("n\xE2\x80\xA6n"), std::string::npos);  // "…" between the two ends
    EXPECT_NE(long_name.find("nn\xC3\xA9nd.txt'"), std::string::npos);

    // A name too long for any disk: said so, whatever error the system gives
    // for it (on Windows "no such file" for a long part, "invalid argument"
    // past 32,767 characters).
    const std::string long_part = "d/" + std::string(304, 'a') + ".txt";
    std::vector<std::string> deep(170, std::string(200, 'b'));
    std::string deep_name;
    for (const std::string& part : deep) deep_name += part + "/";
    for (const std::string& name : {long_part, deep_name + "x.txt"}) {
#ifndef _WIN32
        if (name != long_part) continue;  // (a Unix disk takes any depth)
#endif
        fs::remove_all(dest);
        EXPECT_THAT(extract(ArchiveBuilder(Format::zip).file(name, "x").bytes(), ".zip"),
                    ::testing::EndsWith(": the name is too long for this disk."));
    }

    EXPECT_EQ(failure_words(std::bad_alloc()), "There is not enough memory to go on.");
    EXPECT_EQ(failure_words(
                  fs::filesystem_error("", std::make_error_code(std::errc::read_only_file_system))),
              "The files cannot be written: the disk can only be read.");
    EXPECT_EQ(system_words(std::error_code(12345, std::system_category())),
              "the system refused it.");
#ifdef _WIN32
    // Windows' codes by what they mean, not by their numbers as errno values
    // (ERROR_ACCESS_DENIED is 5, EIO's number).
    EXPECT_EQ(system_words(std::error_code(5, std::system_category())),
              "you have no permission to write there.");
    EXPECT_EQ(system_words(std::error_code(32, std::system_category())), "it is in use.");
    EXPECT_EQ(system_words(std::error_code(206, std::system_category())),
              "the name is too long for this disk.");
#endif
}

TEST(FailureWordsCheck, TellsWordsFromLibraryTexts) {
    struct Case {
        const char* message;
        bool fine;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Cannot extract 'list5.txt': the data is damaged.", true},
             {"Cannot extract 'a 2024.txt': the archive ends before its data does (2.0 MiB of "
              "its 3.0 MiB are there).",
              true},
             {"The archive lists more than 2,000,000 members, more than any real archive holds.",
              true},
             {"The archive is damaged: its gzip data ends too early", false},
             {"Cannot extract 'list5.txt': ZIP decompression failed (-5)", false},
             {"Seek error", false},
             {"The archive is damaged after 'a.txt': 42", false},
             {"the archive is damaged.", false},
         }) {
        EXPECT_EQ(fault_of(c.message).empty(), c.fine) << c.message;
    }
}

}  // namespace
}  // namespace ok

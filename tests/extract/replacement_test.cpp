// A member that replaces an earlier file and then fails leaves that file as
// it was, whichever reader wrote it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#ifdef __unix__
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>
#endif

#include "archive_builder.h"
#include "extraction_sandbox.h"
#include "hostile_archives.h"
#include "rar5_builder.h"
#include "szip_builder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using Format = ArchiveBuilder::Format;

std::string text_of(std::size_t size) { return testing::sample_text(size); }

using testing::damaged;

struct FailingMember {
    const char* label;
    const char* extension;
    std::function<std::string()> archive;  // "x.bin" comes out damaged or short
};

void PrintTo(const FailingMember& row, std::ostream* out) { *out << row.label; }

const std::string DATA = text_of(300000);
const FailingMember FAILING_MEMBERS[] = {
    {"zip_fast_path_whole", ".zip",
     [] {
         return damaged(
             ArchiveBuilder(Format::zip, "zip:compression=store").file("x.bin", DATA).bytes(),
             DATA);
     }},
    {"zip_fast_path_streamed", ".zip",
     [] {
         const std::string big = text_of(9 << 20);
         return damaged(
             ArchiveBuilder(Format::zip, "zip:compression=store").file("x.bin", big).bytes(), big);
     }},
    {"zip_libarchive", ".zip",
     [] {
         return damaged(ArchiveBuilder(Format::zip, "zip:compression=store")
                            .file("x.bin", DATA)
                            .symlink("l", "x.bin")
                            .bytes(),
                        DATA);
     }},
    {"rar5_stored", ".rar",
     [] { return damaged(testing::Rar5Builder().file("x.bin", DATA).bytes(), DATA); }},
    {"szip_cut_short", ".szip",
     [] {
         const std::string szip = testing::SzipBuilder(1).entry("x.bin", DATA).bytes();
         return szip.substr(0, szip.size() - 1000);
     }},
};

class FailedReplacement : public ::testing::TestWithParam<FailingMember>,
                          public testing::ExtractionSandbox {};

TEST_P(FailedReplacement, LeavesTheEarlierFileAsItWas) {
    testing::write_bytes(dest / "x.bin", "the earlier file");
    EXPECT_THAT(extract(GetParam().archive(), GetParam().extension), ::testing::HasSubstr("x.bin"));
    EXPECT_EQ(testing::read_bytes(dest / "x.bin"), "the earlier file");
    // Nothing is left over from the attempt either (the link after it is
    // a member of its own, written as the pass goes on).
    std::vector<std::string> left = testing::files_below(dest);
    std::erase(left, "l");
    EXPECT_EQ(left, std::vector<std::string>{"x.bin"});
}

INSTANTIATE_TEST_SUITE_P(Readers, FailedReplacement, ::testing::ValuesIn(FAILING_MEMBERS),
                         [](const auto& row) { return std::string(row.param.label); });

TEST(Replacement, AWholeMemberReplacesTheEarlierFileAndALinkInItsPlace) {
    testing::ExtractionSandbox sandbox;
    testing::write_bytes(sandbox.dest / "x.bin", "the earlier file, longer than the new one");
    EXPECT_EQ(sandbox.extract(ArchiveBuilder(Format::zip).file("x.bin", "new").bytes(), ".zip"),
              "");
    EXPECT_EQ(testing::read_bytes(sandbox.dest / "x.bin"), "new");
#ifdef __unix__
    testing::write_bytes(sandbox.temp / "outside.txt", "outside");
    fs::remove(sandbox.dest / "x.bin");
    fs::create_symlink(sandbox.temp / "outside.txt", sandbox.dest / "x.bin");
    EXPECT_EQ(sandbox.extract(ArchiveBuilder(Format::zip).file("x.bin", "new").bytes(), ".zip"),
              "");
    EXPECT_FALSE(fs::is_symlink(sandbox.dest / "x.bin"));
    EXPECT_EQ(testing::read_bytes(sandbox.dest / "x.bin"), "new");
    EXPECT_EQ(testing::read_bytes(sandbox.temp / "outside.txt"), "outside");
#endif
}

#ifdef __unix__
// (On Windows a name this long passes the 260-character path limit itself.)
TEST(Replacement, FileNamesOfAnyLengthAreReplaced) {
    // The longest name a file system takes: a temporary name made from it
    // would not fit.
    testing::ExtractionSandbox sandbox;
    const std::string name(250, 'n');
    testing::write_bytes(sandbox.dest / name, "the earlier file");
    EXPECT_EQ(sandbox.extract(testing::SzipBuilder(1).entry(name, "new").bytes(), ".szip"), "");
    EXPECT_EQ(testing::read_bytes(sandbox.dest / name), "new");
    EXPECT_EQ(sandbox.extract(ArchiveBuilder(Format::zip).file(name, "newer").bytes(), ".zip"), "");
    EXPECT_EQ(testing::read_bytes(sandbox.dest / name), "newer");
    EXPECT_EQ(testing::files_below(sandbox.dest), std::vector<std::string>{name});
}

// The names of what a killed run could have left: every name in `folder`
// but `kept`.
std::vector<std::string> left_over(const fs::path& folder, const std::string& kept) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder))
        if (item.path().filename() != kept) names.push_back(item.path().filename().string());
    return names;
}

// Waits (up to 10 s) until `process` holds a file below `folder` open:
// the replacement, named or not.
bool writes_in(pid_t process, const fs::path& folder) {
    const std::string prefix = fs::canonical(folder).string() + "/";
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::error_code error;
        for (const auto& item :
             fs::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
            const fs::path target = fs::read_symlink(item.path(), error);
            if (!error && target.string().starts_with(prefix)) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(Replacement, AProcessKilledWhileReplacingLeavesNothingOfItsOwn) {
    const std::string data(4 << 20, 'd');
    const std::string tar = testing::ArchiveBuilder(testing::ArchiveBuilder::Format::tar_ustar)
                                .file("x.bin", data)
                                .bytes();
    for (const int signal_number : {SIGKILL, SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal_number);
        testing::ExtractionSandbox sandbox;
        testing::write_bytes(sandbox.dest / "x.bin", "the earlier file");
        testing::write_bytes(sandbox.temp / "in.tar", tar);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Halfway through the member, the reading waits for good, the
            // replacement open with what was written of it.
            const auto wait_halfway = [](std::uint64_t done, std::uint64_t total,
                                         const std::string& name) {
                while (name == "x.bin" && done > total / 2) ::pause();
            };
            try {
                extract_archive((sandbox.temp / "in.tar").string(), sandbox.dest.string(),
                                wait_halfway, sandbox.options);
            } catch (...) {
            }
            ::_exit(0);
        }
        EXPECT_TRUE(writes_in(child, sandbox.dest));
        ::kill(child, signal_number);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(testing::read_bytes(sandbox.dest / "x.bin"), "the earlier file");
        EXPECT_THAT(left_over(sandbox.dest, "x.bin"), ::testing::IsEmpty());
    }
}

TEST(Replacement, WhatAKilledRunLeftIsRemovedByTheNextOne) {
    // Where replacements need a name, a killed run leaves it: the next
    // extraction into that folder removes it once its process is gone, and
    // never one of a process still running.
    testing::ExtractionSandbox sandbox;
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string dead = ".ombrelkastavel-" + std::to_string(ended) + "-0.partial";
    const std::string alive = ".ombrelkastavel-" + std::to_string(::getppid()) + "-0.partial";
    testing::write_bytes(sandbox.dest / "sub" / dead, "cut short");
    testing::write_bytes(sandbox.dest / "sub" / alive, "being written");
    testing::write_bytes(sandbox.dest / "sub" / ".ombrelkastavel-notes.partial", "the user's");
    EXPECT_EQ(sandbox.extract(testing::SzipBuilder(1).entry("sub/new.txt", "new").bytes(), ".szip"),
              "");
    EXPECT_FALSE(fs::exists(sandbox.dest / "sub" / dead));
    EXPECT_TRUE(fs::exists(sandbox.dest / "sub" / alive));
    EXPECT_TRUE(fs::exists(sandbox.dest / "sub" / ".ombrelkastavel-notes.partial"));
}
#endif

}  // namespace
}  // namespace ok

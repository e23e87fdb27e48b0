// Several files changed as one: all or nothing.

#include "file_change_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "file_manager_entries.h"
#include "temp_folder.h"

namespace ok::shell {
namespace {

namespace fs = std::filesystem;
using ok::testing::read_bytes;
using ok::testing::write_bytes;

// The changes are queued in an order that puts two writes before the one that fails and a removal
// after it. The rollback must therefore restore a.txt, drop c.txt together with the folder made
// for it, and still have r.txt.
TEST(FileChangeSet, AFailureHalfwayPutsEveryFileBack) {
    ok::testing::TempFolder temp;
    write_bytes(temp / "a.txt", "earlier a");
    write_bytes(temp / "r.txt", "to be removed");
    fs::create_directories(temp / "b.txt");  // a folder: the third rename fails
    FileChangeSet change;
    change.write(temp / "a.txt", "new a");
    change.write(temp / "sub" / "c.txt", "new c");
    change.write(temp / "b.txt", "new b");
    change.remove(temp / "r.txt");
    EXPECT_THROW(change.apply(), FileManagerError);
    EXPECT_EQ(read_bytes(temp / "a.txt"), "earlier a");
    EXPECT_EQ(read_bytes(temp / "r.txt"), "to be removed");
    EXPECT_TRUE(fs::is_directory(temp / "b.txt"));
    // Nothing made, nothing kept aside, nothing half-written is left.
    EXPECT_EQ(ok::testing::files_below(temp.path()), (std::vector<std::string>{"a.txt", "r.txt"}));
    // Needs its own check: files_below lists no folders, as the list above shows by leaving out
    // b.txt, so an empty "sub" left behind would not appear in it.
    EXPECT_FALSE(fs::exists(temp / "sub"));
}

TEST(FileChangeSet, ASuccessLeavesOnlyTheNewFiles) {
    ok::testing::TempFolder temp;
    write_bytes(temp / "a.txt", "earlier a");
    write_bytes(temp / "r.txt", "to be removed");
    FileChangeSet change;
    change.write(temp / "a.txt", "new a");
    change.write(temp / "sub" / "c.txt", "new c");
    change.remove(temp / "r.txt");
    // Creates the missing folder "sub" on the way; the exact list below also rules out leftover
    // copies of a.txt or r.txt.
    change.apply();
    EXPECT_EQ(read_bytes(temp / "a.txt"), "new a");
    EXPECT_EQ(ok::testing::files_below(temp.path()),
              (std::vector<std::string>{"a.txt", "sub/c.txt"}));
}

}  // namespace
}  // namespace ok::shell

// The private folders members are opened and dragged from: in a place of
// the user's own, private from the moment they are made, and a sweep that
// takes away only this user's own leftovers.

#include "private_temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_identity.h"
#include "temp_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ok {
namespace {

namespace fs = std::filesystem;

// The user's place below a test's root, as the folder names it.
fs::path user_place(const testing::TempFolder& root) {
#ifdef _WIN32
    return root / APP_NAME;
#else
    return root / (std::string(APP_NAME) + "-" + std::to_string(::geteuid()));
#endif
}

// A leftover of an ended process (beyond the largest process number any
// system gives), holding a file.
fs::path leftover(const fs::path& place, const std::string& ending) {
    const fs::path folder = place / ("open-4294967294-" + ending);
    fs::create_directories(folder / "1");
    testing::write_bytes(folder / "1/a.txt", "left");
    return folder;
}

#ifndef _WIN32
unsigned mode_of(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}
#endif

TEST(PrivateTempFolder, IsPrivateFromTheStartInsideTheUsersOwnPlace) {
    testing::TempFolder temp;
    fs::path made;
    {
        PrivateTempFolder folder(temp.path());
        made = folder.path();
        EXPECT_EQ(made.parent_path(), user_place(temp));
        EXPECT_TRUE(made.filename().string().starts_with("open-"));
#ifndef _WIN32
        EXPECT_EQ(mode_of(user_place(temp)), 0700u);
        EXPECT_EQ(mode_of(made), 0700u);
#endif
        const fs::path one = folder.new_folder();
        const fs::path two = folder.new_folder();
        EXPECT_NE(one, two);
        EXPECT_TRUE(fs::is_directory(one) && fs::is_directory(two));
    }
    EXPECT_FALSE(fs::exists(made));
}

TEST(PrivateTempFolder, SweepTakesOnlyLeftoversOfEndedProcessesThatAreOurs) {
    testing::TempFolder temp;
    const fs::path place = user_place(temp);
    PrivateTempFolder ours(temp.path());
    const fs::path ended = leftover(place, "1");
    const fs::path victim = temp / "victim";
    fs::create_directories(victim);
    testing::write_bytes(victim / "keep.txt", "mine");
#ifndef _WIN32
    // A link named like a leftover, and one inside a leftover: what they
    // lead to is never touched.
    fs::create_directory_symlink(victim, place / "open-4294967294-link");
    fs::create_directory_symlink(victim, leftover(place, "2") / "through");
    // A leftover of another user's (only root can make one here).
    fs::path others;
    if (::geteuid() == 0) {
        others = leftover(place, "others");
        ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
    }
#endif
    PrivateTempFolder::sweep_leftovers(temp.path());
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::is_directory(ours.path()));
    EXPECT_EQ(testing::read_bytes(victim / "keep.txt"), "mine");
#ifndef _WIN32
    EXPECT_FALSE(fs::exists(place / "open-4294967294-2"));
    if (!others.empty()) {
        EXPECT_EQ(testing::read_bytes(others / "1/a.txt"), "left");
    }
#endif
}

#ifndef _WIN32
// The user's place made by someone else, open to everyone, or a link: the
// folder goes elsewhere, and nothing in that place is swept.
TEST(PrivateTempFolder, APlaceThatIsNotTheUsersOwnIsNeitherUsedNorSwept) {
    enum class Shape { open_to_all, link, another_owner };
    for (const Shape shape : {Shape::open_to_all, Shape::link, Shape::another_owner}) {
        SCOPED_TRACE(static_cast<int>(shape));
        if (shape == Shape::another_owner && ::geteuid() != 0) continue;  // (root alone can)
        testing::TempFolder temp;
        const fs::path place = user_place(temp);
        fs::path planted;
        if (shape == Shape::link) {
            const fs::path elsewhere = temp / "elsewhere";
            fs::create_directories(elsewhere);
            ::chmod(elsewhere.c_str(), 0700);
            fs::create_directory_symlink(elsewhere, place);
            planted = leftover(elsewhere, "planted");
        } else {
            fs::create_directories(place);
            ::chmod(place.c_str(), shape == Shape::open_to_all ? 0777 : 0700);
            planted = leftover(place, "planted");
            if (shape == Shape::another_owner) {
                ASSERT_EQ(::chown(place.c_str(), 65534, 65534), 0);
            }
        }
        PrivateTempFolder folder(temp.path());
        EXPECT_NE(folder.path().parent_path(), place);
        EXPECT_EQ(folder.path().parent_path(), temp.path());
        EXPECT_EQ(mode_of(folder.path()), 0700u);
        PrivateTempFolder::sweep_leftovers(temp.path());
        EXPECT_EQ(testing::read_bytes(planted / "1/a.txt"), "left");
    }
}
#endif

}  // namespace
}  // namespace ok

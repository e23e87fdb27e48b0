// Encrypted archives (ZIP's traditional cipher and WinZip AES, made by
// Info-ZIP's zip and 7-Zip; 7z's AES-256, made by 7-Zip): the user is asked
// for the password at the first member none of the known ones fits (or
// before anything when the names are encrypted), asked again when it is
// wrong, and nothing of a member stays that did not decrypt whole.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>

#include "api/archive_handler.h"
#include "common/passwords.h"
#include "common/utf8_path.h"
#include "input/random_access_file.h"
#include "raw_zip_builder.h"
#include "readers/libarchive/libarchive_source.h"
#include "readers/zip/zip_directory.h"
#include "readers/zip/zip_encryption.h"
#include "temp_folder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const fs::path FIXTURES = fs::path(OK_TEST_FIXTURES) / "encrypted";
const std::string HELLO = "Hello, encrypted world.\n";

// big.txt: "line {i mod 10}" for i from 0 to 649,999, larger than a member
// decoded whole.
std::string big_text() {
    std::string text;
    for (int i = 0; i < 650000; ++i) text += "line " + std::to_string(i % 10) + "\n";
    return text;
}

// A user who types the given answers in turn, then cancels.
struct ScriptedUser {
    std::deque<std::string> answers;
    std::vector<PasswordRequest> asked;

    PasswordPrompt prompt() {
        return [this](const PasswordRequest& request) -> std::optional<Secret> {
            asked.push_back(request);
            if (answers.empty()) return std::nullopt;
            Secret answer(answers.front());
            answers.pop_front();
            return answer;
        };
    }
};

struct Outcome {
    std::string failure;  // empty: it worked
    ExtractionError::Kind kind = ExtractionError::Kind::other;
};

Outcome extract_with(const fs::path& archive, const fs::path& dest, Passwords& passwords) {
    ExtractionOptions options;
    options.passwords = &passwords;
    try {
        extract_archive(utf8_from_path(archive), utf8_from_path(dest), {}, options);
    } catch (const ExtractionError& error) {
        return {error.what(), error.kind()};
    }
    return {};
}

std::vector<std::string> tree_of(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& item : fs::recursive_directory_iterator(folder))
        names.push_back(utf8_from_path(item.path().lexically_relative(folder)));
    std::sort(names.begin(), names.end());
    return names;
}

struct PasswordCase {
    const char* archive;
    std::vector<std::string> answers;
    bool has_big;
    std::size_t asked;
};

void PrintTo(const PasswordCase& row, std::ostream* out) { *out << row.archive; }

class EncryptedArchive : public ::testing::TestWithParam<PasswordCase> {};

const PasswordCase PASSWORD_CASES[] = {
    {"zipcrypto.zip", {"secret"}, true, 1},
    {"aes256.zip", {"secret"}, true, 1},
    {"aes128_deflate64.zip", {"secret"}, true, 1},
    {"aes256_stored.zip", {"secret"}, false, 1},
    {"aes256.zip", {"wrong", "", "secret"}, true, 3},
    {"zipcrypto.zip", {"Secret", "secret"}, true, 2},
    // Typed as UTF-8; written by zip in code page 437 and in UTF-8.
    {"cp437_password.zip", {"pässwörd"}, false, 1},
    {"utf8_password.zip", {"pässwörd"}, false, 1},
    // big.txt stored plain, hello.txt encrypted: asked at hello.txt.
    {"partly.zip", {"secret"}, true, 1},
    // Compressed with bzip2, which libarchive decodes and decrypts.
    {"bzip2_aes256.zip", {"wrong", "secret"}, false, 2},
    {"bzip2_zipcrypto.zip", {"secret"}, false, 1},
    // 7z: nothing checks the password but the data (or the names) it
    // decrypts, which a wrong one fails.
    {"aes256.7z", {"secret"}, true, 1},
    {"aes256.7z", {"wrong", "secret"}, true, 2},
    {"aes256_headers.7z", {"wrong", "", "secret"}, true, 3},
    {"aes256_copy.7z", {"Secret", "secret"}, false, 2},
    {"aes256_arm64.7z", {"secret"}, false, 1},
    {"utf8_password.7z", {"pässwörd"}, false, 1},
    // A small header 7-Zip encrypts with AES alone, no coder after it.
    {"aes256_small_headers.7z", {"wrong", "secret"}, false, 2},
};

TEST_P(EncryptedArchive, opens_with_the_right_password_asking_again_after_a_wrong_one) {
    const PasswordCase& row = GetParam();
    testing::TempFolder temp;
    ScriptedUser user{{row.answers.begin(), row.answers.end()}, {}};
    Passwords passwords(user.prompt());
    const Outcome run = extract_with(FIXTURES / row.archive, temp / "out", passwords);
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(testing::read_bytes(temp / "out" / "docs" / "hello.txt"), HELLO);
    if (row.has_big) {
        EXPECT_EQ(testing::read_bytes(temp / "out" / "big.txt"), big_text());
    }
    ASSERT_EQ(user.asked.size(), row.asked);
    EXPECT_FALSE(user.asked.front().wrong);
    for (std::size_t i = 1; i < user.asked.size(); ++i) EXPECT_TRUE(user.asked[i].wrong);
    EXPECT_EQ(user.asked.front().archive, FIXTURES / row.archive);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EncryptedArchive, ::testing::ValuesIn(PASSWORD_CASES));

TEST(Passwords, cancel_skips_the_archive_leaving_nothing_of_it) {
    for (const char* archive :
         {"zipcrypto.zip", "aes256.zip", "bzip2_aes256.zip", "aes256.7z", "aes256_headers.7z"}) {
        testing::TempFolder temp;
        ScriptedUser user{{"wrong"}, {}};
        Passwords passwords(user.prompt());
        const Outcome run = extract_with(FIXTURES / archive, temp / "out", passwords);
        EXPECT_EQ(run.kind, ExtractionError::Kind::password_not_given) << archive;
        EXPECT_THAT(run.failure, HasSubstr("password")) << archive;
        EXPECT_EQ(user.asked.size(), 2u) << archive;
        // The empty folder made for hello.txt goes too.
        EXPECT_THAT(tree_of(temp / "out"), ElementsAre()) << archive;
    }
}

TEST(Passwords, without_a_way_to_ask_an_encrypted_member_is_refused) {
    for (const char* archive : {"aes256.zip", "aes256.7z", "aes256_headers.7z"}) {
        testing::TempFolder temp;
        try {
            extract_archive(utf8_from_path(FIXTURES / archive), utf8_from_path(temp / "out"));
            ADD_FAILURE() << archive << " extracted without a password";
        } catch (const ExtractionError& error) {
            EXPECT_THAT(error.what(), HasSubstr("password-protected")) << archive;
        }
        EXPECT_THAT(tree_of(temp / "out"), ElementsAre()) << archive;
    }
}

TEST(Passwords, a_password_that_worked_is_tried_first_on_the_next_archives) {
    testing::TempFolder temp;
    ScriptedUser user{{"secret"}, {}};
    Passwords passwords(user.prompt());
    for (const char* archive : {"zipcrypto.zip", "aes256.zip", "aes128_deflate64.zip",
                                "bzip2_aes256.zip", "aes256.7z", "aes256_headers.7z"})
        EXPECT_EQ(extract_with(FIXTURES / archive, temp / archive, passwords).failure, "");
    EXPECT_EQ(user.asked.size(), 1u);
}

// A wrong password that passes the traditional cipher's one-byte check:
// the data fails (big.txt, written in pieces before its CRC-32 is known),
// nothing of the member stays, and the user is asked again, told that it
// may be the data.
TEST(Passwords, a_wrong_password_past_the_check_is_asked_again) {
    const RandomAccessFile file({FIXTURES / "zipcrypto.zip"});
    const std::optional<ZipDirectory> directory = read_zip_directory(file);
    ASSERT_TRUE(directory);
    const ZipMember& big = directory->members.front();
    ASSERT_EQ(big.name, "big.txt");
    std::vector<unsigned char> header(zip_encryption_header_size(big));
    ASSERT_TRUE(file.read_at(zip_data_offset(file, big), header.data(), header.size()));
    std::string fools;
    for (int n = 0; fools.empty(); ++n) {
        const std::string guess = "guess" + std::to_string(n);
        if (open_zip_decryption(big, header.data(), {Secret(guess)})) fools = guess;
    }
    testing::TempFolder temp;
    ScriptedUser user{{fools, "secret"}, {}};
    Passwords passwords(user.prompt());
    const Outcome run = extract_with(FIXTURES / "zipcrypto.zip", temp / "out", passwords);
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(testing::read_bytes(temp / "out" / "big.txt"), big_text());
    EXPECT_EQ(testing::read_bytes(temp / "out" / "docs" / "hello.txt"), HELLO);
    ASSERT_EQ(user.asked.size(), 2u);
    EXPECT_TRUE(user.asked[1].wrong);
    EXPECT_TRUE(user.asked[1].maybe_damaged);
    // Names that decrypted prove the password: what follows in the run
    // (the contents window's test or extraction) does not ask again.
    EXPECT_NO_THROW(
        test_archive(utf8_from_path(FIXTURES / "aes256_headers.7z"), {}, {}, &passwords));
    EXPECT_EQ(user.asked.size(), 2u);
}

// A member too large to decode whole is decrypted on a thread of its own,
// ahead of the one that inflates it: the data still comes out exactly, and
// a byte changed in its middle still fails it before it is put in place.
TEST(Passwords, a_large_member_decrypted_ahead_is_exact_and_still_checked) {
    std::string data(5u << 20, '\0');
    std::uint32_t noise = 1;
    for (char& c : data) {
        noise = noise * 1664525u + 1013904223u;
        c = static_cast<char>(noise >> 24);
    }
    using Cipher = testing::RawZipBuilder::Cipher;
    for (const Cipher cipher : {Cipher::traditional, Cipher::aes256}) {
        SCOPED_TRACE(cipher == Cipher::aes256 ? "AES-256" : "traditional");
        const std::string archive =
            testing::RawZipBuilder().file("big.bin", data).encrypted_with("secret", cipher).bytes();
        testing::TempFolder temp;
        testing::write_bytes(temp / "good.zip", archive);
        {
            ScriptedUser user{{"secret"}, {}};
            Passwords passwords(user.prompt());
            ASSERT_EQ(extract_with(temp / "good.zip", temp / "good", passwords).failure, "");
            EXPECT_TRUE(testing::read_bytes(temp / "good" / "big.bin") == data);
        }
        std::string damaged = archive;
        damaged[damaged.size() / 2] ^= 0x01;
        testing::write_bytes(temp / "damaged.zip", damaged);
        ScriptedUser user{{"secret"}, {}};
        Passwords passwords(user.prompt());
        const Outcome run = extract_with(temp / "damaged.zip", temp / "damaged", passwords);
        if (cipher == Cipher::aes256) {
            EXPECT_THAT(run.failure, HasSubstr("authentication code does not match"));
        } else {
            // Nothing tells a damaged byte from a wrong password that
            // passed the check: asked again, then cancelled.
            EXPECT_EQ(run.kind, ExtractionError::Kind::password_not_given);
            ASSERT_EQ(user.asked.size(), 2u);
            EXPECT_TRUE(user.asked[1].maybe_damaged);
        }
        EXPECT_THAT(tree_of(temp / "damaged"), ElementsAre());
    }
}

TEST(Passwords, testing_an_archive_asks_too) {
    ScriptedUser user{{"wrong", "secret"}, {}};
    Passwords passwords(user.prompt());
    EXPECT_NO_THROW(test_archive(utf8_from_path(FIXTURES / "aes256.zip"), {}, {}, &passwords));
    EXPECT_EQ(user.asked.size(), 2u);
}

// A 7z whose names are encrypted is listed once the password is given.
TEST(Passwords, listing_asks_for_encrypted_names) {
    ScriptedUser user{{"wrong", "secret"}, {}};
    Passwords passwords(user.prompt());
    std::vector<std::string> names;
    list_archive(
        utf8_from_path(FIXTURES / "aes256_headers.7z"),
        [&](const Member& member) { names.push_back(member.name); }, {}, &passwords);
    EXPECT_THAT(names, ElementsAre("big.txt", "docs/hello.txt"));
    ASSERT_EQ(user.asked.size(), 2u);
    EXPECT_TRUE(user.asked[1].wrong);
    EXPECT_TRUE(user.asked[1].maybe_damaged);
}

// PKWARE's strong encryption (SecureZIP): no password opens it here, so
// none is asked; the member says why it cannot be read.
TEST(Passwords, pkware_strong_encryption_is_named_and_no_password_is_asked) {
    const std::string zip = testing::RawZipBuilder()
                                .file("plain.txt", "plain")
                                .file("secret.txt", "scrambled bytes")
                                .flagged(0x0041)  // encrypted, strong encryption
                                .bytes();
    testing::TempFolder temp;
    testing::write_bytes(temp / "strong.zip", zip);
    ScriptedUser user{{"secret"}, {}};
    Passwords passwords(user.prompt());
    const Outcome run = extract_with(temp / "strong.zip", temp / "out", passwords);
    EXPECT_EQ(run.failure,
              "Cannot extract 'secret.txt': it is encrypted with PKWARE's strong encryption, which "
              "this program cannot decrypt.");
    EXPECT_TRUE(user.asked.empty());
    EXPECT_EQ(testing::read_bytes(temp / "out" / "plain.txt"), "plain");
}

// A key that would take more rounds of hashing than 7-Zip itself reads
// (2^25 here, 2^63 at most) is refused before anything is asked: no
// password could be tried within a bounded time.
TEST(Passwords, a_seven_zip_key_beyond_two_to_the_twenty_four_rounds_is_refused_unasked) {
    ScriptedUser user{{"secret"}, {}};
    Passwords passwords(user.prompt());
    std::string failure;
    try {
        test_archive(utf8_from_path(FIXTURES / "key_rounds_2_25.7z"), {}, {}, &passwords);
    } catch (const ExtractionError& error) {
        failure = error.what();
    }
    EXPECT_EQ(failure,
              "The archive cannot be read: its key takes 2^25 rounds of hashing to make from the "
              "password, more than 7-Zip itself makes or reads (2^24).");
    EXPECT_TRUE(user.asked.empty());
}

// 7z's pack stream decrypts whole blocks of 16 bytes: reads of any size,
// which split blocks, give the same data.
TEST(Passwords, seven_zip_decrypts_across_reads_of_any_size) {
    for (const std::size_t block_size : {std::size_t{7}, std::size_t{1000}, std::size_t{65521}}) {
        SCOPED_TRACE(block_size);
        ScriptedUser user{{"secret"}, {}};
        Passwords passwords(user.prompt());
        LibarchiveSource::Opening opening;
        opening.formats = "7zip";
        opening.block_size = block_size;
        opening.passwords = &passwords;
        LibarchiveSource source(std::make_shared<RandomAccessFile>(
                                    std::vector<fs::path>{FIXTURES / "aes256_headers.7z"}),
                                opening);
        std::map<std::string, std::string> read;
        Member member;
        while (source.next(member)) {
            Piece piece;
            while (source.read(piece)) read[member.name].append(piece.data, piece.size);
        }
        EXPECT_EQ(read["big.txt"], big_text());
        EXPECT_EQ(read["docs/hello.txt"], HELLO);
    }
}

// RAR, libarchive's test archives made by RAR: RAR 4 keeps no password
// check value (a wrong password fails the data's CRC, which damage would do
// too), RAR 5 keeps one; names encrypted or not, solid or not. In the
// non-solid ones with names in clear, a.txt and c.txt are not encrypted,
// b.txt is under "password" and d.txt under "password2": the password that
// worked for b.txt is tried on d.txt first, and found wrong for it.
TEST(Passwords, rar_archives_of_each_kind) {
    const fs::path archives = OK_TEST_ARCHIVES;
    if (!fs::is_directory(archives)) GTEST_SKIP() << "no libarchive test archives at " << archives;
    struct Ask {
        bool wrong;
        bool maybe_damaged;
    };
    struct RarCase {
        const char* archive;
        std::vector<std::string> answers;
        std::vector<Ask> asked;
    };
    const RarCase cases[] = {
        {"test_read_format_rar4_encrypted.rar",
         {"wrong", "password", "password2"},
         {{false, false}, {true, true}, {true, true}}},
        {"test_read_format_rar5_encrypted.rar",
         {"wrong", "password", "password2"},
         {{false, false}, {true, false}, {true, false}}},
        {"test_read_format_rar4_encrypted_filenames.rar",
         {"wrong", "password"},
         {{false, false}, {true, true}}},
        {"test_read_format_rar5_encrypted_filenames.rar",
         {"wrong", "password"},
         {{false, false}, {true, false}}},
        {"test_read_format_rar4_solid_encrypted.rar",
         {"wrong", "password"},
         {{false, false}, {true, true}}},
        {"test_read_format_rar5_solid_encrypted_filenames.rar", {"password"}, {{false, false}}},
    };
    for (const RarCase& row : cases) {
        SCOPED_TRACE(row.archive);
        testing::TempFolder temp;
        ScriptedUser user{{row.answers.begin(), row.answers.end()}, {}};
        Passwords passwords(user.prompt());
        ASSERT_EQ(extract_with(archives / row.archive, temp / "out", passwords).failure, "");
        for (const char* name : {"a", "b", "c", "d"})
            EXPECT_EQ(testing::read_bytes(temp / "out" / (std::string(name) + ".txt")),
                      "This is from " + std::string(name) + ".txt");
        ASSERT_EQ(user.asked.size(), row.asked.size());
        for (std::size_t i = 0; i < row.asked.size(); ++i) {
            EXPECT_EQ(user.asked[i].wrong, row.asked[i].wrong) << i;
            EXPECT_EQ(user.asked[i].maybe_damaged, row.asked[i].maybe_damaged) << i;
        }
    }
}

// Cancel at a RAR's encrypted names: nothing is made.
TEST(Passwords, rar_cancel_at_encrypted_names_makes_nothing) {
    const fs::path archive =
        fs::path(OK_TEST_ARCHIVES) / "test_read_format_rar5_encrypted_filenames.rar";
    if (!fs::exists(archive)) GTEST_SKIP() << "no libarchive test archives";
    testing::TempFolder temp;
    ScriptedUser user{{"wrong"}, {}};
    Passwords passwords(user.prompt());
    const Outcome run = extract_with(archive, temp / "out", passwords);
    EXPECT_EQ(run.kind, ExtractionError::Kind::password_not_given);
    EXPECT_EQ(user.asked.size(), 2u);
    EXPECT_THAT(tree_of(temp / "out"), ElementsAre());
}

}  // namespace
}  // namespace ok

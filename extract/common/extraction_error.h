#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/words.h"

namespace ok {

// The one failure type of the extraction core. Its what() is the text the user
// reads, as it stands: front-ends show it without rewording.
class ExtractionError : public std::runtime_error {
  public:
    // What kind of failure, where a caller's texts differ (a split set).
    enum class Kind {
        other,
        cut_short,           // the archive ends before its data does
        password_not_given,  // the user gave no password: the archive is skipped
        wrong_password,      // a member's data failed its check under the password given
        disk_refuses,        // the disk takes nothing more (full, read-only): no member would go
    };

    // The failure of one member, kept apart from the sentence around it:
    // a list names the member with its reason, a test words it its way.
    struct AboutMember {
        enum class Wording { cannot_extract, refused, tested };
        std::string name;  // as the archive gives it
        std::string why;
        Wording wording = Wording::cannot_extract;
    };

    explicit ExtractionError(const std::string& message, Kind kind = Kind::other,
                             std::vector<std::string> failed_members = {})
        : std::runtime_error(message), _kind(kind), _failed_members(std::move(failed_members)) {}

    // "Cannot extract 'name': why" (or the refusal, or the test's words).
    explicit ExtractionError(AboutMember about, Kind kind = Kind::other);

    Kind kind() const { return _kind; }

    // A pass that went on past members that failed tells of them all: each
    // one's own text, in the archive's order (what() names the first few).
    // Empty for a failure of one thing.
    const std::vector<std::string>& failed_members() const { return _failed_members; }

    // The member the failure is about, for a failure of one member.
    const std::optional<AboutMember>& member() const { return _member; }

  private:
    Kind _kind;
    std::vector<std::string> _failed_members;
    std::optional<AboutMember> _member;
};

// The failure of one member: "Cannot extract 'name': why".
inline ExtractionError member_error(std::string_view name, std::string_view why,
                                    ExtractionError::Kind kind = ExtractionError::Kind::other) {
    return ExtractionError(ExtractionError::AboutMember{std::string(name), std::string(why)}, kind);
}

// The extraction ended because it was asked to (not a failure).
class ExtractionStopped : public std::exception {
  public:
    ExtractionStopped();
    const char* what() const noexcept override { return _text.c_str(); }

  private:
    std::string _text;
};

// A name from an archive as the user reads it in a message: in single
// quotes, with control characters shown escaped ("\n", "\x1B", "\u202E"),
// so that a name holding line breaks, terminal escapes or a right-to-left
// override cannot pass for something else in the message; a name of more
// than a few hundred characters by its start and its end, "…" between.
std::string shown_name(std::string_view name);

// The same without the quotes.
std::string escaped_name(std::string_view name);

// The file name of `path` (UTF-8), escaped as a name from an archive is:
// an archive's own name came from outside too.
std::string escaped_file_name(std::string_view path);

// A number of bytes as a user reads it: "512 bytes", "957 MiB", "1.0 TiB".
std::string shown_size(std::uint64_t bytes);

// The text of a failure that concerns one entry: "Cannot extract 'name': why".
std::string cannot_extract(std::string_view name, std::string_view why);

// The archive as a whole cannot be read: "The archive cannot be read: why",
// or, after the member `previous` was read, "The archive is damaged after
// 'previous': why".
ExtractionError archive_unreadable(const std::string& previous, std::string_view why,
                                   ExtractionError::Kind kind);

// The sentence every refusal of a member ends with.
std::string nothing_written_outside();

// The same failure as a test tells it, since a test extracts nothing:
// "Cannot extract 'name': why" becomes "Testing 'name' failed: why"; any
// other failure stays as it is.
ExtractionError as_test_failure(const ExtractionError& failure);

// A member's line in a list of the members that failed: "'name': why",
// a refusal without the sentence all refusals end with (said once, after
// the list); a failure not of one member by its own text.
std::string listed_failure(const ExtractionError& failure);

// Why a member whose checksum (or authentication code) does not match fails.
std::string damaged_data();
// Its English, for a table of reasons translated where they are read.
inline constexpr const char* DAMAGED_DATA =
    OK_MARKED("Extraction", "the data is damaged (its checksum does not match).");

// Why an encrypted member whose data fails its check fails, where its
// format cannot tell a wrong password from damage.
std::string wrong_password_or_damaged();

// A member whose data ends before its stated size: `have` of `stated` bytes.
ExtractionError cut_short(std::string_view name, std::uint64_t have, std::uint64_t stated);

// Why an archive that ends before its data does fails, when nothing more
// is known: as a member's reason, and as a sentence of its own.
std::string ends_early();
std::string archive_ends_early();
// The first one's English, as DAMAGED_DATA.
inline constexpr const char* ENDS_EARLY =
    OK_MARKED("Extraction", "the archive ends before its data does: the file is incomplete.");

}  // namespace ok

#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "common/extraction_error.h"
#include "common/secret.h"

namespace ok {

// Why the user is asked for a password.
struct PasswordRequest {
    std::filesystem::path archive;
    // The last password given was refused: its check value did not match,
    // or (`maybe_damaged`) the data did not pass its checksum with it, which
    // a damaged archive would do too.
    bool wrong = false;
    bool maybe_damaged = false;
};

// Asks the user; nullopt when they give none (Cancel, or nobody to ask).
using PasswordPrompt = std::function<std::optional<Secret>(const PasswordRequest&)>;

// The passwords of one run (one archive, or a queue of them): those that
// worked are tried first, silently, on the next encrypted members and the
// next archives; the user is asked only when none fits. Held in memory
// only and wiped when the run ends.
class Passwords {
  public:
    explicit Passwords(PasswordPrompt prompt = {}) : _prompt(std::move(prompt)) {}

    // The passwords to try, the last that worked first.
    std::vector<Secret> known() const;
    std::optional<Secret> ask(const PasswordRequest& request) const;
    void worked(const Secret& password);
    // One that let a member through its check but failed its data.
    void failed(const Secret& password);

  private:
    PasswordPrompt _prompt;
    mutable std::mutex _mutex;
    std::vector<Secret> _known;
};

// The passwords tried on one archive by a reader that learns whether one is
// right only by using it (the archive holds no check value, or the library
// checks it itself): the run's known ones first, silently, then the user's;
// one that failed on this archive is not tried on it again.
class PasswordAttempts {
  public:
    PasswordAttempts(Passwords* passwords, std::filesystem::path archive);

    // The next password to try, valid until the next call; nullptr when
    // there is none: the user gave none (not_given()), or there is no one
    // to ask.
    const char* next();
    // The password in use failed: by its check value, or (`data`) by what
    // it decrypted to, which damage would do too.
    void refuse(bool data);
    // The password in use decrypted a member whole, or the headers.
    void worked();
    // A new opening of the archive holds no password yet.
    void forget_current() { _current.reset(); }
    bool has_current() const { return _current.has_value(); }
    bool not_given() const { return _not_given; }

  private:
    Passwords* _passwords;
    PasswordRequest _question;  // what the user is told when asked next
    std::optional<Secret> _current;
    bool _current_by_user = false;  // (else one of the run's, tried silently)
    std::vector<Secret> _refused;
    bool _not_given = false;
};

// The failure of an archive that needs a password none was given for: the
// archive is skipped.
ExtractionError password_not_given();

}  // namespace ok

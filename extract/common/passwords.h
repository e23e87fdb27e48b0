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

// The failure of an archive that needs a password none was given for: the
// archive is skipped.
ExtractionError password_not_given();

}  // namespace ok

/*
 * Keeps the passwords that worked in a list guarded by a mutex, and takes one archive through them
 * before the user is asked. A reader calls next() for a candidate, then refuse() to rule it out
 * for this archive or worked() to move it to the front of the shared list.
 */
#include "common/passwords.h"
#include "common/words.h"

#include <algorithm>
#include <utility>

namespace ok {

std::vector<Secret> Passwords::known() const {
    const std::lock_guard lock(_mutex);
    return _known;
}

std::optional<Secret> Passwords::ask(const PasswordRequest& request) const {
    // The prompt runs without the lock, so other threads can use the list meanwhile.
    if (!_prompt) return std::nullopt;
    return _prompt(request);
}

void Passwords::worked(const Secret& password) {
    const std::lock_guard lock(_mutex);
    const auto found = std::find(_known.begin(), _known.end(), password);
    if (found != _known.end()) _known.erase(found);
    _known.insert(_known.begin(), password);
}

void Passwords::failed(const Secret& password) {
    const std::lock_guard lock(_mutex);
    std::erase(_known, password);
}

PasswordAttempts::PasswordAttempts(Passwords* passwords, std::filesystem::path archive)
    : _passwords(passwords) {
    _question.archive = std::move(archive);
}

const char* PasswordAttempts::next() {
    if (_passwords == nullptr) return nullptr;
    // The list is fetched anew on each call, so a password found by another thread is tried too.
    // The pointer returned is into _current, since this copy dies on return.
    for (const Secret& known : _passwords->known()) {
        if (std::find(_refused.begin(), _refused.end(), known) != _refused.end()) continue;
        _current = known;
        _current_by_user = false;
        return _current->bytes().c_str();
    }
    _current = _passwords->ask(_question);
    _current_by_user = true;
    if (!_current) {
        _not_given = true;
        return nullptr;
    }
    return _current->bytes().c_str();
}

void PasswordAttempts::refuse(bool data) {
    if (!_current) return;
    // A known password refused was tried silently, so the question stays as it was.
    if (_current_by_user) {
        _question.wrong = true;
        _question.maybe_damaged = data;
    }
    _refused.push_back(*_current);
    _current.reset();
}

void PasswordAttempts::worked() {
    if (!_current) return;
    _passwords->worked(*_current);
    // (A member of another password is asked for afresh.)
    _question.wrong = _question.maybe_damaged = false;
}

ExtractionError password_not_given() {
    return ExtractionError(
        OK_WORDS("Extraction", "The archive is password-protected, and no password was given."),
        ExtractionError::Kind::password_not_given);
}

}  // namespace ok

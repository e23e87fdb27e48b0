#include "common/passwords.h"

#include <algorithm>

namespace ok {

std::vector<Secret> Passwords::known() const {
    const std::lock_guard lock(_mutex);
    return _known;
}

std::optional<Secret> Passwords::ask(const PasswordRequest& request) const {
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

ExtractionError password_not_given() {
    return ExtractionError("The archive is password-protected, and no password was given.",
                           ExtractionError::Kind::password_not_given);
}

}  // namespace ok

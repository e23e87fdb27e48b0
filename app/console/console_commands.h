#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ok {

class Passwords;

// The exit statuses of the console operations.
inline constexpr int STATUS_WHOLE = 0;
inline constexpr int STATUS_MISSING = 1;  // an archive named is not a file
inline constexpr int STATUS_USAGE = 2;
// An archive is damaged, unreadable or of no known format; extracting, an
// archive failed or was stopped.
inline constexpr int STATUS_DAMAGED = 3;

// --test: every member of each archive decoded and checked, nothing
// written; a line for each, "OK  name", or "FAILED  name: why" (the member
// and what is wrong with it). `is_file` tells whether a path names a file.
// Encrypted members are decrypted with `passwords`, asked for as needed.
int test_archives(const std::vector<std::string>& archives, std::ostream& out,
                  const std::function<bool(const std::string&)>& is_file,
                  Passwords* passwords = nullptr);

// --list: one member a line, "SIZE<TAB>YYYY-MM-DD HH:MM<TAB>NAME" (a folder
// ending in "/", a link as "NAME -> TARGET", control characters escaped as
// in the messages, the time in local time, empty when the archive keeps
// none), then a line with the total size and the number of members.
// Failures go to `err`. An archive whose names are encrypted asks
// `passwords` first.
int list_members(const std::string& archive, std::ostream& out, std::ostream& err,
                 const std::function<bool(const std::string&)>& is_file,
                 Passwords* passwords = nullptr);

}  // namespace ok

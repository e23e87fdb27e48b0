#pragma once

#include <istream>
#include <ostream>

#include "common/passwords.h"

namespace ok {

// Asks for a password on the console, for --test and --list: at a terminal
// the typing is not shown; otherwise one line is read from `in` (a script
// piping the password in). Every question goes to `err`, naming the
// archive. End of input: no password given.
PasswordPrompt console_password_prompt(std::istream& in, std::ostream& err);

}  // namespace ok

#pragma once

#include <string>

namespace ok::shell {

// The full path of the program `name` (".exe" added on Windows) in the
// folder of the running executable, in UTF-8.
std::string program_beside_running_executable(const std::string& name);

}  // namespace ok::shell

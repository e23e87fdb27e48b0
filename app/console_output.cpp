#include "console_output.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#endif

namespace ok {

void reach_the_console() {
#ifdef _WIN32
    // Output sent to a file or a pipe came with the program's handles.
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
    SetConsoleOutputCP(CP_UTF8);
#endif
}

}  // namespace ok

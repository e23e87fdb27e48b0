#include "console_output.h"

#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <cstdio>
#else
#include <unistd.h>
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

void keep_standard_descriptors_taken() {
#ifdef _WIN32
    // A windowed program starts with no standard input unless it was given
    // one; its output is settled by reach_the_console().
    // (Opened while descriptor 0 is free, the null device takes it; when
    // the C runtime holds 0 already, no file opened later can get it.)
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE) {
        const int null = _open("NUL", _O_RDONLY | _O_BINARY);
        if (null > 0) _close(null);
    }
#else
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1) continue;
        const int null = open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (null > descriptor) {
            dup2(null, descriptor);
            close(null);
        }
    }
#endif
}

}  // namespace ok

#include "writing/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace ok {

int open_new_file(const std::filesystem::path& path, unsigned permissions) {
#ifdef _WIN32
    const int mode = (permissions & 0200u) ? (_S_IREAD | _S_IWRITE) : _S_IREAD;
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, mode);
#else
    // O_NOFOLLOW: a dangling link in its place counts as something there,
    // never as a way elsewhere.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  static_cast<mode_t>(permissions));
#endif
}

int close_file(int descriptor) {
#ifdef _WIN32
    return _close(descriptor);
#else
    return ::close(descriptor);
#endif
}

unsigned long current_process_id() {
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(::getpid());
#endif
}

}  // namespace ok

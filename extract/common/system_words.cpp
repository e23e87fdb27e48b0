/*
 * Turns an errno value or an error code into a fixed phrase for the user. An errno value goes
 * straight to the switch; an error code is first brought to an errno value, by the table below for
 * Windows' system category, otherwise by the standard library's own mapping. Both ways end in the
 * same switch, so a cause reads the same whichever way it was reported.
 */
#include "common/system_words.h"

#include "common/words.h"

#include <cerrno>
#include <new>

#ifdef _WIN32
#include <winerror.h>
#endif

namespace ok {

std::string system_words(int error_number) {
    switch (error_number) {
        case ENOSPC:
            return OK_WORDS("Disk", "the disk is full.");
#ifdef EDQUOT
        // Not every platform defines EDQUOT, hence the guard.
        case EDQUOT:
            return OK_WORDS("Disk", "the disk space allowed to you is used up.");
#endif
        case EACCES:
        case EPERM:
            return OK_WORDS("Disk", "you have no permission to write there.");
        case EROFS:
            return OK_WORDS("Disk", "the disk can only be read.");
        case ENAMETOOLONG:
            return OK_WORDS("Disk", "the name is too long for this disk.");
        case EIO:
            return OK_WORDS("Disk", "the disk reported a fault.");
        case EISDIR:
            return OK_WORDS("Disk", "a folder of that name is in the way.");
        case EEXIST:
            return OK_WORDS("Disk", "something of that name is in the way.");
        case ENOTDIR:
            return OK_WORDS("Disk", "a file stands where a folder on its way should be.");
        // Two causes are named because Windows can report a path over its length limit as not
        // found.
        case ENOENT:
            return OK_WORDS(
                "Disk", "a folder on its way is missing, or the name is too long for this disk.");
        case EINVAL:
            return OK_WORDS("Disk", "the name is not one this disk takes.");
        case ELOOP:
            return OK_WORDS("Disk", "a link on its way leads round in a circle.");
        case EMLINK:
            return OK_WORDS("Disk", "the disk takes no more names for that file.");
        case EFBIG:
            return OK_WORDS("Disk", "the file is too large for this disk.");
        case EBUSY:
        case ETXTBSY:
            return OK_WORDS("Disk", "it is in use.");
        case EMFILE:
        case ENFILE:
            return OK_WORDS("Disk", "too many files are open.");
        case ENOMEM:
            return OK_WORDS("Disk", "there is not enough memory.");
        case EXDEV:
            return OK_WORDS("Disk", "it cannot be moved across disks.");
        // Also reached by 0, which the error code overload passes when it finds no errno value
        // that fits.
        default:
            return OK_WORDS("Disk", "the system refused it.");
    }
}

#ifdef _WIN32
namespace {

// A Windows error code as the errno value of the same meaning; 0 for none.
// (MinGW's libstdc++ 12 takes a Windows code's number for an errno value:
// ERROR_ACCESS_DENIED, 5, became EIO.)
int errno_of_windows_code(int code) {
    switch (code) {
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
        case ERROR_CANNOT_MAKE:
            return EACCES;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
        case ERROR_BUSY:
            return EBUSY;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
#ifdef EDQUOT
        // Where EDQUOT is not defined, this code falls to the default and gets the general words.
        case ERROR_DISK_QUOTA_EXCEEDED:
            return EDQUOT;
#endif
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        // Windows means an invalid folder name by this one, so it is EINVAL rather than ENOTDIR.
        case ERROR_DIRECTORY:
        case ERROR_INVALID_PARAMETER:
            return EINVAL;
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
        // The switch above has no case for ENOTEMPTY; as EEXIST, a folder that is not empty reads
        // as something in the way.
        case ERROR_DIR_NOT_EMPTY:
            return EEXIST;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        case ERROR_TOO_MANY_OPEN_FILES:
            return EMFILE;
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
            return EIO;
        case ERROR_NOT_SAME_DEVICE:
            return EXDEV;
        case ERROR_CANT_RESOLVE_FILENAME:
            return ELOOP;
        default:
            return 0;
    }
}

}  // namespace
#endif

std::string system_words(const std::error_code& error) {
#ifdef _WIN32
    // These codes must be caught before the library's mapping below. ERROR_SHARING_VIOLATION, 32,
    // becomes EBUSY here and reads "it is in use."
    if (error.category() == std::system_category())
        return system_words(errno_of_windows_code(error.value()));
#endif
    const std::error_condition meaning = error.default_error_condition();
    // A number from another category is not an errno value and could hit an unrelated case, so it
    // gets the general words.
    if (meaning.category() == std::generic_category()) return system_words(meaning.value());
    return system_words(0);
}

}  // namespace ok

#include "common/system_words.h"

#include <cerrno>
#include <new>

namespace ok {

std::string system_words(int error_number) {
    switch (error_number) {
        case ENOSPC:
            return "the disk is full.";
#ifdef EDQUOT
        case EDQUOT:
            return "the disk space allowed to you is used up.";
#endif
        case EACCES:
        case EPERM:
            return "you have no permission to write there.";
        case EROFS:
            return "the disk can only be read.";
        case ENAMETOOLONG:
            return "the name is too long for this disk.";
        case EIO:
            return "the disk reported a fault.";
        case EISDIR:
            return "a folder of that name is in the way.";
        case EEXIST:
            return "something of that name is in the way.";
        case ENOTDIR:
            return "a file stands where a folder on its way should be.";
        case ENOENT:
            return "a folder on its way is missing, or the name is too long for this disk.";
        case EINVAL:
            return "the name is not one this disk takes.";
        case ELOOP:
            return "a link on its way leads round in a circle.";
        case EMLINK:
            return "the disk takes no more names for that file.";
        case EFBIG:
            return "the file is too large for this disk.";
        case EBUSY:
        case ETXTBSY:
            return "it is in use.";
        case EMFILE:
        case ENFILE:
            return "too many files are open.";
        case ENOMEM:
            return "there is not enough memory.";
        case EXDEV:
            return "it cannot be moved across disks.";
        default:
            return "the system refused it.";
    }
}

std::string system_words(const std::error_code& error) {
    const std::error_condition meaning = error.default_error_condition();
    if (meaning.category() == std::generic_category()) return system_words(meaning.value());
    return system_words(0);
}

}  // namespace ok

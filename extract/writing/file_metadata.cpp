/*
 * Masks stored mode bits and adds owner access: 0444 becomes 0644.
 */
#include "writing/file_metadata.h"

namespace ok {

unsigned extracted_file_permissions(unsigned stored) {
    const unsigned bits = stored & 0777u;
    return (bits == 0 ? 0666u : bits) | 0600u;
}

}  // namespace ok

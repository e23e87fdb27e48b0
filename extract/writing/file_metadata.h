#pragma once

namespace ok {

// The stored rwx bits, but always readable and writable by the user who
// extracted the file (a read-only file could not be replaced by the next
// run); 0666 when nothing was stored. Never set-id bits.
unsigned extracted_file_permissions(unsigned stored);

}  // namespace ok

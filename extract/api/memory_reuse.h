#pragma once

namespace ok {

// Buffers of up to a few MiB pass from thread to thread all through an
// extraction. The C library would give each one back to the system as it
// is freed and fault the next one in afresh, a page at a time, which costs
// as much as the reading itself on a large stored archive; this keeps what
// is freed for reuse instead. For the process's start, before its threads.
void keep_freed_memory_for_reuse();

}  // namespace ok

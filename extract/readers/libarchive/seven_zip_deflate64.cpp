/*
 * Adapts Deflate64Steps to the table of C functions through which libarchive's 7z reader decodes
 * Deflate64, with the decoder passed between them as an untyped pointer.
 */
#include "readers/libarchive/seven_zip_deflate64.h"

#include <archive.h>

#include <mutex>
#include <new>
#include <system_error>

#include "codecs/deflate64_steps.h"

namespace ok {
namespace {

// (No exception may cross libarchive's C.)
void* create() {
    try {
        return new Deflate64Steps();
    } catch (const std::bad_alloc&) {
        return nullptr;
    } catch (const std::system_error&) {  // no thread could be started
        // Starting a thread can fail with this exception, so it too becomes a null pointer instead
        // of unwinding through C frames.
        return nullptr;
    }
}

int step(void* decoder, const void* in, size_t in_size, size_t* in_used, void* out, size_t out_size,
         size_t* out_made) {
    switch (static_cast<Deflate64Steps*>(decoder)->step(
        static_cast<const unsigned char*>(in), in_size, in_used, static_cast<unsigned char*>(out),
        out_size, out_made)) {
        case Deflate64Steps::Status::going_on:
            return 0;
        case Deflate64Steps::Status::ended:
            return 1;
        case Deflate64Steps::Status::damaged:
            break;
    }
    return -1;
}

void destroy(void* decoder) { delete static_cast<Deflate64Steps*>(decoder); }

// Handed over by address, so it has static storage and outlives every archive handle.
constexpr archive_7zip_deflate64_hooks HOOKS{&create, &step, &destroy};

}  // namespace

void give_libarchive_deflate64() {
    // Concurrent first callers wait here until the hooks are set; later calls do nothing.
    static std::once_flag given;
    std::call_once(given, [] { archive_read_7zip_set_deflate64_hooks(&HOOKS); });
}

}  // namespace ok

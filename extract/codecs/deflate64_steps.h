#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

namespace ok {

// Deflate64 decoded in steps, for a caller that hands over input and takes
// output one buffer at a time, as libarchive's 7z reader does with its
// coders: our decoder (deflate64.h), which pulls its input and pushes its
// output, runs on a thread of its own that waits on each step.
class Deflate64Steps {
  public:
    enum class Status { going_on, ended, damaged };

    Deflate64Steps();
    // Stops the decoder wherever it is waiting.
    ~Deflate64Steps();
    Deflate64Steps(const Deflate64Steps&) = delete;
    Deflate64Steps& operator=(const Deflate64Steps&) = delete;

    // Takes what the decoder wants of `in` (`*in_used` bytes) and fills up
    // to `out_size` bytes of `out` (`*out_made`). Returns once the output
    // is full, the input is used up while the decoder wants more, or the
    // stream has ended. No input while the decoder wants some ends the
    // stream there (damaged, unless it was complete).
    Status step(const unsigned char* in, std::size_t in_size, std::size_t* in_used,
                unsigned char* out, std::size_t out_size, std::size_t* out_made);

  private:
    void _decode();
    std::size_t _read(unsigned char* buffer, std::size_t size);
    bool _write(const unsigned char* data, std::size_t size);

    std::mutex _mutex;
    std::condition_variable _changed;
    // The current step's buffers: input not yet taken, room not yet filled.
    const unsigned char* _in = nullptr;
    std::size_t _in_left = 0;
    unsigned char* _out = nullptr;
    std::size_t _out_left = 0;
    bool _wants_input = false;  // the decoder waits for input
    bool _input_ended = false;  // no more will come
    bool _abandoned = false;    // the object is going: stop
    bool _finished = false;     // the decoder returned
    bool _whole = false;        // … at the end of a whole stream
    std::thread _decoder;       // last: it uses all of the above
};

}  // namespace ok

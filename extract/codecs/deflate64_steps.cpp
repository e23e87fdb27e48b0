/*
 * Turns a decoder that pulls input and pushes output into one that is called step by step. The
 * decoder runs on its own thread; step lends it the caller's buffers, wakes it and sleeps until it
 * needs something or has finished. One mutex guards all shared state, and one condition variable
 * serves both directions, so each waiter checks its condition again after waking.
 */
#include "codecs/deflate64_steps.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "codecs/deflate64.h"

namespace ok {

Deflate64Steps::Deflate64Steps() : _decoder([this] { _decode(); }) {}

Deflate64Steps::~Deflate64Steps() {
    {
        const std::lock_guard lock(_mutex);
        // _read now returns 0 and _write false, so the decoder returns and the join can complete.
        _abandoned = true;
    }
    _changed.notify_all();
    _decoder.join();
}

void Deflate64Steps::_decode() {
    bool whole = false;
    try {
        whole = inflate_deflate64(
            [this](unsigned char* buffer, std::size_t size) { return _read(buffer, size); },
            [this](const unsigned char* data, std::size_t size) { return _write(data, size); });
    } catch (const std::exception&) {
        // (no memory for its tables: the member fails as damaged would)
    }
    {
        const std::lock_guard lock(_mutex);
        _finished = true;
        _whole = whole;
    }
    _changed.notify_all();
}

std::size_t Deflate64Steps::_read(unsigned char* buffer, std::size_t size) {
    std::unique_lock lock(_mutex);
    for (;;) {
        if (_abandoned) return 0;
        if (_in_left > 0) {
            const std::size_t taken = std::min(size, _in_left);
            std::memcpy(buffer, _in, taken);
            _in += taken;
            _in_left -= taken;
            return taken;
        }
        if (_input_ended) return 0;
        // Tells step that the input is really used up and the decoder is back for more, not still
        // working on the last bytes.
        _wants_input = true;
        _changed.notify_all();
        _changed.wait(lock);
        _wants_input = false;
    }
}

bool Deflate64Steps::_write(const unsigned char* data, std::size_t size) {
    std::unique_lock lock(_mutex);
    while (size > 0) {
        if (_abandoned) return false;
        if (_out_left == 0) {
            _changed.wait(lock);
            continue;
        }
        const std::size_t given = std::min(size, _out_left);
        std::memcpy(_out, data, given);
        _out += given;
        _out_left -= given;
        data += given;
        size -= given;
        if (_out_left == 0) _changed.notify_all();
    }
    return true;
}

Deflate64Steps::Status Deflate64Steps::step(const unsigned char* in, std::size_t in_size,
                                            std::size_t* in_used, unsigned char* out,
                                            std::size_t out_size, std::size_t* out_made) {
    std::unique_lock lock(_mutex);
    _in = in;
    _in_left = in_size;
    _out = out;
    _out_left = out_size;
    // An empty input counts as the end of the input, and the flag stays set for later steps.
    if (in_size == 0) _input_ended = true;
    _changed.notify_all();
    _changed.wait(lock, [this] {
        return _finished || _out_left == 0 || (_wants_input && _in_left == 0 && !_input_ended);
    });
    *in_used = in_size - _in_left;
    *out_made = out_size - _out_left;
    // The buffers are the caller's again after return; with both sizes at 0 the decoder waits and
    // does not touch them.
    _in = nullptr;
    _in_left = 0;
    _out = nullptr;
    _out_left = 0;
    if (!_finished) return Status::going_on;
    return _whole ? Status::ended : Status::damaged;
}

}  // namespace ok

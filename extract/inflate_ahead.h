#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zip_directory.h"

namespace ok {

class RandomAccessFile;

// Where a member's data starts, from its local header. Throws
// ExtractionError naming the member when the header is missing or damaged.
std::uint64_t zip_data_offset(const RandomAccessFile& file, const ZipMember& member);

// Decompresses ZIP members on a second thread, in stored order, ahead of
// the thread that writes them, so both cores work. Members above
// STREAM_THRESHOLD are left to the writer to stream; the bytes held ahead
// stay within a budget, so memory is bounded whatever the members' sizes.
class InflateAhead {
public:
    static constexpr std::uint64_t STREAM_THRESHOLD = 4ull << 20;
    static constexpr std::uint64_t BUDGET = 64ull << 20;

    struct Result {
        bool streamed = false;    // too large: the writer streams it itself
        std::vector<char> data;   // the member's bytes, checked against its CRC-32
        std::string failure;      // the text of the failure, when there was one
    };

    InflateAhead(const RandomAccessFile& file, const std::vector<ZipMember>& members);
    ~InflateAhead();
    InflateAhead(const InflateAhead&) = delete;
    InflateAhead& operator=(const InflateAhead&) = delete;

    // Waits for member `index`; members must be taken in order.
    Result take(std::size_t index);

private:
    void _run();
    Result _inflate(void* decompressor, const ZipMember& member);

    const RandomAccessFile& _file;
    const std::vector<ZipMember>& _members;
    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<Result> _ready;     // results of members _taken, _taken + 1, ...
    std::size_t _taken = 0;
    std::uint64_t _held_bytes = 0;
    bool _stop = false;
    std::thread _thread;
};

}  // namespace ok

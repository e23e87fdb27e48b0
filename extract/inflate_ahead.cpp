/*
 * Inflates a ZIP's members on a thread of its own, ahead of the caller that writes them out. The
 * worker goes through the members in order and queues one Result for each; take hands them over in
 * the same order. _lock guards the queue, its counters and the stop flag, and _changed wakes both
 * sides: the caller when a result arrives, the worker when room is made or it must stop. The
 * worker ends after the first failure, so nothing may be taken after a failed result.
 */
#include "inflate_ahead.h"

#include <libdeflate.h>

#include "extraction_error.h"
#include "random_access_file.h"

namespace ok {
namespace {

constexpr std::uint32_t LOCAL_SIGNATURE = 0x04034b50;
constexpr std::size_t LOCAL_RECORD = 30;

std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::string cannot(const ZipMember& member, const std::string& why) {
    return "Cannot extract '" + member.name + "': " + why;
}

}  // namespace

std::uint64_t zip_data_offset(const RandomAccessFile& file, const ZipMember& member) {
    unsigned char header[LOCAL_RECORD];
    if (!file.read_at(member.local_header_offset, header, sizeof header))
        throw ExtractionError(cannot(member, "the archive is cut short."));
    // The fields are little-endian. The top byte is widened to unsigned before its shift, since
    // shifting it as an int could reach the sign bit.
    const std::uint32_t signature = static_cast<std::uint32_t>(header[0] | (header[1] << 8) | (header[2] << 16)) |
                                    (static_cast<std::uint32_t>(header[3]) << 24);
    if (signature != LOCAL_SIGNATURE) throw ExtractionError(cannot(member, "its local header is damaged."));
    // The name and extra field lengths come from the local header, as its extra field may differ
    // from the directory's. A header at 100 with a name of 8 bytes and an extra field of 4 puts
    // the data at 142.
    return member.local_header_offset + LOCAL_RECORD + u16(header + 26) + u16(header + 28);
}

InflateAhead::InflateAhead(const RandomAccessFile& file, const std::vector<ZipMember>& members)
    : _file(file), _members(members), _thread([this] { _run(); }) {}

InflateAhead::~InflateAhead() {
    {
        const std::lock_guard<std::mutex> hold(_lock);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep. The lock is let go before join, as the worker needs it to finish.
        _stop = true;
    }
    _changed.notify_all();
    _thread.join();
}

InflateAhead::Result InflateAhead::take(std::size_t index) {
    std::unique_lock<std::mutex> hold(_lock);
    // Results carry no index: the front one belongs to member _taken. Calls must therefore ask for
    // 0, 1, 2 and so on, skipping none.
    _changed.wait(hold, [&] { return _taken + _ready.size() > index; });
    Result result = std::move(_ready.front());
    _ready.pop_front();
    ++_taken;
    _held_bytes -= result.data.size();
    hold.unlock();
    _changed.notify_all();
    return result;
}

void InflateAhead::_run() {
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    for (std::size_t index = 0; index < _members.size(); ++index) {
        const ZipMember& member = _members[index];
        const std::uint64_t size = member.size <= STREAM_THRESHOLD ? member.size : 0;
        {
            // Hold back while the writer has enough in hand (but always one).
            std::unique_lock<std::mutex> hold(_lock);
            // Without the _ready.empty() test, a member larger than BUDGET would wait forever.
            // Streamed members count as 0, for their data is never held here.
            _changed.wait(hold, [&] { return _stop || _ready.empty() || _held_bytes + size <= BUDGET; });
            if (_stop) break;
        }
        Result result = decompressor == nullptr ? Result{false, {}, cannot(member, "out of memory.")}
                                                : _inflate(decompressor, member);
        // Read before the result is moved into the queue, which leaves its text unspecified.
        const bool failed = !result.failure.empty();
        {
            const std::lock_guard<std::mutex> hold(_lock);
            _held_bytes += result.data.size();
            _ready.push_back(std::move(result));
        }
        _changed.notify_all();
        if (failed) break;  // the writer stops at this member
    }
    libdeflate_free_decompressor(decompressor);
}

InflateAhead::Result InflateAhead::_inflate(void* decompressor, const ZipMember& member) {
    Result result;
    // A folder still yields an empty result, which keeps the queue in step with the member list.
    if (member.folder) return result;
    if (member.size > STREAM_THRESHOLD) {
        result.streamed = true;
        return result;
    }
    try {
        const std::uint64_t offset = zip_data_offset(_file, member);
        // Sizes come from the directory; the file must really hold the bytes
        // before any memory is given to them.
        if (offset > _file.size() || member.compressed_size > _file.size() - offset) {
            // Comparing with the space left after `offset` avoids a sum that could wrap around for
            // a huge size.
            result.failure = cannot(member, "the archive is cut short.");
            return result;
        }
        std::vector<char> packed(static_cast<std::size_t>(member.compressed_size));
        if (!_file.read_at(offset, packed.data(), packed.size())) {
            result.failure = cannot(member, "the archive is cut short.");
            return result;
        }
        if (member.method == 0) {
            result.data = std::move(packed);
        } else {
            result.data.resize(static_cast<std::size_t>(member.size));
            // With no pointer for the actual size, libdeflate succeeds only if the output fills
            // the buffer exactly, so a wrong member.size fails too.
            const libdeflate_result status = libdeflate_deflate_decompress(
                static_cast<libdeflate_decompressor*>(decompressor), packed.data(), packed.size(), result.data.data(),
                result.data.size(), nullptr);
            if (status != LIBDEFLATE_SUCCESS) {
                result.data.clear();
                result.failure = cannot(member, "the compressed data is damaged.");
                return result;
            }
        }
        if (libdeflate_crc32(0, result.data.data(), result.data.size()) != member.crc32) {
            result.data.clear();
            result.failure = cannot(member, "the data is damaged (its checksum does not match).");
        }
    } catch (const ExtractionError& error) {
        // An exception leaving the thread would end the program, so the error travels to the
        // caller as text.
        result.data.clear();
        result.failure = error.what();
    }
    return result;
}

}  // namespace ok

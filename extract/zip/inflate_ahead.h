#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "zip/zip_directory.h"

namespace ok {

class RandomAccessFile;

// Decompresses ZIP members on a second thread, in stored order, ahead of
// the thread that writes them, so both cores work. Members up to
// WHOLE_LIMIT come whole, inflated by libdeflate and checked against their
// CRC-32; larger ones come in pieces (see PieceInflater), and Deflate64
// ones always (see deflate64.h), for the writer to check. The bytes held ahead stay within BUDGET, so memory is bounded
// whatever the members' sizes and number.
class InflateAhead {
public:
    static constexpr std::uint64_t WHOLE_LIMIT = 4ull << 20;
    static constexpr std::size_t PIECE = 256u << 10;
    static constexpr std::uint64_t BUDGET = 96ull << 20;
    // Pieces held ahead at most: empty members cost no bytes, but each one
    // held still costs its place in the queue.
    static constexpr std::size_t MOST_PIECES = 4096;
    static constexpr std::uint16_t DEFLATE64 = 9;

    struct Piece {
        std::vector<char> data;
        bool whole = true;       // the whole member, already checked
        bool last = true;        // the member's last piece
        std::string failure;     // the text of the failure, when there was one
    };

    // `stop` ends the work between pieces, as the object's end does.
    InflateAhead(const RandomAccessFile& file, const std::vector<ZipMember>& members, std::stop_token stop = {});
    ~InflateAhead();
    InflateAhead(const InflateAhead&) = delete;
    InflateAhead& operator=(const InflateAhead&) = delete;

    // The next piece, in stored order: a member's pieces up to its last,
    // then the next member's. Throws ExtractionStopped when asked to stop.
    Piece take();

private:
    void _run();
    // Hands a piece to the writer, waiting while the budget is spent; false
    // when the writer has gone.
    bool _give(Piece piece);
    Piece _inflate_whole(void* decompressor, const ZipMember& member);
    void _inflate_in_pieces(const ZipMember& member);
    void _inflate_deflate64(const ZipMember& member);

    const RandomAccessFile& _file;
    const std::vector<ZipMember>& _members;
    std::mutex _lock;
    std::condition_variable_any _changed;  // (wakes on a stop request too)
    std::deque<Piece> _ready;
    std::uint64_t _held_bytes = 0;
    bool _stop = false;
    std::stop_token _asked_to_stop;
    std::thread _thread;
};

}  // namespace ok

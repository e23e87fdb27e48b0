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

// Decompresses ZIP members on other threads ahead of the thread that writes
// them, so every core works: LANES threads take the members in turn (the
// first one members 0, LANES, 2×LANES …), and the writer takes them back in
// stored order. Members up to WHOLE_LIMIT come whole (see inflate_whole)
// and checked against their CRC-32; larger ones come in pieces (see
// PieceInflater), and Deflate64 ones always (see deflate64.h), for the writer
// to check. The bytes held ahead stay within BUDGET in all, so memory is
// bounded whatever the members' sizes and number.
class InflateAhead {
public:
    static constexpr std::uint64_t WHOLE_LIMIT = 4ull << 20;
    static constexpr std::size_t PIECE = 256u << 10;
    static constexpr std::uint64_t BUDGET = 8ull << 20;
    // Pieces held ahead at most: empty members cost no bytes, but each one
    // held still costs its place in the queue.
    static constexpr std::size_t MOST_PIECES = 512;
    static constexpr std::uint16_t DEFLATE64 = 9;
    // Two inflating threads keep a writer busy on two cores: inflating a
    // small member costs about twice what writing it does.
    static constexpr std::size_t LANES = 2;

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
    // One inflating thread and the pieces it has ready, in its members' order.
    struct Lane {
        std::mutex lock;
        std::condition_variable_any changed;  // (wakes on a stop request too)
        std::deque<Piece> ready;
        std::uint64_t held_bytes = 0;
        bool stop = false;
        std::thread thread;
    };

    void _run(Lane& lane, std::size_t first);
    // Hands a piece to the writer, waiting while the lane's share of the
    // budget is spent; false when the writer has gone.
    bool _give(Lane& lane, Piece piece);
    Piece _inflate_whole(const ZipMember& member);
    void _inflate_in_pieces(Lane& lane, const ZipMember& member);
    void _inflate_deflate64(Lane& lane, const ZipMember& member);

    const RandomAccessFile& _file;
    const std::vector<ZipMember>& _members;
    std::stop_token _asked_to_stop;
    Lane _lanes[LANES];
    std::size_t _taking = 0;  // the member the writer takes pieces of
};

}  // namespace ok

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "common/secret.h"
#include "pipe/pipe.h"
#include "pipe/spare_buffers.h"
#include "readers/files_ahead.h"
#include "readers/zip/zip_directory.h"

namespace ok {

class RandomAccessFile;

// Decompresses ZIP members on other threads ahead of the thread that writes
// them, so every core works: LANES threads claim the members in stored
// order, each the next one unclaimed as it is free, and the writer takes
// them back in that order. Members up to WHOLE_LIMIT come whole (see
// inflate_whole) and checked against their CRC-32; larger ones come in
// pieces (see PieceInflater), and Deflate64 ones always (see deflate64.h),
// for the writer to check. The bytes held ahead stay within BUDGET in all,
// so memory is bounded whatever the members' sizes and number.
//
// A large member claimed before its turn would keep its lane waiting for
// the writer, which is busy with an earlier one: where the destination
// gives files ahead (see files_ahead.h), the lane writes it into one
// until its turn comes, and hands that file on as the member's first
// piece. So two large members are inflated side by side.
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
        bool whole = true;  // the whole member, already checked
        bool last = true;   // the member's last piece
        // The member's first ahead_size bytes, written ahead (data is
        // empty then), and their CRC-32.
        std::unique_ptr<FileAhead> ahead;
        std::uint64_t ahead_size = 0;
        std::uint32_t ahead_crc = 0;
    };

    // Thrown (in order, as a member's first piece) for an encrypted member
    // none of the passwords given passes the check of: the writer asks for
    // one and starts again from that member.
    struct Locked : std::exception {};

    // From member `first` on. Encrypted members are decrypted with the
    // first of `passwords` (as bytes) that passes their check. `stop` ends
    // the work between pieces, as the object's end does. Large members
    // before their turn go into `files_ahead`, when given.
    InflateAhead(const RandomAccessFile& file, const ZipMembers& members, std::stop_token stop = {},
                 std::size_t first = 0, std::vector<Secret> passwords = {},
                 FilesAhead* files_ahead = nullptr);
    InflateAhead(const InflateAhead&) = delete;
    InflateAhead& operator=(const InflateAhead&) = delete;
    ~InflateAhead();

    // The next piece, in stored order: a member's pieces up to its last,
    // then the next member's. Throws ExtractionError for a member found
    // damaged (naming it), ExtractionStopped when asked to stop.
    Piece take();
    // A piece's data the writer is done with, for the pieces to come.
    void give_back(std::vector<char>&& data);

  private:
    using Lane = PipeThread<Piece>;

    // One inflating thread's work: the members it claims, one at a time.
    void _run(Pipe<Piece>& lane, std::size_t lane_number);
    // The next member unclaimed, for the lane `lane_number`; nullopt when
    // none is left.
    std::optional<std::size_t> _claim(std::size_t lane_number);
    Piece _inflate_whole(const ZipMember& member);
    // Both hand their pieces on as they come; false when the writer has
    // gone. The member is the `index`th.
    bool _inflate_in_pieces(Pipe<Piece>& lane, const ZipMember& member, std::size_t index);
    bool _inflate_deflate64(Pipe<Piece>& lane, const ZipMember& member);
    // Whether the lanes are to end: asked to stop, or the writer gone.
    bool _ending() const { return _leaving || _stop.stop_requested(); }
    class PackedReader;

    const RandomAccessFile& _file;
    const ZipMembers& _members;
    const std::vector<Secret> _passwords;
    const std::stop_token _stop;
    FilesAhead* const _files_ahead;
    std::atomic<std::size_t> _taking;  // the member the writer takes pieces of
    std::atomic<bool> _leaving{false};
    // The claims: which lane holds each member from the writer's on, up
    // to the last claimed (as many as the lanes hold ahead, at most).
    std::mutex _claims_lock;
    std::condition_variable _claimed;
    std::size_t _next_claim;
    std::size_t _lanes_running = LANES;
    std::deque<std::uint8_t> _lane_of;
    SpareBuffers<std::vector<char>> _spares{2 * LANES, 4 * PIECE};
    // Last, so that they end first: their threads read all of the above.
    std::unique_ptr<Lane> _lanes[LANES];
};

}  // namespace ok

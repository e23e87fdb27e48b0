#include "loop/extraction_loop.h"

#include <algorithm>

#include "common/extraction_error.h"
#include "common/stop_check.h"
#include "common/words.h"

namespace ok {
namespace {

// Copied inside the kernel in steps of this, so that a stop is heard
// between them.
constexpr std::uint64_t DIRECT_COPY_STEP = 32u << 20;
// Below this, a member is not worth the calls of a copy inside the kernel.
constexpr std::uint64_t DIRECT_COPY_FROM = 1u << 20;
// Within a member, progress is told again after this much of its data (a
// small member is told once, at its start: telling each piece would cost
// more than writing it).
constexpr std::uint64_t REPORTED_EVERY = 1u << 20;
// A reader that gives nothing over and over would never end.
constexpr int MOST_EMPTY_PIECES = 1000;

// Hands the current file's data from `source` to `sink`; returns where the
// data ends in the member.
std::uint64_t copy_data(MemberSource& source, MemberSink& sink, const Member& member,
                        const std::function<void(std::uint64_t)>& moved,
                        const std::stop_token& stop) {
    std::uint64_t end = 0;
    if (sink.dropped_member()) return member.size.value_or(0);
    if (member.size && *member.size >= DIRECT_COPY_FROM) {
        const auto copy = [&](int descriptor, std::uint64_t offset, std::uint64_t size) {
            return sink.copy_from(descriptor, offset, size);
        };
        while (end < *member.size) {
            stop_if_asked(stop);
            const std::uint64_t step = std::min(*member.size - end, DIRECT_COPY_STEP);
            const std::uint64_t copied = source.copy_directly(copy, step);
            end += copied;
            if (copied > 0) moved(end);
            if (copied < step) break;  // no copy inside the kernel here, or the end: read the rest
        }
    }
    Piece piece;
    int empty_pieces = 0;
    while (source.read(piece)) {
        if (piece.size == 0) {
            if (++empty_pieces > MOST_EMPTY_PIECES)
                throw member_error(member.name, OK_WORDS("Extraction", "the archive is damaged."));
            continue;
        }
        empty_pieces = 0;
        end = std::max(end, piece.offset + piece.size);
        sink.data(piece);
        moved(end);
        stop_if_asked(stop);
        // (What the sink refused is passed over: next() skips the rest.)
        if (sink.dropped_member()) return member.size.value_or(end);
    }
    // A sparse file that ends in a hole: the archive says where it ends.
    if (member.size && piece.offset == *member.size) end = std::max(end, *member.size);
    return end;
}

}  // namespace

namespace {

// Hands the pass's failure to the sink, which takes back the member in
// hand; members that failed before it are told with it.
[[noreturn]] void fail_telling_all(MemberSink& sink, std::exception_ptr failure,
                                   std::uint64_t members) {
    try {
        sink.fail(failure);
    } catch (const ExtractionError& last) {
        // (The user who gave no password skipped the archive, knowingly.)
        if (sink.failures().empty() || last.kind() == ExtractionError::Kind::password_not_given)
            throw;
        sink.failures().add(members > 0 ? members - 1 : 0, last);
        throw sink.failures().told(members);
    }
    std::rethrow_exception(failure);  // (fail() never returns)
}

// Whether the pass may go on past a member that failed with `failure`:
// not for a stop, a password the user would not give, or an archive that
// ends early, which no later member survives.
bool member_alone_failed(const ExtractionError& failure, const std::stop_token& stop) {
    if (stop.stop_requested()) return false;
    switch (failure.kind()) {
        case ExtractionError::Kind::password_not_given:
        case ExtractionError::Kind::cut_short:
        case ExtractionError::Kind::disk_refuses:
            return false;
        case ExtractionError::Kind::other:
        case ExtractionError::Kind::wrong_password:
            return true;
    }
    return false;
}

// Hands the member's data to the sink; a password that passed the
// member's check but not its data is asked for again, nothing of the data
// staying.
void hand_data(MemberSource& source, MemberSink& sink, const Member& member,
               const std::function<void(std::uint64_t)>& moved, const std::stop_token& stop) {
    std::uint64_t end = 0;
    for (;;) {
        try {
            end = copy_data(source, sink, member, moved, stop);
            break;
        } catch (const ExtractionError& failure) {
            if (failure.kind() != ExtractionError::Kind::wrong_password) throw;
            sink.take_back();
            if (!source.retry_member()) throw;
            sink.begin(member);
        }
    }
    // A reader may end a cut-short member quietly: the count tells.
    if (member.size && end < *member.size) throw cut_short(member.name, end, *member.size);
}

}  // namespace

void run_pass(MemberSource& source, MemberSink& sink, const ProgressCallback& progress,
              const std::stop_token& stop) {
    const auto report = [&](const std::string& name) {
        if (!progress) return;
        const ReadProgress at = source.progress();
        progress(at.done, at.total, name);
    };
    sink.start();
    source.write_ahead_into(sink.files_ahead());
    Member member;
    std::uint64_t members = 0;
    try {
        while (source.next(member)) {
            sink.at_member(members++);
            stop_if_asked(stop);
            report(member.name);
            stop_if_asked(stop);  // (the progress call is where a stop is often asked for)
            // (A hard link may carry the data of the file it shares.)
            const bool carries_data =
                member.kind == Member::Kind::file ||
                (member.kind == Member::Kind::hardlink && member.size.value_or(0) > 0);
            const bool with_data = carries_data && sink.wants_data();
            bool reading = false;
            try {
                if (with_data && member.encrypted && !source.decrypts())
                    throw member_error(member.name,
                                       OK_WORDS("Extraction", "it is password-protected."));
                sink.begin(member);
                if (with_data) {
                    // (Bytes go by within one large member too: told every MiB.)
                    reading = true;
                    std::uint64_t told = 0;
                    hand_data(
                        source, sink, member,
                        [&](std::uint64_t at) {
                            if (at < told + REPORTED_EVERY) return;
                            told = at;
                            report(member.name);
                        },
                        stop);
                    reading = false;
                }
                sink.end();
            } catch (const ExtractionError& failure) {
                // The member is told at the end and the pass goes on,
                // where the format lets the reading go past it.
                if (!member_alone_failed(failure, stop) ||
                    (reading && !source.goes_on_after_failure()))
                    throw;
                sink.take_back();
                sink.failures().add(members - 1, failure);
            }
        }
    } catch (const ExtractionError&) {
        // A stop reaches libarchive's readers as a failure to read.
        fail_telling_all(sink,
                         stop.stop_requested() ? std::make_exception_ptr(ExtractionStopped())
                                               : std::current_exception(),
                         members);
    } catch (...) {
        fail_telling_all(sink, std::current_exception(), members);
    }
    sink.finish();
    if (progress) {
        const ReadProgress at = source.progress();
        progress(at.total, at.total, OK_WORDS("Extraction", "Complete"));
    }
    if (!sink.failures().empty()) throw sink.failures().told(members);
}

}  // namespace ok

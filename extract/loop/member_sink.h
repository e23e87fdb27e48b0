#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "loop/member_failures.h"
#include "readers/member_source.h"

namespace ok {

// Where the extraction loop hands the members of an archive: the writer
// (disk_sink.h), the test (test_sink.h) or the list (list_sink.h).
class MemberSink {
  public:
    // A test's sink tells its members' failures in a test's words.
    explicit MemberSink(bool testing = false) : _failures(testing) {}
    virtual ~MemberSink() = default;

    // Whether the members' data is wanted (listing does without).
    virtual bool wants_data() const { return true; }

    // Before the first member: the writer makes its folder.
    virtual void start() {}

    // Where the source may write members ahead of their turn (after
    // start()); nullptr where the sink takes no such files. (Shared: the
    // source may outlive the sink.) A sink that
    // gives them takes pieces whose bytes are in one (see Piece::ahead).
    virtual std::shared_ptr<FilesAhead> files_ahead() { return nullptr; }

    // A member begins; a file's data follows through data(), then end().
    virtual void begin(const Member& member) = 0;
    virtual void data(Piece& piece) = 0;
    // Copies up to `size` bytes of the current file from a file of the
    // archive inside the kernel; returns how many (0: the loop reads them).
    virtual std::uint64_t copy_from(int descriptor, std::uint64_t offset, std::uint64_t size) {
        (void)descriptor;
        (void)offset;
        (void)size;
        return 0;
    }
    // Whether the member in hand failed in the sink already (its name
    // refused, say): the rest of its data is not worth reading.
    virtual bool dropped_member() const { return false; }
    // The member is whole: its data all there and checked.
    virtual void end() = 0;

    // What was begun of the member in hand is taken back, and the pass goes
    // on: the member begins again (its data under another password).
    virtual void take_back() {}

    // The pass failed (or was stopped: ExtractionStopped) with `failure`
    // while a member was in hand: what the sink began of it is taken back,
    // and the first failure is thrown, the sink's own if it had one first.
    [[noreturn]] virtual void fail(std::exception_ptr failure) = 0;

    // After the last member.
    virtual void finish() {}

    // The members that failed while the pass went on: the loop's (their
    // data) and the sink's own (a name the disk refuses, something in the
    // way).
    MemberFailures& failures() { return _failures; }

    // The place in the pass of the member begun last (the loop's count).
    void at_member(std::uint64_t index) { _member_index = index; }
    std::uint64_t member_index() const { return _member_index; }

  private:
    MemberFailures _failures;
    std::uint64_t _member_index = 0;
};

}  // namespace ok

#pragma once

#include <memory>

#include "loop/member_sink.h"

namespace ok {

// Files ahead that keep nothing: a member that a source decodes before its
// turn is checked as it comes (the source counts its bytes and checksum),
// and nothing of it is written anywhere.
class FilesAheadKeepingNothing final : public FilesAhead {
  public:
    std::unique_ptr<FileAhead> make(std::uint64_t, unsigned) override {
        return std::make_unique<Nothing>();
    }

  private:
    struct Nothing final : FileAhead {
        bool write(const char*, std::size_t) override { return true; }
        int descriptor() const override { return -1; }
        int release() override { return -1; }
    };
};

// Takes every member's data and lets it go: the pass decodes and checks
// the whole archive (the reader's checksums, the loop's sizes) and writes
// nothing anywhere.
class TestSink final : public MemberSink {
  public:
    TestSink() : MemberSink(true) {}
    // (So that large members are checked side by side, none waiting for
    // its turn.)
    std::shared_ptr<FilesAhead> files_ahead() override {
        return std::make_shared<FilesAheadKeepingNothing>();
    }
    void begin(const Member&) override {}
    void data(Piece&) override {}
    void end() override {}
    [[noreturn]] void fail(std::exception_ptr failure) override { std::rethrow_exception(failure); }
};

}  // namespace ok

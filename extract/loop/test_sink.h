#pragma once

#include "loop/member_sink.h"

namespace ok {

// Takes every member's data and lets it go: the pass decodes and checks
// the whole archive (the reader's checksums, the loop's sizes) and writes
// nothing anywhere.
class TestSink final : public MemberSink {
  public:
    TestSink() : MemberSink(true) {}
    void begin(const Member&) override {}
    void data(Piece&) override {}
    void end() override {}
    [[noreturn]] void fail(std::exception_ptr failure) override { std::rethrow_exception(failure); }
};

}  // namespace ok

#pragma once

#include <functional>
#include <utility>

#include "loop/member_sink.h"

namespace ok {

// Hands every member, as the archive lists it, to `each`; wants no data.
class ListSink final : public MemberSink {
  public:
    explicit ListSink(std::function<void(const Member&)> each) : _each(std::move(each)) {}

    bool wants_data() const override { return false; }
    void begin(const Member& member) override { _each(member); }
    void data(Piece&) override {}
    void end() override {}
    [[noreturn]] void fail(std::exception_ptr failure) override { std::rethrow_exception(failure); }

  private:
    std::function<void(const Member&)> _each;
};

}  // namespace ok

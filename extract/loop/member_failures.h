#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "common/extraction_error.h"

namespace ok {

// The members of one pass that failed while the pass went on past them,
// told by the reading thread and the writing thread alike.
class MemberFailures {
  public:
    // The box and the console name this many, then count the rest.
    static constexpr std::size_t NAMED = 10;

    // A test's failures are told in a test's words ("Testing 'name' failed").
    explicit MemberFailures(bool testing = false) : _testing(testing) {}

    // The member `index` (its place in the pass) failed with `failure`.
    void add(std::uint64_t index, const ExtractionError& failure);
    bool empty() const;

    // The one failure that tells of them all, for a pass over `members`
    // members: a lone failure as it was; several as "Not every member
    // could be extracted: 3 of 7 members failed.", the first NAMED of them, and the
    // count of the rest, every one of them in failed_members(), in the
    // archive's order.
    ExtractionError told(std::uint64_t members) const;

  private:
    struct Failure {
        std::uint64_t index;
        ExtractionError failure;
    };
    bool _testing;
    mutable std::mutex _lock;
    std::vector<Failure> _failures;
};

}  // namespace ok

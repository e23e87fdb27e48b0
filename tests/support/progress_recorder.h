#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "archive_handler.h"

namespace ok::testing {

struct ProgressCall {
    std::uint64_t done;
    std::uint64_t total;
    std::string name;
    bool operator==(const ProgressCall&) const = default;
};

inline void PrintTo(const ProgressCall& call, std::ostream* out) {
    *out << "(" << call.done << ", " << call.total << ", \"" << call.name << "\")";
}

// Records every progress call, in order.
struct ProgressRecorder {
    std::vector<ProgressCall> calls;
    ProgressCallback callback() {
        return [this](std::uint64_t done, std::uint64_t total, const std::string& name) {
            calls.push_back({done, total, name});
        };
    }
};

}  // namespace ok::testing

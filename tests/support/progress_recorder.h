#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/archive_handler.h"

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

    // The members named, in order, each once however many calls it had.
    std::vector<std::string> members() const {
        std::vector<std::string> names;
        for (const ProgressCall& call : calls)
            if (call.name != "Complete" && (names.empty() || names.back() != call.name))
                names.push_back(call.name);
        return names;
    }

    // Whether the calls move forward only, within the total, and end with
    // (total, total, "Complete") for a total that is `total`.
    bool moves_forward_to(std::uint64_t total) const {
        std::uint64_t done = 0;
        for (const ProgressCall& call : calls) {
            if (call.done < done || call.done > call.total || call.total != total) return false;
            done = call.done;
        }
        return !calls.empty() && calls.back() == ProgressCall{total, total, "Complete"};
    }
};

}  // namespace ok::testing

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "common/passwords.h"
#include "readers/member_source.h"

namespace ok {

// The largest dictionary a RAR member may need: above it the member is
// refused before any memory is taken. (RAR 5 writes up to 1 GiB; a member
// outside a solid stream needs no more than its own size, whatever its
// header says.)
inline constexpr std::uint64_t MOST_RAR_DICTIONARY = std::uint64_t{1} << 30;

struct UnrarOpening {
    std::vector<std::filesystem::path> volumes;  // the set, first volume first
    std::filesystem::path archive;               // as the user gave it, for the password prompt
    Passwords* passwords = nullptr;              // none: encrypted members are refused
    std::stop_token stop;
    bool data = true;  // the pass reads members' data (not names alone)
    // The data is handed over (not when only checked: the library checks
    // it itself, and a test then takes no piece, only each member's end).
    bool hand_over = true;
    // The names stored in the headers that are not UTF-8 (RAR 4 names
    // without their Unicode form), judged together for their code page.
    std::vector<std::string> legacy_names;
};

// Every RAR, 1.5 to 5.x, read through RARLAB's UnRAR library (which finds
// the next volumes itself, by name): its headers and data come to our loop
// as members and pieces, so the path gate, the link guard and the writer
// apply as to any format. Throws ExtractionError when the first header
// cannot be read, after asking again for the password of encrypted headers.
std::unique_ptr<MemberSource> open_unrar(const UnrarOpening& opening);

}  // namespace ok

// The SZIP container: "SZIP", a u32 entry count, then per entry a u32 name
// length, the UTF-8 name, a u64 data size and the data, all little-endian,
// stored without compression.

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "destination_folder.h"
#include "extraction_error.h"
#include "input_file.h"
#include "readers.h"
#include "stop_check.h"
#include "utf8_path.h"
#include "utf8_validation.h"

namespace ok::detail {
namespace {

constexpr std::array<char, 4> SZIP_MAGIC = {'S', 'Z', 'I', 'P'};

// No file system takes a name this long; refusing it up front keeps a lying
// length field from making us buffer gigabytes.
constexpr std::uint32_t MAX_NAME_BYTES = 64 * 1024;
constexpr std::size_t COPY_CHUNK = 1 << 20;
constexpr std::uint64_t DIRECT_COPY_MIN = 1 << 20;
constexpr std::uint64_t DIRECT_COPY_STEP = 32 << 20;

[[noreturn]] void fail_cut_short(const std::string& where) {
    throw ExtractionError("The archive is cut short: it ends inside " + where + ".");
}

template <typename Integer>
Integer read_little_endian(InputFile& in, const std::string& where) {
    std::array<unsigned char, sizeof(Integer)> bytes{};
    if (!in.read_exact(bytes.data(), bytes.size())) fail_cut_short(where);
    Integer value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) value = static_cast<Integer>((value << 8) | bytes[i]);
    return value;
}

std::string read_name(InputFile& in, std::uint64_t entry_number) {
    const std::string which = "entry " + std::to_string(entry_number);
    const auto length = read_little_endian<std::uint32_t>(in, "the name length of " + which);
    if (length > MAX_NAME_BYTES) {
        throw ExtractionError("The name of " + which + " is " + std::to_string(length) +
                              " bytes long; no file name can be that long.");
    }
    std::string name(length, '\0');
    if (!in.read_exact(name.data(), name.size())) fail_cut_short("the name of " + which);
    if (!is_valid_utf8(name)) throw ExtractionError("The name of " + which + " is not valid UTF-8.");
    return name;
}

// Copies up to `size` bytes and returns how many were there. The size field
// is never trusted for memory: the buffer is one chunk whatever it claims.
std::uint64_t copy_data(InputFile& in, OutputFile& out, std::uint64_t size, std::vector<char>& buffer,
                        const std::stop_token& stop) {
    // Large entries go file to file in the kernel; small ones are not worth
    // the extra calls.
    // (In steps, so that a stop is heard within one of them.)
    std::uint64_t copied = 0;
    while (size >= DIRECT_COPY_MIN && copied < size) {
        stop_if_asked(stop);
        const std::uint64_t step = std::min<std::uint64_t>(size - copied, DIRECT_COPY_STEP);
        const std::uint64_t moved = in.copy_directly(out, step);
        copied += moved;
        if (moved < step) break;  // no in-kernel copy here, or the end: read the rest
    }
    while (copied < size) {
        stop_if_asked(stop);
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(size - copied, buffer.size()));
        const std::size_t got = in.read_some(buffer.data(), want);
        out.write(buffer.data(), got);
        copied += got;
        if (got < want) break;
    }
    return copied;
}

}  // namespace

void _extract_szip(const ArchiveInput& input, const std::string& dest, const ProgressCallback& progress) {
    DestinationFolder destination(path_from_utf8(dest), input.zone_mark);
    std::uint32_t count = 0;
    {
        InputFile in(input.parts);
        std::array<char, 4> signature{};
        if (!in.read_exact(signature.data(), signature.size()) || signature != SZIP_MAGIC)
            throw ExtractionError("Not a valid SZIP file.");
        count = read_little_endian<std::uint32_t>(in, "the entry count");

        std::vector<char> buffer(COPY_CHUNK);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::string name = read_name(in, i + 1ull);
            const auto size = read_little_endian<std::uint64_t>(in, "the data size of " + shown_name(name));
            stop_if_asked(input.stop);
            if (progress) progress(i, count, name);
            OutputFile out = destination.create_file(name);
            try {
                const std::uint64_t copied = copy_data(in, out, size, buffer, input.stop);
                // A cut-short entry must never pass for a complete one: it is
                // taken back, like one that fails or stops.
                if (copied < size) {
                    throw ExtractionError("The archive is cut short: " + shown_name(name) + " holds only " +
                                          std::to_string(copied) + " of its " + std::to_string(size) +
                                          " bytes.");
                }
                out.close();
            } catch (...) {
                out.discard();
                throw;
            }
            out.commit();
        }
    }
    if (progress) progress(count, count, "Complete");
}

}  // namespace ok::detail

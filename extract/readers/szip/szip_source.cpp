// The SZIP container: "SZIP", a u32 entry count, then per entry a u32 name
// length, the UTF-8 name, a u64 data size and the data, all little-endian,
// stored without compression.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/extraction_error.h"
#include "common/utf8_validation.h"
#include "common/words.h"
#include "input/random_access_file.h"
#include "input/read_cursor.h"
#include "readers/source_registry.h"

namespace ok {
namespace {

constexpr std::array<char, 4> SZIP_MAGIC = {'S', 'Z', 'I', 'P'};

// No file system takes a name this long; refusing it up front keeps a lying
// length field from making us buffer gigabytes.
constexpr std::uint32_t MAX_NAME_BYTES = 64 * 1024;
// Data is handed on in pieces this large at most, whatever a size field claims.
constexpr std::size_t PIECE = ReadCursor::WINDOW;

[[noreturn]] void fail_cut_short(const std::string& where) {
    //: %1 says which field, as "the name of entry 3".
    throw ExtractionError(
        fill_in(OK_WORDS("Extraction", "The archive is cut short: it ends inside %1."), where));
}

class SzipSource final : public MemberSource {
  public:
    explicit SzipSource(const std::vector<std::filesystem::path>& parts)
        : _file(parts), _in(_file) {}

    bool next(Member& member) override {
        if (!_started) _read_start();
        _in.skip(_data_end - _in.position());  // past what the last member left of its data
        if (_returned == _count) return false;
        const std::uint64_t number = _returned + 1;
        const std::string which = shown_number(number);
        const auto length = _read_number<std::uint32_t>(
            fill_in(OK_WORDS("Extraction", "the name length of entry %1"), which));
        if (length > MAX_NAME_BYTES) {
            throw ExtractionError(fill_in(OK_WORDS("Extraction",
                                                   "The name of entry %1 is %2 bytes "
                                                   "long; no file name can be that "
                                                   "long."),
                                          which, shown_number(std::uint64_t{length})));
        }
        std::string name(length, '\0');
        if (!_read_exact(name.data(), name.size()))
            fail_cut_short(fill_in(OK_WORDS("Extraction", "the name of entry %1"), which));
        if (!is_valid_utf8(name))
            throw ExtractionError(
                fill_in(OK_WORDS("Extraction", "The name of entry %1 is not valid UTF-8."), which));
        const auto size = _read_number<std::uint64_t>(
            fill_in(OK_WORDS("Extraction", "the data size of %1"), shown_name(name)));
        ++_returned;
        member = Member{};
        member.name = std::move(name);
        member.size = size;
        member.packed_size = size;
        _data_start = _in.position();
        // (Never past the file: the size field is not believed.)
        _data_end =
            _data_start + std::min(size, _file.size() - std::min(_data_start, _file.size()));
        return true;
    }

    bool read(Piece& piece) override {
        piece = Piece{};
        piece.offset = _in.position() - _data_start;
        if (_in.position() >= _data_end) return false;
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(_data_end - _in.position(), PIECE));
        piece.data = _in.take(want, piece.size);
        return piece.size > 0;
    }

    // Stored data goes from the archive's file to the new one inside the
    // kernel, never through our memory.
    std::uint64_t copy_directly(const DirectCopy& copy, std::uint64_t size) override {
        const RandomAccessFile::Span span = _file.span_at(_in.position());
        const std::uint64_t want =
            std::min({size, span.size, _data_end - std::min(_in.position(), _data_end)});
        if (want == 0) return 0;
        const std::uint64_t moved = copy(span.descriptor, span.offset, want);
        _in.skip(moved);
        return moved;
    }

    // (Stored: the archive's bytes are the data's.)
    ReadProgress progress() const override {
        return {std::min(_in.position(), _file.size()), _file.size()};
    }

    bool decodes_on_the_calling_thread() const override { return false; }

  private:
    void _read_start() {
        _started = true;
        std::array<char, 4> signature{};
        if (!_read_exact(signature.data(), signature.size()) || signature != SZIP_MAGIC)
            throw ExtractionError(OK_WORDS("Extraction", "Not a valid SZIP file."));
        _count = _read_number<std::uint32_t>(OK_WORDS("Extraction", "the entry count"));
        _data_end = _in.position();
    }

    bool _read_exact(void* into, std::size_t size) { return _in.read(into, size) == size; }

    template <typename Integer>
    Integer _read_number(const std::string& where) {
        std::array<unsigned char, sizeof(Integer)> bytes{};
        if (!_read_exact(bytes.data(), bytes.size())) fail_cut_short(where);
        Integer value = 0;
        for (std::size_t i = bytes.size(); i-- > 0;)
            value = static_cast<Integer>((value << 8) | bytes[i]);
        return value;
    }

    RandomAccessFile _file;
    ReadCursor _in;
    bool _started = false;
    std::uint64_t _count = 0;
    std::uint64_t _returned = 0;
    std::uint64_t _data_start = 0;  // the current member's data, in the file
    std::uint64_t _data_end = 0;
};

// The signature is read with the first member: the destination is made
// before, as for an SZIP archive it always was.
std::unique_ptr<MemberSource> open_szip(const ArchiveInput& input, Reading) {
    return std::make_unique<SzipSource>(input.parts);
}

const SourceRegistration SZIP{"szip", &open_szip};

}  // namespace
}  // namespace ok

// Deflate64 after the deflate format description (RFC 1951) and its one
// published difference: a 64 KiB window, length code 285 meaning 3 plus a
// 16-bit extra value, and distance codes 30 and 31 (14 extra bits). Huffman
// codes are decoded a bit at a time from canonical code counts: small and
// plain rather than fast, for a method archives seldom use.

#include "codecs/deflate64.h"

#include <array>
#include <cstring>
#include <vector>

namespace ok {
namespace {

constexpr std::size_t WINDOW = 1u << 16;
// Counted on top of the window: the first flush comes at 1,114,112 bytes, later ones after about
// 1,048,576 new bytes each.
constexpr std::size_t FLUSH_AT = 1u << 20;  // bytes made before they are handed on
constexpr int MAX_BITS = 15;

// Indexed by symbol less 257, together with LENGTH_EXTRA. Symbol 266 is index 9: base 13 and one
// extra bit, so length 13 or 14.
constexpr std::array<std::uint16_t, 29> LENGTH_BASE = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 3};
constexpr std::array<std::uint8_t, 29> LENGTH_EXTRA = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 16};
// Indexed by distance code, together with DISTANCE_EXTRA. Code 4 gives 5 or 6; code 31 reaches
// 49153 + 16383 = 65536, exactly WINDOW.
constexpr std::array<std::uint16_t, 32> DISTANCE_BASE = {
    1,    2,    3,    4,    5,    7,     9,     13,    17,    25,   33,
    49,   65,   97,   129,  193,  257,   385,   513,   769,   1025, 1537,
    2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32769, 49153};
constexpr std::array<std::uint8_t, 32> DISTANCE_EXTRA = {0,  0,  0,  0,  1,  1,  2,  2,  3,  3, 4,
                                                         4,  5,  5,  6,  6,  7,  7,  8,  8,  9, 9,
                                                         10, 10, 11, 11, 12, 12, 13, 13, 14, 14};
// The order in which a dynamic block sends the lengths of its code-length code. Those at the end
// may be left out and then count as 0.
constexpr std::array<std::uint8_t, 19> CODE_LENGTH_ORDER = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                            11, 4,  12, 3, 13, 2, 14, 1, 15};

// The compressed bits, least significant first, pulled as needed.
class BitReader {
  public:
    explicit BitReader(const std::function<std::size_t(unsigned char*, std::size_t)>& read)
        : _read(read) {}

    // `count` bits (up to 16); false when the input ends first.
    bool bits(int count, std::uint32_t& value) {
        // Bytes are fetched only while bits are missing, so fewer than 8 bits stay held between
        // calls and at most 23 are held here, well within 32. A count of 0 reads nothing and
        // yields 0.
        while (_count < count) {
            if (_at == _size) {
                _size = _read(_buffer.data(), _buffer.size());
                _at = 0;
                if (_size == 0) return false;
            }
            // Each new byte goes above the bits already held, so the earliest bits stay lowest and
            // leave first.
            _held |= static_cast<std::uint32_t>(_buffer[_at++]) << _count;
            _count += 8;
        }
        value = _held & ((1u << count) - 1u);
        _held >>= count;
        _count -= count;
        return true;
    }
    // Drops what is left of the current byte.
    void align() {
        _held >>= _count % 8;
        _count -= _count % 8;
    }

  private:
    // Only a reference, as in Output: the caller's function must outlive this object.
    const std::function<std::size_t(unsigned char*, std::size_t)>& _read;
    std::array<unsigned char, 1u << 16> _buffer{};
    std::size_t _at = 0;
    std::size_t _size = 0;
    std::uint32_t _held = 0;
    int _count = 0;
};

// A canonical Huffman code: how many codes of each length, and the symbols
// in code order.
struct Huffman {
    std::array<std::uint16_t, MAX_BITS + 1> counts{};
    std::vector<std::uint16_t> symbols;

    // False for a set of lengths that over-subscribes the code space.
    bool build(const std::uint8_t* lengths, std::size_t number) {
        counts.fill(0);
        for (std::size_t i = 0; i < number; ++i) ++counts[lengths[i]];
        // `left` is the number of codes still free at each length. Three codes of length 1 give 2
        // - 3 = -1 and are refused. A set that leaves codes unused passes, and decode returns -1
        // if one of those turns up.
        int left = 1;
        for (int length = 1; length <= MAX_BITS; ++length) {
            left = left * 2 - counts[static_cast<std::size_t>(length)];
            if (left < 0) return false;
        }
        // offsets[n] is where the symbols of length n start. Lengths {2, 1, 3, 3} give the starts
        // 0, 1 and 2 for lengths 1, 2 and 3, and so the symbols {1, 0, 2, 3}. Symbols of length 0
        // have no code and are skipped.
        std::array<std::uint16_t, MAX_BITS + 2> offsets{};
        for (int length = 1; length <= MAX_BITS; ++length)
            offsets[static_cast<std::size_t>(length) + 1] =
                static_cast<std::uint16_t>(offsets[static_cast<std::size_t>(length)] +
                                           counts[static_cast<std::size_t>(length)]);
        symbols.assign(number, 0);
        for (std::size_t symbol = 0; symbol < number; ++symbol)
            if (lengths[symbol] != 0)
                symbols[offsets[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);
        return true;
    }

    // The next symbol; -1 for a code that is not there or input that ended.
    int decode(BitReader& in) const {
        // `first` is the first code of the current length and `index` the place of its symbol.
        // With the lengths {2, 1, 3, 3}, the bits 1, 1, 0 pass lengths 1 and 2, reach length 3
        // with code 6, first 6 and index 2, and give symbols[2], which is 2.
        int code = 0;
        int first = 0;
        int index = 0;
        for (int length = 1; length <= MAX_BITS; ++length) {
            std::uint32_t bit = 0;
            if (!in.bits(1, bit)) return -1;
            code |= static_cast<int>(bit);
            const int count = counts[static_cast<std::size_t>(length)];
            if (code - count < first)
                return symbols[static_cast<std::size_t>(index + code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }
};

// What has been made: the window the distances reach into, handed on in
// large pieces.
class Output {
  public:
    // The fill level is tested only after bytes are added, so the buffer needs room for one
    // longest match beyond the flush mark: 65538 bytes, which the 70000 covers.
    explicit Output(const std::function<bool(const unsigned char*, std::size_t)>& write)
        : _write(write), _buffer(WINDOW + FLUSH_AT + 70000) {}

    bool put(unsigned char byte) {
        _buffer[_size++] = byte;
        return _size < WINDOW + FLUSH_AT || flush();
    }
    bool copy(std::size_t distance, std::size_t length) {
        // After a flush a whole window is still there, so this can only fail near the start of the
        // stream.
        if (distance > _size) return false;  // before the stream's first byte
        // Copying byte by byte matters, since source and target may overlap: distance 1 with
        // length 5 repeats the last byte five times. A memcpy would break that.
        for (std::size_t i = 0; i < length; ++i, ++_size)
            _buffer[_size] = _buffer[_size - distance];
        return _size < WINDOW + FLUSH_AT || flush();
    }
    // Hands on what is new, keeping the last window for the distances to come.
    bool flush() {
        // Bytes before `_flushed` have been handed on already and stay only as window, so they
        // must not be written again.
        if (_size > _flushed && !_write(_buffer.data() + _flushed, _size - _flushed)) return false;
        if (_size > WINDOW) {
            // The two ranges overlap when fewer than two windows are held, hence memmove.
            std::memmove(_buffer.data(), _buffer.data() + _size - WINDOW, WINDOW);
            _size = WINDOW;
        }
        _flushed = _size;
        return true;
    }

  private:
    const std::function<bool(const unsigned char*, std::size_t)>& _write;
    std::vector<unsigned char> _buffer;
    std::size_t _size = 0;
    std::size_t _flushed = 0;
};

bool stored_block(BitReader& in, Output& out) {
    // A stored block's lengths start on a byte boundary, so the rest of the byte holding the block
    // header is dropped.
    in.align();
    std::uint32_t length = 0;
    std::uint32_t complement = 0;
    // The length is sent twice, the second time inverted: 5 must be followed by 0xFFFA. A length
    // of 0 is valid and adds nothing.
    if (!in.bits(16, length) || !in.bits(16, complement) || (length ^ 0xFFFFu) != complement)
        return false;
    for (std::uint32_t i = 0; i < length; ++i) {
        std::uint32_t byte = 0;
        if (!in.bits(8, byte) || !out.put(static_cast<unsigned char>(byte))) return false;
    }
    return true;
}

// Symbols below 256 are plain bytes, 256 ends the block, and higher ones start a match: length
// extra bits, distance code and distance extra bits follow in that order. A false from `out` ends
// the decoding just as damaged data does.
bool huffman_block(BitReader& in, Output& out, const Huffman& lengths, const Huffman& distances) {
    for (;;) {
        const int symbol = lengths.decode(in);
        if (symbol < 0) return false;
        if (symbol < 256) {
            if (!out.put(static_cast<unsigned char>(symbol))) return false;
            continue;
        }
        if (symbol == 256) return true;
        const auto code = static_cast<std::size_t>(symbol - 257);
        // The fixed code also has symbols 286 and 287, which stand for no length.
        if (code >= LENGTH_BASE.size()) return false;
        std::uint32_t extra = 0;
        if (!in.bits(LENGTH_EXTRA[code], extra)) return false;
        const std::size_t length = LENGTH_BASE[code] + extra;
        const int distance_code = distances.decode(in);
        if (distance_code < 0 || static_cast<std::size_t>(distance_code) >= DISTANCE_BASE.size())
            return false;
        if (!in.bits(DISTANCE_EXTRA[static_cast<std::size_t>(distance_code)], extra)) return false;
        if (!out.copy(DISTANCE_BASE[static_cast<std::size_t>(distance_code)] + extra, length))
            return false;
    }
}

bool fixed_codes(Huffman& lengths, Huffman& distances) {
    std::array<std::uint8_t, 288> literal{};
    // All 288 lengths are needed though the last two symbols are never valid: they take up 8-bit
    // codes, and without them the 9-bit codes would start elsewhere.
    for (std::size_t i = 0; i < literal.size(); ++i)
        literal[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    std::array<std::uint8_t, 32> distance{};
    distance.fill(5);
    return lengths.build(literal.data(), literal.size()) &&
           distances.build(distance.data(), distance.size());
}

bool dynamic_codes(BitReader& in, Huffman& lengths, Huffman& distances) {
    std::uint32_t literal_count = 0;
    std::uint32_t distance_count = 0;
    std::uint32_t length_code_count = 0;
    if (!in.bits(5, literal_count) || !in.bits(5, distance_count) || !in.bits(4, length_code_count))
        return false;
    literal_count += 257;
    distance_count += 1;
    length_code_count += 4;
    // With at most 286 literal and 32 distance lengths, both sets fit into `all`.
    if (literal_count > 286) return false;
    std::array<std::uint8_t, 19> code_lengths{};
    for (std::uint32_t i = 0; i < length_code_count; ++i) {
        std::uint32_t length = 0;
        if (!in.bits(3, length)) return false;
        code_lengths[CODE_LENGTH_ORDER[i]] = static_cast<std::uint8_t>(length);
    }
    Huffman length_code;
    if (!length_code.build(code_lengths.data(), code_lengths.size())) return false;
    std::array<std::uint8_t, 286 + 32> all{};
    // Literal and distance lengths form one sequence, so a repeat may run from the first set into
    // the second; they are split only when the two codes are built.
    for (std::uint32_t at = 0; at < literal_count + distance_count;) {
        const int symbol = length_code.decode(in);
        if (symbol < 0) return false;
        if (symbol < 16) {
            all[at++] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        std::uint8_t repeated = 0;
        std::uint32_t times = 0;
        // 16 repeats the previous length 3 to 6 times and so needs one before it; 17 gives 3 to 10
        // zeros, 18 gives 11 to 138.
        if (symbol == 16) {
            if (at == 0 || !in.bits(2, times)) return false;
            repeated = all[at - 1];
            times += 3;
        } else if (symbol == 17) {
            if (!in.bits(3, times)) return false;
            times += 3;
        } else {
            if (!in.bits(7, times)) return false;
            times += 11;
        }
        // Checked before writing, so that a repeat cannot run past the announced number of
        // lengths.
        if (at + times > literal_count + distance_count) return false;
        while (times-- > 0) all[at++] = repeated;
    }
    if (all[256] == 0) return false;  // no end of block
    return lengths.build(all.data(), literal_count) &&
           distances.build(all.data() + literal_count, distance_count);
}

}  // namespace

bool inflate_deflate64(const std::function<std::size_t(unsigned char*, std::size_t)>& read,
                       const std::function<bool(const unsigned char*, std::size_t)>& write) {
    BitReader in(read);
    Output out(write);
    Huffman lengths;
    Huffman distances;
    // Each block starts with a bit that marks the last one and two bits for its type; type 3
    // leaves `good` false. On failure, bytes flushed earlier have already gone to `write`, while
    // those still in the buffer are dropped.
    for (std::uint32_t last = 0; last == 0;) {
        std::uint32_t type = 0;
        if (!in.bits(1, last) || !in.bits(2, type)) return false;
        bool good = false;
        if (type == 0) {
            good = stored_block(in, out);
        } else if (type == 1) {
            good = fixed_codes(lengths, distances) && huffman_block(in, out, lengths, distances);
        } else if (type == 2) {
            good =
                dynamic_codes(in, lengths, distances) && huffman_block(in, out, lengths, distances);
        }
        if (!good) return false;
    }
    // Whatever has gathered since the last flush goes out here, so a small stream reaches `write`
    // only now.
    return out.flush();
}

}  // namespace ok

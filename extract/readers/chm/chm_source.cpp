// A compiled help file (.chm), read with chmlib: the pages, pictures and
// scripts it holds, under their paths. Its bookkeeping (the names starting
// "#" or "$", and "::DataSpace/…") is chmlib's to read, not the user's.

#include <chm_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/extraction_error.h"
#include "common/stop_check.h"
#include "common/utf8_path.h"
#include "common/utf8_validation.h"
#include "common/words.h"
#include "readers/source_registry.h"

namespace ok {
namespace {

constexpr std::size_t PIECE = 64 * 1024;

ExtractionError not_a_help_file() {
    return ExtractionError(
        OK_WORDS("Extraction", "The archive is not a compiled help file, or it is damaged."));
}

// One entry as chmlib lists it.
struct Unit {
    std::string name;  // without its leading "/"; a folder's ends in "/"
    std::uint64_t start = 0;
    std::uint64_t length = 0;
    int space = CHM_UNCOMPRESSED;  // which section holds its data
};

struct ChmClose {
    void operator()(chmFile* file) const { chm_close(file); }
};

int add_unit(chmFile*, chmUnitInfo* info, void* context) {
    auto& units = *static_cast<std::vector<Unit>*>(context);
    std::string name(info->path, strnlen(info->path, sizeof info->path));
    while (name.starts_with("/")) name.erase(0, 1);
    if (!name.empty()) units.push_back({name, info->start, info->length, info->space});
    return CHM_ENUMERATOR_CONTINUE;
}

class ChmSource final : public MemberSource {
  public:
    explicit ChmSource(const ArchiveInput& input)
        : _stop(input.stop), _file(chm_open(utf8_from_path(input.path).c_str())) {
        if (!_file) throw not_a_help_file();
        if (chm_enumerate(_file.get(),
                          CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES | CHM_ENUMERATE_DIRS,
                          &add_unit, &_units) == 0)
            throw not_a_help_file();
        // In the order their data lies: each block of the compressed section
        // is then decoded once, from the reset before it onwards.
        std::stable_sort(_units.begin(), _units.end(), [](const Unit& a, const Unit& b) {
            return std::tie(a.space, a.start) < std::tie(b.space, b.start);
        });
        for (const Unit& unit : _units) _total += unit.length;
    }

    bool next(Member& member) override {
        if (_started) {
            // (What the last one left unread counts as done.)
            _done += _units[_index].length - std::min(_offset, _units[_index].length);
            ++_index;
        }
        _started = true;
        _offset = 0;
        if (_index >= _units.size()) return false;
        stop_if_asked(_stop);
        const Unit& unit = _units[_index];
        member = Member{};
        const bool folder = unit.name.ends_with("/");
        member.kind = folder ? Member::Kind::folder : Member::Kind::file;
        // (Names are UTF-8 in every help compiler of this century; any other
        // byte is shown for what it is.)
        member.name = is_valid_utf8(unit.name) ? unit.name : escaped_name(unit.name);
        member.size = folder ? 0 : unit.length;
        member.permissions = folder ? 0755 : 0644;
        return true;
    }

    bool read(Piece& piece) override {
        const Unit& unit = _units[_index];
        piece.offset = _offset;
        if (_offset >= unit.length || unit.name.ends_with("/")) return false;
        stop_if_asked(_stop);
        const std::uint64_t want = std::min<std::uint64_t>(PIECE, unit.length - _offset);
        _buffer.resize(PIECE);
        chmUnitInfo info{};
        info.start = unit.start;
        info.length = unit.length;
        info.space = unit.space;
        const LONGINT64 got = chm_retrieve_object(_file.get(), &info,
                                                  reinterpret_cast<unsigned char*>(_buffer.data()),
                                                  _offset, static_cast<LONGINT64>(want));
        if (got <= 0) {
            throw member_error(
                unit.name, OK_WORDS("Extraction",
                                    "its data is damaged, or the help file ends before it does."));
        }
        piece.data = _buffer.data();
        piece.size = static_cast<std::size_t>(got);
        _offset += static_cast<std::uint64_t>(got);
        _done += static_cast<std::uint64_t>(got);
        return true;
    }

    ReadProgress progress() const override { return {std::min(_done, _total), _total}; }
    // (Every member is found by its own entry: one damaged leaves the rest.)
    bool goes_on_after_failure() const override { return true; }

  private:
    std::stop_token _stop;
    std::unique_ptr<chmFile, ChmClose> _file;
    std::vector<Unit> _units;
    std::size_t _index = 0;
    bool _started = false;
    std::uint64_t _offset = 0;
    std::uint64_t _done = 0;
    std::uint64_t _total = 0;
    std::vector<char> _buffer;
};

std::unique_ptr<MemberSource> open_chm(const ArchiveInput& input, Reading) {
    return std::make_unique<ChmSource>(input);
}

}  // namespace

const SourceRegistration CHM{"chm", &open_chm};

}  // namespace ok

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "readers/member_source.h"

namespace ok {

// Several archives inside one file, read one after another as one source
// of members: a Debian package's tars, an installer package's cabinets.
// Each is opened when the one before has ended, and that one is given up
// first (each reading holds the thread's locale for its names, given back
// in the order it was taken). The progress runs over all of them, by
// their sizes.
class InnerArchives {
  public:
    using Opener = std::function<std::unique_ptr<MemberSource>(std::size_t index)>;

    // Opens the first at once, so that a file that holds no archive of its
    // kind fails before anything is made. Throws what `open` throws.
    InnerArchives(std::vector<std::uint64_t> sizes, Opener open)
        : _sizes(std::move(sizes)), _open(std::move(open)) {
        for (const std::uint64_t size : _sizes) _total += size;
        _open_at(0);
    }

    // The next member, and which inner archive holds it; false after the last.
    bool next(Member& member, std::size_t& index) {
        while (_current) {
            if (_current->next(member)) {
                index = _index;
                return true;
            }
            _done += _sizes[_index];
            _open_at(_index + 1);
        }
        return false;
    }

    bool read(Piece& piece) { return _current->read(piece); }
    ReadProgress progress() const {
        const ReadProgress inner = _current ? _current->progress() : ReadProgress{};
        return {std::min(_done + inner.done, _total), _total};
    }
    bool goes_on_after_failure() const { return _current && _current->goes_on_after_failure(); }
    bool decodes_on_the_calling_thread() const {
        return !_current || _current->decodes_on_the_calling_thread();
    }

  private:
    void _open_at(std::size_t index) {
        _current.reset();
        _index = index;
        if (index < _sizes.size()) _current = _open(index);
    }

    std::vector<std::uint64_t> _sizes;
    Opener _open;
    std::size_t _index = 0;
    std::unique_ptr<MemberSource> _current;
    std::uint64_t _done = 0;  // the inner archives' bytes read before the current one
    std::uint64_t _total = 0;
};

}  // namespace ok

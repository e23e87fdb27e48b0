// RAR through UnRAR's library interface. The library pushes a member's
// data to a callback from inside RARProcessFileW; our loop pulls it piece
// by piece. So the library runs on a thread of its own, ahead of the loop:
// it reads each header and tests the member (which hands its data to the
// callback and checks its CRC or BLAKE2 at the end) when the pass wants the
// data, else skips it; headers, pieces and each member's end go through one
// pipe of a few MiB, taken a batch at a time, so the two threads meet only
// when it is full or empty.

#include "readers/rar/unrar_source.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cwchar>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "common/wide_text.h"
#include "common/words.h"
#include "pipe/pipe.h"
#include "pipe/spare_buffers.h"
#include "readers/names/legacy_names.h"
#include "readers/rar/unrar_library.h"
#include "readers/rar/unrar_members.h"
#include "readers/rar/unrar_words.h"
#include "readers/shared/scoped_utf8_locale.h"

namespace ok {
namespace {

// The library keeps its error state in one global object: one call at a
// time, whichever archive it is for.
std::mutex& library_mutex() {
    static std::mutex mutex;
    return mutex;
}

// How much decoded data waits for the writer at most: this much in the
// pipe, and as much again taken from it by the loop.
constexpr std::size_t MOST_QUEUED = 4u << 20;
constexpr std::size_t MOST_EVENTS = MOST_QUEUED / 256;
// Waking the loop costs more than a small member's whole work: it is woken
// once this much or this many events wait (or at once for an end or a
// failure, and within 1 ms in any case).
constexpr WakeBatch LOOP_WAKES{1u << 20, 64, std::chrono::milliseconds(1)};
constexpr std::size_t MOST_SPARE = 4;
constexpr std::size_t MOST_SPARE_BYTES = 2u << 20;

class UnrarSource final : public MemberSource {
  public:
    explicit UnrarSource(const UnrarOpening& opening)
        : _opening(opening),
          _passwords(opening.passwords),
          _names(opening.legacy_names, system_legacy_code_pages(NameOrigin::dos)),
          _attempts(opening.passwords, opening.archive) {
        for (const std::filesystem::path& volume : opening.volumes) {
            std::error_code error;
            const auto size = std::filesystem::file_size(volume, error);
            if (!error) _total += size;
        }
        try {
            _open();
        } catch (...) {
            _stop_library();  // (no destructor runs for a constructor that throws)
            throw;
        }
    }

    ~UnrarSource() override { _stop_library(); }

    UnrarSource(const UnrarSource&) = delete;
    UnrarSource& operator=(const UnrarSource&) = delete;

    bool next(Member& member) override {
        if (_end_seen) return false;
        // The library stays at a member whose data failed; a pass that
        // passed over it goes on past it, where each member stands alone.
        const bool failed = !_finish_member() || std::exchange(_data_failed, false);
        if (failed && !_solid) _reopen_after(_member_index);
        std::optional<UnrarHeader> header = _take_header();
        if (!header) return false;
        _header = std::move(*header);
        _data_over = !_header.tested;
        _delivered = 0;
        ++_member_index;
        Member made = unrar_member_of(_header);
        // A RAR 4 link keeps its target as its data.
        if (made.kind == Member::Kind::symlink && made.link_target.empty())
            made.link_target = _read_link_target(made.name);
        _member = std::move(made);
        member = _member;
        return true;
    }

    bool read(Piece& piece) override {
        piece = Piece{};
        if (_data_over) return false;
        Event event = _pop();
        if (event.kind == Event::Kind::piece) {
            if (_held.capacity() > 0 && _returned.size() < MOST_SPARE)
                _returned.push_back(std::move(_held));
            _held = std::move(event.bytes);
            _delivered += _held.size();
            piece.data = _held.data();
            piece.size = _held.size();
            piece.offset = _delivered - _held.size();
            piece.owned = &_held;
            return true;
        }
        _data_over = true;
        _packed_done += _header.packed;
        // (checked only: nothing came but the end, which says how much)
        if (!_opening.hand_over) {
            _delivered = std::max(_delivered, event.produced);
            piece.offset = _delivered;
        }
        if (event.code == STOPPED) throw ExtractionStopped();
        if (event.code != ERAR_SUCCESS) {
            _data_failed = true;
            throw _member_failure(event.code);
        }
        if (_member.encrypted) _attempts.worked();
        return false;
    }

    ReadProgress progress() const override {
        std::uint64_t done = _packed_done;
        // (Checked only, the library's own count says how far it is: it may
        // be a member ahead, hence the bound.)
        const std::uint64_t delivered =
            _opening.hand_over ? _delivered
                               : std::min(_checked.load(std::memory_order_relaxed), _header.size);
        if (!_data_over && _header.size > 0)
            done += static_cast<std::uint64_t>(static_cast<double>(_header.packed) *
                                               static_cast<double>(delivered) /
                                               static_cast<double>(_header.size));
        return {std::min(done, _total), _total};
    }

    bool decrypts() const override { return _passwords != nullptr; }
    // (The library decodes on a thread of its own, ahead of the calls.)
    bool decodes_on_the_calling_thread() const override { return false; }

    // (Past a member of a solid archive, the next ones depend on it.)
    bool goes_on_after_failure() const override { return !_solid; }

    bool retry_member() override {
        if (!_member.encrypted || !_attempts.has_current() || _attempts.not_given()) return false;
        _attempts.refuse(_last_failure_was_data);
        // The library skips the members before this one itself.
        _data_failed = false;
        _reopen_after(_member_index - 1);
        Member again;
        if (!next(again))
            throw member_error(_member.name, OK_WORDS("Extraction", "the archive changed."));
        return true;
    }

  private:
    // What the library's thread hands over, in order.
    struct Event {
        enum class Kind { header, piece, data_end, headers_end } kind = Kind::header;
        UnrarHeader header;
        std::vector<char> bytes;
        int code = ERAR_SUCCESS;
        // (an end of our own: the library stays at the member before, which
        // failed with `code`)
        bool stayed = false;
        std::uint64_t produced = 0;  // (a data end: the bytes the library gave)
    };

    // Codes of our own beside the library's, for what the loop is told
    // when the library's thread has nothing more to say.
    static constexpr int STOPPED = -1000;

    static std::size_t weight(const Event& event) {
        return std::max<std::size_t>(event.bytes.size(), MOST_QUEUED / MOST_EVENTS);
    }

    // Starts the library on the first volume, the first `skip` members
    // skipped unseen, and waits for the first header: an encrypted header
    // that does not decrypt asks again.
    void _open(std::size_t skip = 0) {
        for (;;) {
            _start_library(skip);
            const Event& first = _front();
            if (first.kind == Event::Kind::header || first.code == ERAR_END_ARCHIVE) return;
            const int code = _pop().code;
            if (code == STOPPED) throw ExtractionStopped();
            if (_attempts.not_given()) throw password_not_given();
            const bool password_failed = _attempts.has_current() &&
                                         (code == ERAR_BAD_PASSWORD || code == ERAR_BAD_DATA ||
                                          code == ERAR_BAD_ARCHIVE || code == ERAR_UNKNOWN_FORMAT);
            if (!password_failed)
                throw unrar_archive_failure(code, {}, _missing_volume, _cannot_ask);
            _attempts.refuse(code != ERAR_BAD_PASSWORD);
        }
    }

    void _start_library(std::size_t skip) {
        _stop_library();
        _events =
            std::make_unique<Pipe<Event>>(MOST_QUEUED, MOST_EVENTS, _opening.stop, LOOP_WAKES);
        _taken.clear();
        _silent_code = ERAR_SUCCESS;
        _attempts.forget_current();
        _missing_volume.clear();
        _member_index = 0;
        _packed_done = 0;
        _data_over = true;
        _end_seen = false;
        _library = std::thread([this, skip] {
            _run_library(skip);
            _events->end();
        });
    }

    void _stop_library() {
        if (!_library.joinable()) return;
        _events->close();
        _library.join();
    }

    // Hands an event to the loop, waiting while the pipe is full; false when
    // the library is to stop (a stop, or the source going away).
    bool _push(Event event) {
        if (_opening.stop.stop_requested()) return false;
        const bool urgent = event.kind == Event::Kind::headers_end ||
                            (event.kind == Event::Kind::data_end && event.code != ERAR_SUCCESS);
        const std::size_t bytes = weight(event);
        try {
            return _events->put(std::move(event), bytes, urgent);
        } catch (const ExtractionStopped&) {
            return false;  // (never through the library's frames)
        }
    }

    // Keeps the library's thread where it is, at a member that failed with
    // `code` or that it refused to decode, until it is told to quit.
    void _stay(int code) {
        _silent_code = code;
        _events->end();
        _events->wait_until_closed();
    }

    // The next event, left in place. The loop takes every event waiting at
    // once, which frees their room in the pipe: one lock a batch. When the
    // library's thread has nothing more to say, an end of our own stands
    // in for its events.
    Event& _front() {
        if (_taken.empty()) {
            _spares.give_all(_returned);
            bool more = false;
            try {
                more = _events->take_all(_taken);
            } catch (const ExtractionStopped&) {
                _taken.push_back(_end_of_our_own(STOPPED));
                return _taken.front();
            }
            if (!more) {
                // (it ended without telling the archive's end, unless it stays)
                const int code = _silent_code;
                Event end = _end_of_our_own(code != ERAR_SUCCESS ? code : ERAR_BAD_DATA);
                end.stayed = code != ERAR_SUCCESS;
                _taken.push_back(std::move(end));
            }
        }
        return _taken.front();
    }

    static Event _end_of_our_own(int code) {
        Event end;
        end.kind = Event::Kind::headers_end;
        end.code = code;
        return end;
    }

    Event _pop() {
        Event event = std::move(_front());
        _taken.pop_front();
        return event;
    }

    // Whether the pass wants the member's data: a file's when it reads
    // data; a RAR 4 Unix link's target (its data) always.
    bool _wanted(const UnrarHeader& header) const {
        if (header.redirection == UNIX_SYMLINK && header.link_target.empty()) return true;
        if (header.redirection != NO_LINK || (header.flags & RHDF_DIRECTORY) != 0) return false;
        return _opening.data;
    }

    // The library's thread.
    void _run_library(std::size_t skip) {
#ifndef _WIN32
        const ScopedUtf8Locale locale;  // (it turns wide names into file names through it)
#endif
        std::wstring name = wide_path(_opening.volumes.front());
        RAROpenArchiveDataEx open{};
        open.ArcNameW = name.data();
        open.OpenMode = RAR_OM_EXTRACT;
        open.Callback = &UnrarSource::_callback;
        open.UserData = reinterpret_cast<LPARAM>(this);
        HANDLE handle = nullptr;
        {
            const std::lock_guard library(library_mutex());
            handle = RAROpenArchiveEx(&open);
        }
        if (handle == nullptr) {
            _end_headers(open.OpenResult != 0 ? static_cast<int>(open.OpenResult) : ERAR_EOPEN);
            return;
        }
        _solid = (open.Flags & ROADF_SOLID) != 0;
        std::vector<wchar_t> target(MOST_LINK_TARGET);
        // (Cleared once: the library fills in every field it reads out at
        // each header, and the structure is 14 KB, much of a tiny member's
        // work to clear again.)
        RARHeaderDataEx data{};
        for (std::size_t index = 0;;) {
            data.RedirName = target.data();
            data.RedirNameSize = static_cast<unsigned>(target.size());
            target[0] = L'\0';
            int code = ERAR_SUCCESS;
            {
                const std::lock_guard library(library_mutex());
                code = RARReadHeaderEx(handle, &data);
            }
            if (code != ERAR_SUCCESS) {
                _end_headers(code);
                break;
            }
            // A file split across volumes goes on in each volume after its
            // first under a header of its own: passed over (it is one member,
            // whose data a test reads through every volume).
            if ((data.Flags & RHDF_SPLITBEFORE) != 0) {
                int passed = ERAR_SUCCESS;
                {
                    const std::lock_guard library(library_mutex());
                    passed = RARProcessFileW(handle, RAR_SKIP, nullptr, nullptr);
                }
                if (passed != ERAR_SUCCESS) {
                    _end_headers(passed);
                    break;
                }
                continue;
            }
            Event event;
            event.header = unrar_header_of(data, target.data(), _names, _solid);
            // A window above the bound is never asked of the library: the
            // loop refuses the member from its header, and the library
            // stays before it (skipping it in a solid stream decodes it too).
            const bool refused = is_plain_file(event.header) &&
                                 dictionary_needed(event.header) > MOST_RAR_DICTIONARY;
            event.header.tested = index >= skip && _wanted(event.header) && !refused;
            const bool tested = event.header.tested;
            _given_size = event.header.size;
            _given = 0;
            // (a RAR 4 link's target, its data, is handed over even so)
            _handing = _opening.hand_over || !is_plain_file(event.header);
            if (index >= skip && !_push(std::move(event))) break;
            if (refused) {
                _stay(ERAR_NO_MEMORY);
                break;
            }
            int processed = ERAR_SUCCESS;
            {
                const std::lock_guard library(library_mutex());
                processed = RARProcessFileW(handle, tested ? RAR_TEST : RAR_SKIP, nullptr, nullptr);
            }
            if (tested) {
                Event end;
                end.kind = Event::Kind::data_end;
                end.code = processed;
                end.produced = _given;
                if (!_push(std::move(end))) break;
                // Not past a member that failed: the pass ends there, or
                // opens the archive again with another password (and asking
                // for one now would be for a member the loop never reaches).
                if (processed != ERAR_SUCCESS) {
                    _stay(processed);
                    break;
                }
            } else if (processed != ERAR_SUCCESS) {
                _end_headers(processed);
                break;
            }
            ++index;
        }
        const std::lock_guard library(library_mutex());
        RARCloseArchive(handle);
    }

    void _end_headers(int code) {
        Event end;
        end.kind = Event::Kind::headers_end;
        end.code = code;
        _push(std::move(end));
    }

    static int CALLBACK _callback(UINT message, LPARAM self, LPARAM first, LPARAM second) {
        return reinterpret_cast<UnrarSource*>(self)->_on_library(message, first, second);
    }

    int _on_library(UINT message, LPARAM first, LPARAM second) {
        switch (message) {
            case UCM_PROCESSDATA:
                return _queue(reinterpret_cast<const char*>(first),
                              static_cast<std::size_t>(second))
                           ? 1
                           : -1;
            case UCM_NEEDPASSWORDW: {
                const char* password = _next_password();
                if (password == nullptr) return -1;
                copy_wide_from_utf8(password, reinterpret_cast<wchar_t*>(first),
                                    static_cast<std::size_t>(second));
                return 1;
            }
            case UCM_CHANGEVOLUMEW:
                if (second == RAR_VOL_ASK) {
                    _missing_volume = utf8_from_path(
                        std::filesystem::path(utf8_from_wide(reinterpret_cast<wchar_t*>(first)))
                            .filename());
                    return -1;
                }
                return 1;
            case UCM_CHANGEVOLUME:  // (told after the wide form, which named the volume)
                return second == RAR_VOL_ASK ? -1 : 1;
            default:  // (the narrow password question: the wide one had no answer)
                return -1;
        }
    }

    bool _queue(const char* data, std::size_t size) {
        // Nothing past the member's own size is its data: on Windows the
        // library tests the stream records that follow a file (NTFS
        // alternate data streams) through the same callback.
        size = static_cast<std::size_t>(std::min<std::uint64_t>(size, _given_size - _given));
        _given += size;
        if (!_handing) _checked.store(_given, std::memory_order_relaxed);
        if (size == 0 || !_handing) return true;
        Event piece;
        piece.kind = Event::Kind::piece;
        piece.bytes = _spares.take(0);
        piece.bytes.assign(data, data + size);
        return _push(std::move(piece));
    }

    // The current member is done with: what is left of its data is read
    // to its end. False when that data failed.
    bool _finish_member() {
        if (_data_over) return true;
        Piece rest;
        try {
            while (read(rest)) {
            }
        } catch (const ExtractionError&) {
            return false;  // (the loop moved on past it)
        }
        return true;
    }

    // Starts the library again after the first `members`, where it was.
    void _reopen_after(std::size_t members) {
        const std::uint64_t packed_done = _packed_done;
        _open(members);
        _member_index = members;
        _packed_done = packed_done;
    }

    std::optional<UnrarHeader> _take_header() {
        Event event = _pop();
        if (event.kind == Event::Kind::header) return std::move(event.header);
        if (event.code == ERAR_END_ARCHIVE) {
            _end_seen = true;
            return std::nullopt;
        }
        if (event.code == STOPPED) throw ExtractionStopped();
        if (_attempts.not_given()) throw password_not_given();
        // (the member before failed, and the pass passed over it: its
        // failure is what ends the pass)
        if (event.stayed) throw _member_failure(event.code);
        throw unrar_archive_failure(event.code, _member.name, _missing_volume, _cannot_ask);
    }

    std::string _read_link_target(const std::string& name) {
        _member.name = name;
        _member.encrypted = false;
        std::string target;
        Piece piece;
        while (read(piece)) {
            target.append(piece.data, piece.size);
            if (target.size() > MOST_LINK_TARGET)
                throw member_error(name, OK_WORDS("Extraction", "its link target is too long."));
        }
        return target;
    }

    // The next password to try: the run's, silently, then the user's.
    const char* _next_password() {
        if (_passwords == nullptr) {
            _cannot_ask = true;
            return nullptr;
        }
        return _attempts.next();
    }

    ExtractionError _member_failure(int code) {
        const std::string& name = _member.name;
        _last_failure_was_data = code != ERAR_BAD_PASSWORD;
        if (_attempts.not_given()) return password_not_given();
        if (_cannot_ask || code == ERAR_MISSING_PASSWORD)
            return member_error(name, OK_WORDS("Extraction", "it is password-protected."));
        if (code == ERAR_BAD_PASSWORD)
            return member_error(name, OK_WORDS("Extraction", "the password is wrong."),
                                ExtractionError::Kind::wrong_password);
        if (code == ERAR_BAD_DATA && _member.encrypted && _attempts.has_current())
            return member_error(name, wrong_password_or_damaged(),
                                ExtractionError::Kind::wrong_password);
        // Data that stops early is cut short only where the archive's files
        // end before it could (the library tells a cut and garbled packed
        // data alike); else it is damaged.
        if (_delivered < _header.size &&
            (code == ERAR_EREAD || (code == ERAR_BAD_DATA && _packed_done > _total)))
            return cut_short(name, _delivered, _header.size);
        if (_opening.stop.stop_requested())
            return ExtractionError(OK_WORDS("Extraction", "The extraction was stopped."));
        return member_error(name, unrar_why(code, _missing_volume),
                            unrar_kind(code, _missing_volume));
    }

    UnrarOpening _opening;
    Passwords* _passwords;
    std::uint64_t _total = 0;
    bool _solid = false;
    bool _data_failed = false;             // the current member's data failed, told by read()
    std::unique_ptr<Pipe<Event>> _events;  // from the library's thread, for each start of it
    std::atomic<int> _silent_code = ERAR_SUCCESS;  // why it stays, once it does
    SpareBuffers<std::vector<char>> _spares{MOST_SPARE, MOST_SPARE_BYTES};
    std::vector<std::vector<char>> _returned;  // buffers done with, for _spares, a batch at a time
    std::deque<Event> _taken;                  // by the loop, from the pipe, not yet handed on
    std::thread _library;
    // (the library's thread's own: the size of the member it tests, and how
    // much of its data it has queued)
    std::uint64_t _given_size = 0;
    std::uint64_t _given = 0;
    bool _handing = true;                    // the current member's data goes to the loop
    std::atomic<std::uint64_t> _checked{0};  // of it, when checked only: for progress

    UnrarHeader _header;
    Member _member;
    std::size_t _member_index = 0;  // of the current member, from 1
    bool _data_over = true;         // of the current member, or it has none
    bool _end_seen = false;
    std::uint64_t _delivered = 0;
    std::uint64_t _packed_done = 0;
    std::vector<char> _held;
    std::string _missing_volume;

    LegacyNameDecoder _names;    // RAR 4 names without a Unicode form
    PasswordAttempts _attempts;  // the one the library holds is current
    bool _cannot_ask = false;    // a password was needed, and there is no one to ask
    bool _last_failure_was_data = true;
};

}  // namespace

std::unique_ptr<MemberSource> open_unrar(const UnrarOpening& opening) {
    return std::make_unique<UnrarSource>(opening);
}

}  // namespace ok

#include "readers/libarchive/libarchive_source.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "common/utf8_validation.h"
#include "common/words.h"
#include "readers/libarchive/iso_joliet.h"
#include "readers/libarchive/libarchive_words.h"
#include "readers/libarchive/seven_zip_deflate64.h"
#include "readers/names/stored_name.h"

// Ours (see scripts/deps/libarchive-7zip-folders.patch).
extern "C" int archive_read_7zip_files_stand_alone(struct archive* archive,
                                                   la_int64_t* largest_window, la_int64_t* files);

namespace ok {

// The three forms libarchive offers of one name.
struct StoredText {
    const char* (*narrow)(archive_entry*);
    const char* (*utf8)(archive_entry*);
    const wchar_t* (*wide)(archive_entry*);
};

namespace {

// Why an archive fails, in our words, when libarchive says nothing we know.
std::string no_reason() { return OK_WORDS("Extraction", "the archive is cut short or damaged."); }

// The failure of the archive as a whole: at its start, or right after the
// member `previous` (moving on means reading past its data, so a damaged or
// cut-short archive often breaks just there).
ExtractionError archive_failure(archive* handle, const std::string& previous) {
    const LibarchiveWords words = words_for(handle, no_reason());
    if (words.kind == ExtractionError::Kind::cut_short) {
        return ExtractionError(
            previous.empty()
                ? archive_ends_early()
                //: %1 is the last member read whole, in quotes.
                : fill_in(OK_WORDS("Extraction",
                                   "The archive ends early, after %1: the file is incomplete."),
                          shown_name(previous)),
            words.kind);
    }
    return archive_unreadable(previous, words.text, words.kind);
}

// The failure of the member `name`.
ExtractionError member_failure(archive* handle, const std::string& name) {
    const LibarchiveWords words = words_for(handle, no_reason());
    return member_error(name, words.text, words.kind);
}

// Records skipped in a row before the archive is taken as damaged.
constexpr int MOST_SKIPPED_RECORDS = 100000;

// An entry that names nothing and is nothing.
bool is_blank(archive_entry* entry) {
    return entry == nullptr ||
           (archive_entry_pathname(entry) == nullptr &&
            archive_entry_pathname_w(entry) == nullptr && archive_entry_filetype(entry) == 0);
}

// libarchive's readers, by the names the sources give them.
struct FormatReader {
    std::string_view name;
    int (*turn_on)(archive*);
};
constexpr FormatReader FORMAT_READERS[] = {
    {"7zip", archive_read_support_format_7zip},
    {"tar", archive_read_support_format_tar},
    {"gnutar", archive_read_support_format_gnutar},
    {"cpio", archive_read_support_format_cpio},
    {"iso9660", archive_read_support_format_iso9660},
    {"cab", archive_read_support_format_cab},
    {"lha", archive_read_support_format_lha},
    {"xar", archive_read_support_format_xar},
    {"ar", archive_read_support_format_ar},
    {"raw", archive_read_support_format_raw},
    {"rar", archive_read_support_format_rar},
    {"rar5", archive_read_support_format_rar5},
    {"zip", archive_read_support_format_zip},
    {"zip_streamable", archive_read_support_format_zip_streamable},
};

// Every compression libarchive decodes itself or through the libraries it
// was built with.
constexpr int (*FILTERS[])(archive*) = {
    archive_read_support_filter_gzip,
    archive_read_support_filter_bzip2,
    archive_read_support_filter_xz,
    archive_read_support_filter_lzma,
    archive_read_support_filter_lzip,
    archive_read_support_filter_zstd,
    archive_read_support_filter_lz4,
    archive_read_support_filter_compress,
    archive_read_support_filter_rpm,  // (a package's lead and header, before its payload)
    // (liblzo2 is built in: libarchive would otherwise run an lzop program)
    archive_read_support_filter_lzop,
};

// The readers' names in `formats`, blank-separated.
std::vector<std::string_view> format_names(std::string_view formats) {
    std::vector<std::string_view> names;
    for (std::size_t start = 0; start < formats.size();) {
        const std::size_t end = std::min(formats.find(' ', start), formats.size());
        if (end > start) names.push_back(formats.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

void turn_on(archive* handle, std::string_view formats) {
    for (const std::string_view name : format_names(formats)) {
        const auto reader =
            std::find_if(std::begin(FORMAT_READERS), std::end(FORMAT_READERS),
                         [&](const FormatReader& known) { return known.name == name; });
        if (reader == std::end(FORMAT_READERS))
            throw std::logic_error("no libarchive reader " + std::string(name));
        reader->turn_on(handle);
    }
    for (const auto filter : FILTERS) filter(handle);
}

constexpr StoredText PATHNAME{archive_entry_pathname, archive_entry_pathname_utf8,
                              archive_entry_pathname_w};
constexpr StoredText SYMLINK{archive_entry_symlink, archive_entry_symlink_utf8,
                             archive_entry_symlink_w};
constexpr StoredText HARDLINK{archive_entry_hardlink, archive_entry_hardlink_utf8,
                              archive_entry_hardlink_w};

// A name or link target as libarchive keeps it: the bytes the archive
// stored, when it keeps those (to be judged with the archive's other
// names), else the text it decoded itself; neither when it has no form.
struct StoredForm {
    std::optional<std::string> bytes;
    std::optional<std::string> text;
};

StoredForm stored_form(archive_entry* entry, const StoredText& forms,
                       [[maybe_unused]] bool names_are_bytes) {
#ifdef _WIN32
    // libarchive keeps a name in UTF-8 or in UTF-16, whichever its format
    // stores, and converts between them only through the local code page:
    // ask for both before giving up.
    if (const wchar_t* wide = forms.wide(entry)) {
        if (std::optional<std::string> bytes = surrogate_escaped_bytes(wide))
            return {std::move(bytes), std::nullopt};
        if (std::optional<std::string> bytes = widened_bytes(wide, names_are_bytes))
            return {std::move(bytes), std::nullopt};
        return {std::nullopt, utf8_from_path(std::filesystem::path(std::wstring(wide)))};
    }
    if (const char* utf8 = forms.utf8(entry)) return {std::nullopt, std::string(utf8)};
    return {};
#else
    // (Under the UTF-8 locale, a name stored as Unicode comes as UTF-8.)
    const char* narrow = forms.narrow(entry);
    if (narrow == nullptr) return {};
    return {std::string(narrow), std::nullopt};
#endif
}

// Whether the current entry's format stores names only as bytes, never as
// Unicode that libarchive would have decoded: cpio, tar but pax's, and an
// ISO 9660 image without Joliet's directory (`iso_bytes_only`).
bool format_stores_bytes(archive* handle, bool iso_bytes_only) {
    const int format = archive_format(handle);
    return (format & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_CPIO ||
           format == ARCHIVE_FORMAT_TAR || format == ARCHIVE_FORMAT_TAR_USTAR ||
           format == ARCHIVE_FORMAT_TAR_GNUTAR ||
           (iso_bytes_only && (format & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ISO9660);
}

// Whether the kinds named in `formats` are all ones whose headers can be
// read ahead of the pass at little cost, and whose names may be stored in
// a legacy code page. (A cabinet's names come judged already: see
// readers/cab/cabinet_set.h.)
bool names_worth_surveying(std::string_view formats) {
    constexpr std::string_view SURVEYED[] = {"tar", "gnutar", "cpio", "iso9660", "lha", "xar"};
    const std::vector<std::string_view> names = format_names(formats);
    return !names.empty() && std::all_of(names.begin(), names.end(), [&](std::string_view name) {
        return std::find(std::begin(SURVEYED), std::end(SURVEYED), name) != std::end(SURVEYED);
    });
}

// Where the kinds named in `formats` were born (tar, cpio and ISO on Unix).
NameOrigin name_origin(std::string_view formats) {
    constexpr std::string_view UNIX_KINDS[] = {"tar", "gnutar", "cpio", "iso9660"};
    for (const std::string_view name : format_names(formats))
        if (std::find(std::begin(UNIX_KINDS), std::end(UNIX_KINDS), name) != std::end(UNIX_KINDS))
            return NameOrigin::unix;
    return NameOrigin::dos;
}

// The ASCII characters of the entry's name but its separators, which every
// form of it shares: the raw bytes, libarchive's conversion, our decoding.
std::string ascii_letters(archive_entry* entry) {
    std::string letters;
    const auto keep = [&](int c) {
        if (c < 0x80 && c != '/' && c != '\\') letters += static_cast<char>(c);
    };
#ifdef _WIN32
    for (const wchar_t* c = archive_entry_pathname_w(entry); c != nullptr && *c != L'\0'; ++c)
        keep(static_cast<int>(*c));
#else
    for (const char* c = archive_entry_pathname(entry); c != nullptr && *c != '\0'; ++c)
        keep(static_cast<int>(static_cast<unsigned char>(*c)));
#endif
    return letters;
}

Member::Kind kind_of(archive_entry* entry) {
    if (archive_entry_hardlink(entry) != nullptr || archive_entry_hardlink_utf8(entry) != nullptr ||
        archive_entry_hardlink_w(entry) != nullptr)
        return Member::Kind::hardlink;
    switch (archive_entry_filetype(entry)) {
        case 0:  // no type stated: a file, as POSIX tar takes it (its data would be lost otherwise)
        case AE_IFREG:
            return Member::Kind::file;
        case AE_IFDIR:
            return Member::Kind::folder;
        case AE_IFLNK:
            return Member::Kind::symlink;
        default:
            return Member::Kind::other;
    }
}

// The decoded stream libarchive reads, and where a failure to decode it
// is kept (libarchive hears of it only as a failure).
struct DecodedInput {
    std::unique_ptr<DecodedStream> stream;
    std::exception_ptr* failure;
    // Plain bytes to hand on at most, then the end (for a look ahead).
    std::uint64_t budget = UINT64_MAX;
};

la_ssize_t read_decoded(archive* handle, void* data, const void** buffer) {
    // (No exception may cross libarchive's C.)
    auto* input = static_cast<DecodedInput*>(data);
    try {
        if (input->budget == 0) return 0;
        const std::vector<unsigned char>& piece = input->stream->next();
        input->budget -= std::min<std::uint64_t>(input->budget, piece.size());
        *buffer = piece.data();
        return static_cast<la_ssize_t>(piece.size());
    } catch (...) {
        *input->failure = std::current_exception();
        archive_set_error(handle, EIO, "%s", "decoding failed");
        return -1;
    }
}

int close_decoded(archive*, void* data) {
    delete static_cast<DecodedInput*>(data);
    return ARCHIVE_OK;
}

// Plain bytes of an archive read ahead at most for its names: those of all
// but the largest archives, at a bounded cost (what a compressed one holds
// there is decoded twice).
constexpr std::uint64_t SURVEYED_BYTES = 8u << 20;

// The legacy names in the headers of the archive `handle` is open on, read
// from its headers alone before the pass so that they are judged together,
// as far as MOST_HEADERS headers or the end of what it is given (enough to
// judge by; later names are judged as they come): the names that are not
// UTF-8, and, when there are any, those that read oddly as UTF-8 (see
// reads_oddly_as_utf8). A failure ends the look ahead: the pass says what
// it is. Frees `handle`.
std::vector<std::string> legacy_names_ahead(archive* handle, int open_status, bool iso_bytes_only) {
    constexpr int MOST_HEADERS = 4096;
    constexpr std::size_t MOST_NAMES = 1000;
    std::vector<std::string> legacy;
    std::vector<std::string> odd;
    archive_entry* entry = nullptr;
    for (int headers = 0;
         open_status == ARCHIVE_OK && headers < MOST_HEADERS && legacy.size() < MOST_NAMES;
         ++headers) {
        const int status = archive_read_next_header(handle, &entry);
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) break;
        if (is_blank(entry)) continue;
        const bool bytes_only = format_stores_bytes(handle, iso_bytes_only);
        for (const StoredText* forms : {&PATHNAME, &SYMLINK, &HARDLINK}) {
            const StoredForm form = stored_form(entry, *forms, bytes_only);
            if (!form.bytes) continue;
            if (!is_valid_utf8(*form.bytes))
                legacy.push_back(*form.bytes);
            else if (odd.size() < MOST_NAMES && reads_oddly_as_utf8(*form.bytes))
                odd.push_back(*form.bytes);
        }
    }
    archive_read_free(handle);
    if (!legacy.empty()) legacy.insert(legacy.end(), odd.begin(), odd.end());
    return legacy;
}

std::vector<std::string> survey_file_legacy_names(
    const std::shared_ptr<const RandomAccessFile>& file, std::string_view formats,
    bool iso_bytes_only) {
    archive* handle = archive_read_new();
    if (handle == nullptr) return {};
    turn_on(handle, formats);
    std::uint64_t delivered = 0;
    std::exception_ptr failure;
    const int status = open_file_for_libarchive(handle, file, std::nullopt, 64 * 1024, &delivered,
                                                &failure, SURVEYED_BYTES);
    return legacy_names_ahead(handle, status, iso_bytes_only);
}

}  // namespace

std::vector<std::string> LibarchiveSource::survey_legacy_names(
    std::unique_ptr<DecodedStream> stream, std::string_view formats) {
    if (!stream || !names_worth_surveying(formats)) return {};
    archive* handle = archive_read_new();
    if (handle == nullptr) return {};
    turn_on(handle, formats);
    std::exception_ptr failure;
    auto* input = new DecodedInput{std::move(stream), &failure, SURVEYED_BYTES};
    const int status = archive_read_open(handle, input, nullptr, read_decoded, close_decoded);
    return legacy_names_ahead(handle, status, false);
}

LibarchiveSource::LibarchiveSource(std::shared_ptr<const RandomAccessFile> file,
                                   const Opening& opening)
    : _file(std::move(file)),
      _iso_bytes_only(opening.formats.find("iso9660") != std::string_view::npos &&
                      !iso_has_joliet(*_file)),
      _opening(opening),
      _size(_file->size()),
      _passwords(opening.passwords),
      _attempts(opening.passwords, opening.archive),
      // (read ahead once a name needs it: from the file itself, while the
      // pass reads on)
      _names(StreamedNameDecoder::surveyed_when_needed(
          [file = _file, formats = std::string(opening.formats), iso_bytes_only = _iso_bytes_only] {
              return names_worth_surveying(formats)
                         ? survey_file_legacy_names(file, formats, iso_bytes_only)
                         : std::vector<std::string>{};
          },
          system_legacy_code_pages(name_origin(opening.formats)))) {
    _open_file();
}

LibarchiveSource::LibarchiveSource(std::unique_ptr<DecodedStream> stream, const Opening& opening)
    : _opening(opening),
      _size(stream->compressed_size()),
      _passwords(opening.passwords),
      _attempts(opening.passwords, opening.archive),
      _names(opening.surveyed_legacy_names,
             system_legacy_code_pages(name_origin(opening.formats))) {
    _new_handle();
    _stream = stream.get();
    auto* input = new DecodedInput{std::move(stream), &_reading_failure};
    _open(archive_read_open(_archive, input, nullptr, read_decoded, close_decoded));
}

void LibarchiveSource::_new_handle() {
    if (_archive != nullptr) archive_read_free(_archive);
    _archive = archive_read_new();
    if (_archive == nullptr)
        throw ExtractionError(OK_WORDS("Extraction", "Out of memory while opening the archive."));
    give_libarchive_deflate64();
    turn_on(_archive, _opening.formats);
    // The run's passwords are handed out one at a time as libarchive asks,
    // so that each one it uses is known (7z data has no check value: a
    // wrong password shows only as damage).
    if (_passwords != nullptr)
        archive_read_set_passphrase_callback(_archive, this, &LibarchiveSource::_passphrase);
    _member_index = 0;
    _ahead = false;
    _ended = false;
    _delivered = 0;
    _attempts.forget_current();
    _failed_reading = false;
}

void LibarchiveSource::_open_file() {
    for (;;) {
        _new_handle();
        try {
            _open(open_file_for_libarchive(_archive, _file, _opening.patch, _opening.block_size,
                                           &_delivered, &_reading_failure));
            // Headers that decrypted passed their checksum: the password
            // is right, and is tried first on what comes next.
            if (_attempts.has_current()) _attempts.worked();
            return;
        } catch (const ExtractionError& failure) {
            // An encrypted header that does not decrypt: its password is
            // wrong (or the header is damaged); another is asked for.
            if (!_attempts.has_current() || _attempts.not_given() || _failed_reading ||
                failure.kind() == ExtractionError::Kind::cut_short)
                throw;
            _attempts.refuse(true);
        }
    }
}

const char* LibarchiveSource::_passphrase(archive*, void* data) {
    return static_cast<LibarchiveSource*>(data)->_next_password();
}

const char* LibarchiveSource::_next_password() {
    // Asked again for the same member: the last one failed its check.
    if (_asked_before && _attempts.has_current()) _attempts.refuse(false);
    _asked_before = true;
    return _attempts.next();
}

std::optional<LibarchiveSource::StandAloneFiles> LibarchiveSource::stand_alone_files() const {
    std::int64_t window = 0;
    std::int64_t files = 0;
    if (_archive == nullptr || archive_read_7zip_files_stand_alone(_archive, &window, &files) != 1)
        return std::nullopt;
    return StandAloneFiles{static_cast<std::uint64_t>(window), static_cast<std::uint64_t>(files)};
}

bool LibarchiveSource::retry_member() {
    if (_file == nullptr || !_member.encrypted || !_attempts.has_current() || _attempts.not_given())
        return false;
    _attempts.refuse(true);
    const std::size_t current = _member_index - 1;
    _open_file();
    while (_member_index <= current) {
        if (!_read_header()) throw member_error(_member.name, no_reason());
    }
    _ahead = false;
    _asked_before = false;
    return true;
}

void LibarchiveSource::_open(int status) {
    try {
        if (status != ARCHIVE_OK) std::rethrow_exception(_failure({}));
        // libarchive reads any file as raw data: a compressed file must be.
        if (_opening.must_be_compressed && archive_filter_code(_archive, 0) == ARCHIVE_FILTER_NONE)
            throw ExtractionError(OK_WORDS(
                "Extraction", "The file is not compressed in any way this program reads."));
        // The first header too: a file that is not an archive of its kind
        // often shows it only there.
        _ahead = _read_header();
        _ended = !_ahead;
        const int base = archive_format(_archive) & ARCHIVE_FORMAT_BASE_MASK;
        _stores_data = _stream == nullptr &&
                       archive_filter_code(_archive, 0) == ARCHIVE_FILTER_NONE &&
                       (base == ARCHIVE_FORMAT_TAR || base == ARCHIVE_FORMAT_CPIO ||
                        base == ARCHIVE_FORMAT_ISO9660);
    } catch (...) {
        archive_read_free(_archive);
        _archive = nullptr;
        if (_attempts.not_given()) throw password_not_given();
        throw;
    }
}

LibarchiveSource::~LibarchiveSource() {
    if (_archive != nullptr) archive_read_free(_archive);
}

bool LibarchiveSource::next(Member& member) {
    _asked_before = false;
    if (!_ahead) {
        if (_ended || !_read_header()) {
            _ended = true;
            return false;
        }
    }
    _ahead = false;
    member = _member;
    return true;
}

std::optional<std::string> LibarchiveSource::_stored_text(archive_entry* entry,
                                                          const StoredText& forms) {
    StoredForm form = stored_form(entry, forms, format_stores_bytes(_archive, _iso_bytes_only));
    if (!form.bytes) return std::move(form.text);
    std::string text = _names.decode(*form.bytes);
    // CAB separates folders with "\"; libarchive turns it into "/" only in
    // names it could decode itself. In a decoded name every "\" left is one
    // (a Shift-JIS letter's second byte 0x5C is inside its letter now).
    if (archive_format(_archive) == ARCHIVE_FORMAT_CAB)
        std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

archive_entry* LibarchiveSource::_next_entry() {
    archive_entry* entry = nullptr;
    int status = archive_read_next_header(_archive, &entry);
    // A record libarchive gives up on and says so with a warning, giving no
    // member (an ISO folder whose data another one shares, already read
    // through that one): it goes on with the next, as bsdtar does.
    for (int skipped = 0;
         status == ARCHIVE_WARN && is_blank(entry) && skipped < MOST_SKIPPED_RECORDS; ++skipped)
        status = archive_read_next_header(_archive, &entry);
    if (status == ARCHIVE_EOF) return nullptr;
    if (status < ARCHIVE_WARN) {
        // (A refusal of ours, such as a key too costly to make, says why.)
        if (archive_read_has_encrypted_entries(_archive) > 0 && !_reading_failure &&
            !refused_by_us(_archive))
            throw ExtractionError(OK_WORDS(
                "Extraction", "The archive is password-protected and cannot be extracted."));
        std::rethrow_exception(_failure(_member.name));
    }
    return entry;
}

namespace {

// How many bytes of a sparse file's data the archive holds, when it holds
// holes; nullopt for a file without.
std::optional<std::uint64_t> stored_bytes_of_sparse(archive_entry* entry, std::uint64_t size) {
    if (archive_entry_sparse_count(entry) <= 0) return std::nullopt;
    std::uint64_t stored = 0;
    la_int64_t offset = 0;
    la_int64_t length = 0;
    archive_entry_sparse_reset(entry);
    while (archive_entry_sparse_next(entry, &offset, &length) == ARCHIVE_OK)
        if (length > 0) stored += static_cast<std::uint64_t>(length);
    if (stored < size) return stored;
    return std::nullopt;
}

}  // namespace

void LibarchiveSource::_describe(archive_entry* entry, const std::string& name) {
    Member& member = _member;
    member = Member{};
    member.name = name;
    member.kind = kind_of(entry);
    if (member.kind == Member::Kind::symlink || member.kind == Member::Kind::hardlink) {
        const bool hard = member.kind == Member::Kind::hardlink;
        const std::optional<std::string> target = _stored_text(entry, hard ? HARDLINK : SYMLINK);
        if (!target)
            throw member_error(member.name,
                               OK_WORDS("Extraction", "its link target cannot be read."));
        member.link_target = *target;
    }
    if (archive_entry_size_is_set(entry) != 0)
        member.size = static_cast<std::uint64_t>(archive_entry_size(entry));
    member.permissions = static_cast<unsigned>(archive_entry_perm(entry)) & 0777u;
    if (archive_entry_mtime_is_set(entry) != 0) {
        member.modified_seconds = archive_entry_mtime(entry);
        member.modified_nanoseconds = static_cast<std::uint32_t>(archive_entry_mtime_nsec(entry));
    }
    member.encrypted = archive_entry_is_data_encrypted(entry) > 0;
    if (member.kind == Member::Kind::file && member.size)
        member.stored_size = stored_bytes_of_sparse(entry, *member.size);
}

std::string LibarchiveSource::_link_target_in_data(const std::string& name) {
    // (its size checked in the directory)
    std::string target(MOST_LINK_TARGET, '\0');
    std::size_t got = 0;
    while (got < target.size()) {
        const la_ssize_t now =
            archive_read_data(_archive, target.data() + got, target.size() - got);
        if (now < 0) std::rethrow_exception(_member_failure(name));
        if (now == 0) break;
        got += static_cast<std::size_t>(now);
    }
    target.resize(got);
    return target;
}

bool LibarchiveSource::_read_header() {
    archive_entry* entry = _next_entry();
    if (entry == nullptr) return false;
    const std::optional<std::string> name = _stored_text(entry, PATHNAME);
    _describe(entry, name.value_or(std::string()));
    _amended = {};
    if (_opening.amendments != nullptr) {
        const std::string letters = ascii_letters(entry);
        std::optional<std::uint64_t> size;
        if (archive_entry_size_is_set(entry) != 0)
            size = static_cast<std::uint64_t>(archive_entry_size(entry));
        _amended = _opening.amendments->amend({_member_index, letters, size}, _member);
    }
    ++_member_index;
    if (!name && !_amended.named)
        throw ExtractionError(
            OK_WORDS("Extraction", "The archive is damaged: a member's name cannot be read."));
    if (_amended.target_in_data && _member.kind == Member::Kind::file) {
        _member.link_target = _link_target_in_data(_member.name);
        _member.kind = Member::Kind::symlink;
    }
    return true;
}

bool LibarchiveSource::read(Piece& piece) {
    piece = Piece{};
    // (no password would help: say so rather than ask for one)
    if (_amended.unreadable) throw member_error(_member.name, *_amended.unreadable);
    // An empty member has nothing to decode (and libarchive 3.7.4 failed on
    // an empty LZMA member of a ZIP, which Python's zipfile writes): the
    // checksum its family read must be that of no bytes.
    if (_member.size == std::uint64_t{0} && _amended.crc32) {
        if (*_amended.crc32 != 0) throw member_error(_member.name, damaged_data());
        return false;
    }
    const void* data = nullptr;
    std::size_t size = 0;
    la_int64_t offset = 0;
    const int status = archive_read_data_block(_archive, &data, &size, &offset);
    // (A checksum that does not match comes as a warning with the last
    // block: 7z's CRC, LHA's, ZIP's authentication code.)
    if (status <= ARCHIVE_WARN) {
        // (libarchive reads on past a member that failed unless it gave
        // up on the archive; our own reading failing is the file's end.)
        _beyond_repair = status == ARCHIVE_FATAL || _reading_failure != nullptr;
        if (_attempts.not_given()) throw password_not_given();
        // Data decrypted with a password nothing checked fails as damage.
        if (_member.encrypted && _attempts.has_current() && !_reading_failure &&
            words_for(_archive, no_reason()).damage)
            throw member_error(_member.name, wrong_password_or_damaged(),
                               ExtractionError::Kind::wrong_password);
        std::rethrow_exception(_member_failure(_member.name));
    }
    // The member decrypted whole: the password is a good one.
    if (status == ARCHIVE_EOF && _member.encrypted) _attempts.worked();
    piece.data = static_cast<const char*>(data);
    piece.size = status == ARCHIVE_EOF ? 0 : size;
    piece.offset = offset > 0 ? static_cast<std::uint64_t>(offset) : 0;
    return status != ARCHIVE_EOF;
}

std::exception_ptr LibarchiveSource::_failure(const std::string& previous) {
    // A failure of our own reading (the file, our decoder, a stop) is told
    // as it was.
    if (_reading_failure) {
        _failed_reading = true;
        return std::exchange(_reading_failure, nullptr);
    }
    return std::make_exception_ptr(archive_failure(_archive, previous));
}

std::exception_ptr LibarchiveSource::_member_failure(const std::string& name) {
    if (_reading_failure) {
        try {
            std::rethrow_exception(std::exchange(_reading_failure, nullptr));
        } catch (const ExtractionError& failure) {
            std::string why = failure.what();
            if (!why.empty())
                why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
            return std::make_exception_ptr(member_error(name, why, failure.kind()));
        } catch (...) {
            return std::current_exception();
        }
    }
    return std::make_exception_ptr(member_failure(_archive, name));
}

ReadProgress LibarchiveSource::progress() const {
    // (Some readers read ahead past the end: never more than all of it.)
    const std::uint64_t read = _stream != nullptr ? _stream->compressed_read() : _delivered;
    return {std::min(read, _size), _size};
}

}  // namespace ok

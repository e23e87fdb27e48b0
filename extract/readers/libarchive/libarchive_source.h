#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/decoded_stream.h"
#include "common/passwords.h"
#include "readers/libarchive/file_callbacks.h"
#include "readers/libarchive/member_amendments.h"
#include "readers/member_source.h"
#include "readers/names/legacy_names.h"
#include "readers/shared/scoped_utf8_locale.h"

struct archive;
struct archive_entry;

namespace ok {

struct StoredText;

// One archive read through libarchive, member by member, with names decoded
// to UTF-8 whatever the process locale is. Failures are ExtractionErrors
// carrying libarchive's own text (our patches' texts as they stand).
class LibarchiveSource final : public MemberSource {
  public:
    struct Opening {
        // libarchive's readers turned on, by name, blank-separated: "7zip",
        // "tar", "cpio", "iso9660", "cab", "lha", "xar", "raw", "rar", "rar5",
        // "zip", "zip_streamable" (a ZIP read from one local header to the
        // next). Every compression libarchive knows is turned on with them.
        std::string_view formats;
        std::size_t block_size = 64 * 1024;  // how much is read at a time
        std::optional<BytePatch>
            patch;  // bytes read in place of the file's own (see file_callbacks.h)
        bool must_be_compressed = false;  // "raw": a file that is not compressed is not one of ours
        // What the family knows of the members better than libarchive, if
        // anything.
        std::shared_ptr<const MemberAmendments> amendments;
        // Names of an archive read from a decoded stream that are not
        // UTF-8, read ahead, for its names to be judged together (one read
        // from a file is read ahead by the source itself).
        std::vector<std::string> surveyed_legacy_names;
        // For encrypted members (libarchive decrypts ZIP's and 7z's): the
        // run's passwords, and the archive they are asked for by.
        Passwords* passwords = nullptr;
        std::filesystem::path archive;
    };

    // Opens `file` and reads the first member's header, so that a file that
    // is not an archive of its kind fails here, before anything is made.
    // Throws ExtractionError.
    LibarchiveSource(std::shared_ptr<const RandomAccessFile> file, const Opening& opening);
    // The same, reading the plain bytes `stream` decodes (see decoded_stream.h).
    LibarchiveSource(std::unique_ptr<DecodedStream> stream, const Opening& opening);

    // The names that are not UTF-8 in the headers of the archive `stream`
    // decodes, in `formats`, for Opening::surveyed_legacy_names: from its
    // first megabytes only, which hold the names of all but the largest
    // archives, at the cost of decoding those twice.
    static std::vector<std::string> survey_legacy_names(std::unique_ptr<DecodedStream> stream,
                                                        std::string_view formats);
    ~LibarchiveSource() override;
    LibarchiveSource(const LibarchiveSource&) = delete;
    LibarchiveSource& operator=(const LibarchiveSource&) = delete;

    bool next(Member& member) override;
    bool read(Piece& piece) override;
    ReadProgress progress() const override;
    std::vector<std::filesystem::path> files() const override {
        return _file ? _file->paths() : std::vector<std::filesystem::path>{};
    }
    bool decrypts() const override { return _passwords != nullptr; }
    // (An archive that stores its members' data, compressed by nothing:
    // libarchive only copies it.)
    bool decodes_on_the_calling_thread() const override { return !_stores_data; }
    // Opens the archive again with another password and reads up to the
    // current member (a file only: a decoded stream cannot go back).
    bool retry_member() override;
    bool goes_on_after_failure() const override { return !_beyond_repair; }

    // For a 7z whose files each have a stream of their own and no
    // encryption (reading one never decodes another): the most memory one
    // file's window or model takes, and how many files its header lists.
    // nullopt for any other archive.
    struct StandAloneFiles {
        std::uint64_t largest_window = 0;
        std::uint64_t files = 0;
    };
    std::optional<StandAloneFiles> stand_alone_files() const;

  private:
    // libarchive's question for a passphrase (another after one that
    // failed its check): the next of the run's passwords not yet refused
    // here, else the user's answer; nullptr when none was given.
    static const char* _passphrase(archive* archive, void* self);
    const char* _next_password();
    // Opens the file with a new libarchive handle and reads the first
    // header, asking again while an encrypted header does not decrypt.
    void _open_file();
    void _new_handle();
    void _open(int status);
    // Reads the next header into `_member`; false at the end.
    bool _read_header();
    // The next entry, past records that give no member; nullptr at the end.
    // Throws the archive's failure.
    archive_entry* _next_entry();
    // `_member` as `entry` says, named `name`.
    void _describe(archive_entry* entry, const std::string& name);
    // A link target stored as the member's data, read whole.
    std::string _link_target_in_data(const std::string& name);
    // A name or link target of the current entry in UTF-8; nullopt when
    // libarchive has it in no form.
    std::optional<std::string> _stored_text(archive_entry* entry, const StoredText& forms);
    // The failure to throw after libarchive failed: the archive's (right
    // after the member `previous`) or the current member's.
    std::exception_ptr _failure(const std::string& previous);
    std::exception_ptr _member_failure(const std::string& name);

    ScopedUtf8Locale _locale;  // first in, last out: names convert through it
    archive* _archive = nullptr;
    std::shared_ptr<const RandomAccessFile> _file;  // when opened from one, to open again
    bool _iso_bytes_only = false;  // an ISO image's names are its bytes (no Joliet)
    Opening _opening;
    std::size_t _member_index = 0;
    Member _member;
    // The current member's, as its family amended it.
    MemberAmendments::Amended _amended;
    bool _ahead = false;        // _member holds a header read ahead, not yet handed out
    bool _stores_data = false;  // read from a file, no compression on the whole or per member
    bool _ended = false;
    std::uint64_t _size = 0;                 // of the archive, for progress
    std::uint64_t _delivered = 0;            // bytes handed to libarchive
    const DecodedStream* _stream = nullptr;  // when reading one (libarchive owns it)
    std::exception_ptr _reading_failure;     // of our own reading, under libarchive
    bool _beyond_repair = false;             // the reading of the archive failed for good
    bool _failed_reading = false;            // the last failure told was that
    Passwords* _passwords = nullptr;
    PasswordAttempts _attempts;  // the last one handed to libarchive is current
    bool _asked_before = false;  // for the current member
    StreamedNameDecoder _names;  // the archive's names, judged together
};

}  // namespace ok

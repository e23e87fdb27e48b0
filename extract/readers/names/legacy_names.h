#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/names/code_page.h"

namespace ok {

// Chooses the one code page in which an archive's legacy names were written:
// the names stored that are not valid UTF-8 (in ZIP, those without the UTF-8
// flag). The candidates: the pages that uchardet, a statistical detector,
// takes the names to be in; `system_pages`, the pages the user's system
// writes (see system_legacy_code_pages), as Explorer's ZIP folders read
// names; and the DOS Western pages 437 and 850. A candidate counts only when
// it reads every name cleanly: every byte sequence defined, every character
// one that names are made of (letters, digits, a few marks), so a page that
// gives symbols and box drawing where letters were meant is not taken. The
// detector's page goes first when it is one of the system's; then the
// system's first clean page when it is double-byte (Japanese, Chinese,
// Korean systems) or the detector found nothing clean; then the detector's
// page; then 437 or 850, whichever reads the names better, 437 on a tie.
CodePage choose_legacy_code_page(const std::vector<std::string>& legacy_names,
                                 const std::vector<CodePage>& system_pages = {});

// Where the archive's kind was born, which decides the pages its legacy
// names are likely in: DOS and Windows archivers (ZIP, CAB, LHA, RAR) wrote
// the OEM page of the system's language; Unix tools (tar, cpio, ISO's Rock
// Ridge names) wrote the locale's character set.
enum class NameOrigin { dos, unix };

// The pages the user's system writes such names in, most likely first: on
// Windows its OEM page, then its ANSI page; elsewhere those of the locale
// (see legacy_code_pages_of_locale). Only pages of ours.
std::vector<CodePage> system_legacy_code_pages(NameOrigin origin);

// The pages that archives of `origin` made under the locale `locale`
// ("ja_JP.UTF-8", "ru_RU.KOI8-R", "de_DE@euro"…) hold names in: for Unix
// tools the locale's own character set when that is a legacy one, then
// those its language was written in.
std::vector<CodePage> legacy_code_pages_of_locale(std::string_view locale, NameOrigin origin);

// Whether `name`, valid UTF-8, holds characters that no name is made of
// when read as UTF-8 (IPA letters, symbols, controls): in an archive whose
// other names are legacy it is more likely legacy bytes that happen to form
// UTF-8, as short EUC-JP, GBK and EUC-KR names often do.
bool reads_oddly_as_utf8(std::string_view name);

// Decodes the names of one archive whose names are all known at once:
// UTF-8 where they are valid UTF-8, the archive's legacy code page otherwise.
class LegacyNameDecoder {
  public:
    // `legacy_names`: the archive's names that are not valid UTF-8, as stored.
    LegacyNameDecoder(const std::vector<std::string>& legacy_names,
                      const std::vector<CodePage>& system_pages);

    CodePage code_page() const { return _page; }

    // `raw` as UTF-8: kept when it is valid UTF-8 (unless it reads oddly as
    // UTF-8 and cleanly in the archive's code page, the archive having
    // legacy names), else read in the archive's code page (or code page
    // 437, which reads any bytes, for a name the chosen page cannot read).
    std::string decode(std::string_view raw) const;

  private:
    CodePage _page;
    bool _has_legacy;
};

// Decodes the names of one archive read as a stream, whose names come one by
// one: valid UTF-8 stays as it is (but as LegacyNameDecoder says); the
// legacy names share one code page,
// chosen from the names surveyed ahead when there are any, else from the
// first legacy name. The page changes only when a later name does not read
// cleanly in it, judged then with every legacy name seen so far, so the
// names of one folder keep reading alike.
class StreamedNameDecoder {
  public:
    // `surveyed`: legacy names of the archive found ahead of the pass.
    StreamedNameDecoder(std::vector<std::string> surveyed, std::vector<CodePage> system_pages);
    // The same, the names surveyed by `survey` only once a name that is
    // not plain printable ASCII comes (which any survey leaves as it is):
    // an archive of such names alone is never read ahead for its names.
    static StreamedNameDecoder surveyed_when_needed(
        std::function<std::vector<std::string>()> survey, std::vector<CodePage> system_pages);

    std::string decode(std::string_view raw);

    std::optional<CodePage> code_page() const { return _page; }

  private:
    void _judge_surveyed();

    std::function<std::vector<std::string>()> _survey;  // (until it has run)
    std::vector<std::string> _legacy;                   // the names judged so far
    std::vector<CodePage> _system_pages;
    std::optional<CodePage> _page;
};

// `raw` read in `page`, where a "/" right after a lead byte of a double-byte
// page is taken as the "\" it was: libarchive turns every "\" of a name
// without "/" into "/", also the second byte of a Shift-JIS or GBK letter.
std::optional<std::string> decode_legacy_name(std::string_view raw, CodePage page);

}  // namespace ok

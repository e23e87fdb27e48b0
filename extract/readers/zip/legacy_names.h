#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/zip/code_page.h"

namespace ok {

// Chooses the one code page in which an archive's legacy names were written:
// the names stored without the UTF-8 flag that are not valid UTF-8. The
// candidates: the pages that uchardet, a statistical detector, takes the
// names to be in; `system_first`, Windows' OEM code page, as Explorer's ZIP
// folders read names; and the DOS Western pages 437 and 850. A candidate
// counts only when it reads every name cleanly: every byte sequence defined,
// every character one that names are made of (letters, digits, a few
// marks), so a page that gives symbols and box drawing where letters were
// meant is not taken. The system's page comes first when it is double-byte
// (Japanese, Chinese, Korean systems) or the detector found nothing clean;
// then the detector's page; then 437 or 850, whichever reads the names
// better, 437 on a tie.
CodePage choose_legacy_code_page(const std::vector<std::string>& legacy_names,
                                 std::optional<CodePage> system_first = std::nullopt);

// The system's OEM code page on Windows, when it is one of ours; else nullopt.
std::optional<CodePage> system_legacy_code_page();

// Decodes the names of one archive: UTF-8 where they are valid UTF-8, the
// archive's legacy code page otherwise.
class LegacyNameDecoder {
  public:
    // `legacy_names`: the archive's names that are not valid UTF-8, as stored.
    explicit LegacyNameDecoder(const std::vector<std::string>& legacy_names);

    CodePage code_page() const { return _page; }

    // `raw` as UTF-8: kept when it is valid UTF-8, else read in the
    // archive's code page (or code page 437, which reads any bytes, for a
    // name the chosen page cannot read).
    std::string decode(std::string_view raw) const;

  private:
    CodePage _page;
};

// `raw` read in `page`, where a "/" right after a lead byte of a double-byte
// page is taken as the "\" it was: libarchive turns every "\" of a name
// without "/" into "/", also the second byte of a Shift-JIS or GBK letter.
std::optional<std::string> decode_legacy_name(std::string_view raw, CodePage page);

}  // namespace ok

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ok {

// The code pages that DOS and Windows archivers, and Unix systems before
// UTF-8, wrote names in.
enum class CodePage {
    cp437,
    cp850,
    cp852,
    cp866,
    cp932,
    cp936,
    cp949,
    cp950,
    cp1250,
    cp1251,
    cp1252,
    koi8_r,
    euc_jp
};

struct CodePageInfo {
    CodePage page;
    unsigned windows_number;  // as MultiByteToWideChar knows it
    const char* iconv_name;   // as glibc's iconv knows it
    bool double_byte;         // lead bytes take a second byte (CJK)
};

inline constexpr std::array<CodePageInfo, 13> CODE_PAGES = {{
    {CodePage::cp437, 437, "CP437", false},
    {CodePage::cp850, 850, "CP850", false},
    {CodePage::cp852, 852, "CP852", false},
    {CodePage::cp866, 866, "CP866", false},
    {CodePage::cp932, 932, "CP932", true},
    {CodePage::cp936, 936, "CP936", true},
    {CodePage::cp949, 949, "CP949", true},
    {CodePage::cp950, 950, "CP950", true},
    {CodePage::cp1250, 1250, "CP1250", false},
    {CodePage::cp1251, 1251, "CP1251", false},
    {CodePage::cp1252, 1252, "CP1252", false},
    {CodePage::koi8_r, 20866, "KOI8-R", false},
    {CodePage::euc_jp, 20932, "EUC-JP", true},  // Japanese Unix systems'
}};

const CodePageInfo& code_page_info(CodePage page);

// The code page that Windows numbers `windows_number`, if it is one of ours.
std::optional<CodePage> code_page_numbered(unsigned windows_number);

// `raw` read in `page`, as UTF-8; nullopt when it holds a byte sequence the
// code page does not define. Thread-safe.
std::optional<std::string> decode_code_page(std::string_view raw, CodePage page);

// `utf8` written in `page`; nullopt when the code page lacks one of its
// characters (a password typed today, as an old archiver wrote it).
std::optional<std::string> encode_code_page(std::string_view utf8, CodePage page);

}  // namespace ok

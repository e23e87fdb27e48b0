/*
 * Converts text between UTF-8 and the legacy code pages listed in CODE_PAGES, through the Windows
 * API on Windows and iconv elsewhere. Both builds keep the same contract: empty text stays empty,
 * and a character the converter cannot handle fails the whole text with nullopt. Decoding cp437
 * goes to decode_cp437 instead of the system's converter, while encoding to it does not.
 */
#include "readers/names/code_page.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>

#include <cerrno>
#endif

#include "readers/names/stored_name.h"

namespace ok {

const CodePageInfo& code_page_info(CodePage page) {
    // Each CodePage must have its entry in CODE_PAGES, since the search result is dereferenced as
    // it is.
    return *std::find_if(CODE_PAGES.begin(), CODE_PAGES.end(),
                         [page](const CodePageInfo& info) { return info.page == page; });
}

std::optional<CodePage> code_page_numbered(unsigned windows_number) {
    for (const CodePageInfo& info : CODE_PAGES)
        if (info.windows_number == windows_number) return info.page;
    return std::nullopt;
}

#ifdef _WIN32

std::optional<std::string> decode_code_page(std::string_view raw, CodePage page) {
    // MultiByteToWideChar fails on a length of 0, which would be taken for undefined bytes.
    if (raw.empty()) return std::string();
    if (page == CodePage::cp437) return decode_cp437(raw);
    const UINT number = code_page_info(page).windows_number;
    const int length = static_cast<int>(raw.size());
    // This call only measures. With MB_ERR_INVALID_CHARS, a sequence the page does not define
    // makes it return 0 instead of being replaced or dropped.
    const int wide_length =
        MultiByteToWideChar(number, MB_ERR_INVALID_CHARS, raw.data(), length, nullptr, 0);
    if (wide_length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
    MultiByteToWideChar(number, MB_ERR_INVALID_CHARS, raw.data(), length, wide.data(), wide_length);
    const int utf8_length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(utf8_length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_length, utf8.data(), utf8_length, nullptr,
                        nullptr);
    return utf8;
}

std::optional<std::string> encode_code_page(std::string_view utf8, CodePage page) {
    if (utf8.empty()) return std::string();
    const int length = static_cast<int>(utf8.size());
    const int wide_length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (wide_length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(),
                        wide_length);
    const UINT number = code_page_info(page).windows_number;
    BOOL lacking = FALSE;
    // Without WC_NO_BEST_FIT_CHARS a missing character could turn into a similar one; with it the
    // default character stands in and `lacking` is set.
    const int out_length = WideCharToMultiByte(number, WC_NO_BEST_FIT_CHARS, wide.data(),
                                               wide_length, nullptr, 0, nullptr, &lacking);
    if (out_length <= 0 || lacking) return std::nullopt;
    std::string out(static_cast<std::size_t>(out_length), '\0');
    WideCharToMultiByte(number, WC_NO_BEST_FIT_CHARS, wide.data(), wide_length, out.data(),
                        out_length, nullptr, &lacking);
    SecureZeroMemory(wide.data(), wide.size() * sizeof(wchar_t));
    return out;
}

#else

namespace {

std::optional<std::string> convert(std::string_view in_text, const char* to, const char* from,
                                   std::size_t growth) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // iconv takes a pointer to non-const input, hence the copy.
    std::string in(in_text);
    // `growth` is the room in output bytes per input byte: a 10-byte name being decoded gets 10 *
    // 4 + 4 = 44. Were that too little, iconv would fail rather than cut the text short.
    std::string out(in.size() * growth + 4, '\0');
    char* in_at = in.data();
    std::size_t in_left = in.size();
    char* out_at = out.data();
    std::size_t out_left = out.size();
    const std::size_t converted = iconv(converter, &in_at, &in_left, &out_at, &out_left);
    iconv_close(converter);
    std::fill(in.begin(), in.end(), '\0');  // (it may be a password)
    // Input that ends inside a multi-byte character also makes iconv return -1.
    if (converted == static_cast<std::size_t>(-1) || in_left != 0) return std::nullopt;
    // `out_left` counts the bytes iconv did not write, so this cuts the unused tail.
    out.resize(out.size() - out_left);
    return out;
}

}  // namespace

std::optional<std::string> decode_code_page(std::string_view raw, CodePage page) {
    if (raw.empty()) return std::string();
    if (page == CodePage::cp437) return decode_cp437(raw);
    // glibc keeps its converters loaded once used, so opening one per call is cheap.
    return convert(raw, "UTF-8", code_page_info(page).iconv_name, 4);
}

std::optional<std::string> encode_code_page(std::string_view utf8, CodePage page) {
    if (utf8.empty()) return std::string();
    return convert(utf8, code_page_info(page).iconv_name, "UTF-8", 2);
}

#endif

}  // namespace ok

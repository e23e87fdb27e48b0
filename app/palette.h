#pragma once

// The named colours every window uses.
namespace ok {

inline constexpr const char* CLR_BG = "#f0f2f6";
inline constexpr const char* CLR_SURFACE = "#ffffff";
inline constexpr const char* CLR_BORDER = "#d1d9e6";
inline constexpr const char* CLR_HEADER = "#003d82";
inline constexpr const char* CLR_ACCENT = "#0064c8";
inline constexpr const char* CLR_ACCENT_H = "#004fa0";
inline constexpr const char* CLR_TEXT = "#1a2332";
inline constexpr const char* CLR_SUB = "#546e7a";
inline constexpr const char* CLR_SUCCESS = "#2e7d32";
inline constexpr const char* CLR_ERROR = "#c62828";
inline constexpr const char* CLR_INPUT_BG = "#f8fafc";
inline constexpr const char* CLR_BTN_SEC = "#e3eaf4";
inline constexpr const char* CLR_BTN_SEC_H = "#cdd8eb";
// The ring around the control that has the keyboard's focus.
inline constexpr const char* CLR_FOCUS = "#1a2332";

}  // namespace ok

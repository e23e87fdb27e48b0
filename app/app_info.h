/*
 * Holds the program's name and version as compile-time constants.
 */
#pragma once

namespace ok {

inline constexpr const char* APP_NAME = "OmbrelKastavel";
inline constexpr const char* VERSION = "1.0.0";

}  // namespace ok

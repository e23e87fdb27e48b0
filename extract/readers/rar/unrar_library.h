#pragma once

// RARLAB's UnRAR library interface, with what its header needs first on
// each platform.
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#define _UNIX
#endif
#include <unrar/dll.hpp>

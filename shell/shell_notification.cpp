/*
 * Looks up SHChangeNotify in shell32.dll at run time, calls it once and unloads the library;
 * outside Windows the function does nothing.
 */
#include "shell_notification.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace ok::shell {

void notify_associations_changed() {
#ifdef _WIN32
    constexpr LONG SHCNE_ASSOCCHANGED_EVENT = 0x08000000;
    using ShChangeNotify = void(WINAPI*)(LONG, UINT, const void*, const void*);
    HMODULE shell32 = LoadLibraryW(L"shell32.dll");
    if (shell32 == nullptr) return;
    const auto notify = reinterpret_cast<ShChangeNotify>(
        reinterpret_cast<void*>(GetProcAddress(shell32, "SHChangeNotify")));
    if (notify != nullptr) notify(SHCNE_ASSOCCHANGED_EVENT, 0, nullptr, nullptr);
    // Balances LoadLibraryW, so repeated calls leave no extra references to the library.
    FreeLibrary(shell32);
#endif
}

}  // namespace ok::shell

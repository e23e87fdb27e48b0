/*
 * Carries out the registry operations as Win32 calls on paths below one root key, converting UTF-8
 * to wide text on the way in. Each call's returned status decides the outcome: a missing key
 * becomes false where the method returns bool, and other failures go through throw_registry_error,
 * which adds the system's text and keeps the code. Opening for writing hands the raw handle to a
 * WinRegistryKey, while the query methods close theirs before they return.
 */
#include "win_registry.h"
#include "common/words.h"

namespace ok::shell {
namespace {

std::string system_text(LONG code) {
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in `buffer`, hence
    // the cast of a pointer to a pointer. Inserts are ignored because no arguments are passed for
    // placeholders such as %1.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 ? std::wstring(buffer, length) : L"";
    LocalFree(buffer);
    // System messages usually end in a line break, which would split the combined error text. A
    // code without a text, say 12345, gives "error 12345".
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    if (text.empty()) return "error " + std::to_string(code);
    return utf8_from_wide(text);
}

// Owns the handle and closes it once; copying is deleted because two copies would close the same
// handle.
class WinRegistryKey : public RegistryKey {
  public:
    WinRegistryKey(HKEY key, std::string path) : _key(key), _path(std::move(path)) {}
    ~WinRegistryKey() override { RegCloseKey(_key); }
    WinRegistryKey(const WinRegistryKey&) = delete;
    WinRegistryKey& operator=(const WinRegistryKey&) = delete;

    void set_string(const std::string& name, const std::string& value) override {
        const std::wstring data = wide_from_utf8(value);
        // The size is in bytes and includes the terminating null: "abc" gives (3 + 1) * 2 = 8. A
        // null name addresses the key's default value.
        const LONG status =
            RegSetValueExW(_key, name.empty() ? nullptr : wide_from_utf8(name).c_str(), 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(data.c_str()),
                           static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
        if (status != ERROR_SUCCESS)
            throw_registry_error(fill_in(OK_WORDS("Shell", "Cannot set a value of '%1'"), _path),
                                 status);
    }

  private:
    HKEY _key;
    std::string _path;
};

}  // namespace

void throw_registry_error(const std::string& what, LONG code) {
    throw RegistryError(what + ": " + system_text(code), code);
}

WinRegistry::WinRegistry(HKEY root) : _root(root) {}

std::unique_ptr<RegistryKey> WinRegistry::open_or_create(const std::string& path) {
    HKEY key = nullptr;
    // RegCreateKeyExW opens an existing key and creates missing ones, parents included.
    const LONG status = RegCreateKeyExW(_root, wide_from_utf8(path).c_str(), 0, nullptr, 0,
                                        KEY_WRITE | KEY_READ, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS)
        throw_registry_error(
            fill_in(OK_WORDS("Shell", "Cannot open or create '%1'"), "HKEY_CURRENT_USER\\" + path),
            status);
    return std::make_unique<WinRegistryKey>(key, path);
}

bool WinRegistry::key_exists(const std::string& path) {
    HKEY key = nullptr;
    const LONG status = RegOpenKeyExW(_root, wide_from_utf8(path).c_str(), 0, KEY_READ, &key);
    if (status == ERROR_FILE_NOT_FOUND) return false;
    if (status != ERROR_SUCCESS)
        throw_registry_error(
            fill_in(OK_WORDS("Shell", "Cannot open '%1'"), "HKEY_CURRENT_USER\\" + path), status);
    RegCloseKey(key);
    return true;
}

bool WinRegistry::delete_key(const std::string& path) {
    const LONG status = RegDeleteKeyW(_root, wide_from_utf8(path).c_str());
    if (status == ERROR_FILE_NOT_FOUND) return false;
    if (status != ERROR_SUCCESS)
        throw_registry_error(
            fill_in(OK_WORDS("Shell", "Cannot delete '%1'"), "HKEY_CURRENT_USER\\" + path), status);
    return true;
}

// False means either that the key was missing or that it still holds something; callers cannot
// tell which.
bool WinRegistry::delete_if_empty(const std::string& path) {
    HKEY key = nullptr;
    const LONG status = RegOpenKeyExW(_root, wide_from_utf8(path).c_str(), 0, KEY_READ, &key);
    if (status == ERROR_FILE_NOT_FOUND) return false;
    if (status != ERROR_SUCCESS)
        throw_registry_error(
            fill_in(OK_WORDS("Shell", "Cannot open '%1'"), "HKEY_CURRENT_USER\\" + path), status);
    DWORD subkeys = 0;
    DWORD values = 0;
    const LONG queried = RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr,
                                          nullptr, &values, nullptr, nullptr, nullptr, nullptr);
    // Closed before the status is checked, so a failed query does not leak the handle.
    RegCloseKey(key);
    if (queried != ERROR_SUCCESS)
        throw_registry_error(
            fill_in(OK_WORDS("Shell", "Cannot read '%1'"), "HKEY_CURRENT_USER\\" + path), queried);
    // Deletion runs only when both counts are zero: RegDeleteKeyW refuses a key with subkeys but
    // would delete one with values.
    return subkeys == 0 && values == 0 && delete_key(path);
}

std::unique_ptr<Registry> open_current_user_registry() {
    return std::make_unique<WinRegistry>(HKEY_CURRENT_USER);
}

}  // namespace ok::shell

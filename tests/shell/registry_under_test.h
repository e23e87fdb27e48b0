/*
 * Lets shell tests run the same checks against a registry file in a temporary folder or, on
 * Windows, against the real registry. A test writes through registry() and then inspects the
 * result with value(), exists() and dump(), which read the stored state afresh on every call. Each
 * fixture owns its storage, and the two dump layouts differ, so a dump is comparable only with one
 * from the same kind of fixture.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "file_registry.h"
#include "registry.h"
#include "temp_folder.h"

#ifdef _WIN32
#include "win_registry.h"
#endif

namespace ok::shell::testing {

// A registry for one test, with a way to read it back that does not go
// through the code under test's writing path.
class RegistryUnderTest {
  public:
    virtual ~RegistryUnderTest() = default;
    virtual Registry& registry() = 0;
    virtual std::optional<std::string> value(const std::string& path, const std::string& name) = 0;
    virtual bool exists(const std::string& path) = 0;
    // Every key and value, one line each, in a fixed order.
    virtual std::string dump() = 0;
};

class FileRegistryUnderTest : public RegistryUnderTest {
  public:
    FileRegistryUnderTest() : _registry(_temp / "config" / "registry.reg") {}
    Registry& registry() override { return _registry; }
    FileRegistry& file_registry() { return _registry; }
    std::optional<std::string> value(const std::string& path, const std::string& name) override {
        // Paths and names are compared exactly here, although FileRegistry ignores ASCII case: a
        // key stored as Software\App is not found as software\app, so the lookup also checks the
        // spelling kept in the file.
        for (const auto& [folded, key] : _registry.load())
            if (key.path == path)
                for (const auto& [value_name, data] : key.values)
                    if (value_name == name) return data;
        return std::nullopt;
    }
    bool exists(const std::string& path) override {
        for (const auto& [folded, key] : _registry.load())
            if (key.path == path) return true;
        return false;
    }
    std::string dump() override { return ok::testing::read_bytes(_registry.file()); }

  private:
    // Must stay declared before _registry: members are built in this order, and the registry's
    // file path is derived from this folder.
    ok::testing::TempFolder _temp;
    FileRegistry _registry;
};

#ifdef _WIN32
// The real registry, rooted at a throw-away key of the test's own below
// HKEY_CURRENT_USER\Software, removed afterwards.
class WinRegistryUnderTest : public RegistryUnderTest {
  public:
    WinRegistryUnderTest() {
        // The process id and a per-process counter keep fixtures apart: the second one in process
        // 1234 gets a key ending in 1234-2.
        _root_path = L"Software\\OmbrelKastavel-tests\\" + std::to_wstring(GetCurrentProcessId()) +
                     L"-" + std::to_wstring(++_serial);
        RegCreateKeyExW(HKEY_CURRENT_USER, _root_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &_root, nullptr);
        _registry = std::make_unique<WinRegistry>(_root);
    }
    ~WinRegistryUnderTest() override {
        RegCloseKey(_root);
        RegDeleteTreeW(HKEY_CURRENT_USER, _root_path.c_str());
    }
    Registry& registry() override { return *_registry; }
    std::optional<std::string> value(const std::string& path, const std::string& name) override {
        wchar_t data[4096];
        DWORD size = sizeof(data);
        // Only REG_SZ data is accepted; a missing key or value, another type or text too long for
        // the buffer gives nullopt. An empty name is passed as null, which selects the key's
        // default value. RegGetValueW guarantees the terminator that the conversion below relies
        // on.
        const LONG status = RegGetValueW(_root, wide_from_utf8(path).c_str(),
                                         name.empty() ? nullptr : wide_from_utf8(name).c_str(),
                                         RRF_RT_REG_SZ, nullptr, data, &size);
        if (status != ERROR_SUCCESS) return std::nullopt;
        return utf8_from_wide(data);
    }
    bool exists(const std::string& path) override {
        HKEY key = nullptr;
        if (RegOpenKeyExW(_root, wide_from_utf8(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }
    std::string dump() override { return dump_key(_root, ""); }

  private:
    static std::string dump_key(HKEY key, const std::string& path) {
        // Values come first, then the subkeys by recursion, with paths relative to the root: the
        // root prints as [] and its child App as [\App].
        std::string out = "[" + path + "]\n";
        for (DWORD i = 0;; ++i) {
            wchar_t name[512];
            // Reset on every pass, because the call overwrites it with the length of the name it
            // returned.
            DWORD name_length = 512;
            wchar_t data[4096];
            DWORD data_size = sizeof(data);
            DWORD type = 0;
            if (RegEnumValueW(key, i, name, &name_length, nullptr, &type,
                              reinterpret_cast<BYTE*>(data), &data_size) != ERROR_SUCCESS)
                break;
            out += utf8_from_wide(name) + "=" +
                   utf8_from_wide(std::wstring(data, data_size / sizeof(wchar_t))) + "\n";
        }
        for (DWORD i = 0;; ++i) {
            wchar_t name[512];
            DWORD name_length = 512;
            if (RegEnumKeyExW(key, i, name, &name_length, nullptr, nullptr, nullptr, nullptr) !=
                ERROR_SUCCESS)
                break;
            HKEY child = nullptr;
            RegOpenKeyExW(key, name, 0, KEY_READ, &child);
            out += dump_key(child, path + "\\" + utf8_from_wide(name));
            RegCloseKey(child);
        }
        return out;
    }

    static inline int _serial = 0;
    std::wstring _root_path;
    HKEY _root = nullptr;
    std::unique_ptr<WinRegistry> _registry;
};
#endif

}  // namespace ok::shell::testing

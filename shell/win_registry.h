#pragma once

#include <windows.h>

#include "common/wide_text.h"
#include "registry.h"

namespace ok::shell {

// The Win32 registry below `root` (HKEY_CURRENT_USER for the program; tests
// root it at a key of their own). Wide-character calls throughout; failures
// carry FormatMessageW's text and the Win32 code.
class WinRegistry : public Registry {
  public:
    explicit WinRegistry(HKEY root = HKEY_CURRENT_USER);

    std::unique_ptr<RegistryKey> open_or_create(const std::string& path) override;
    bool key_exists(const std::string& path) override;
    bool delete_key(const std::string& path) override;
    bool delete_if_empty(const std::string& path) override;

  private:
    HKEY _root;
};

// "{what}: {the system's text for code}".
[[noreturn]] void throw_registry_error(const std::string& what, LONG code);

}  // namespace ok::shell

#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace ok::shell {

// A registry failure other than a missing key, with the platform's own text.
class RegistryError : public std::runtime_error {
  public:
    RegistryError(const std::string& text, long code) : std::runtime_error(text), _code(code) {}
    // The Win32 error code (ERROR_ACCESS_DENIED is 5, for one).
    long code() const { return _code; }

  private:
    long _code;
};

inline constexpr long ERROR_CODE_FILE_NOT_FOUND = 2;
inline constexpr long ERROR_CODE_ACCESS_DENIED = 5;

// An open key; closed when the object goes.
class RegistryKey {
  public:
    virtual ~RegistryKey() = default;
    // Sets a REG_SZ value; "" names the key's default value. Throws RegistryError.
    virtual void set_string(const std::string& name, const std::string& value) = 0;
};

// The current user's hive (HKEY_CURRENT_USER), with exactly the operations
// the right-click registration needs. Key paths use "\" and are relative to
// the hive; texts are UTF-8.
class Registry {
  public:
    virtual ~Registry() = default;

    // Opens the key for reading and writing, creating it and any missing
    // keys above it. Throws RegistryError on any other failure.
    virtual std::unique_ptr<RegistryKey> open_or_create(const std::string& path) = 0;

    // Opens the key for reading only: true when it opens, false when it does
    // not exist. Throws RegistryError on any other failure.
    virtual bool key_exists(const std::string& path) = 0;

    // Deletes a key that has no subkeys: true when deleted, false when it did
    // not exist. Throws RegistryError otherwise (a key with subkeys included).
    virtual bool delete_key(const std::string& path) = 0;

    // Deletes the key only when it holds nothing: no subkeys and no values.
    // True when deleted. Throws RegistryError as delete_key does.
    virtual bool delete_if_empty(const std::string& path) = 0;
};

#ifdef _WIN32
// The current user's real registry.
std::unique_ptr<Registry> open_current_user_registry();
#endif

}  // namespace ok::shell

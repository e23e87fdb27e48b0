#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "registry.h"

namespace ok::shell {

// The registry model in a file, for tests of the registration logic where
// there is no Windows registry (and beside the real one under Wine): the
// same keys and values kept in one text file in the registry export format ("Windows Registry
// Editor Version 5.00"), with the registry's rules: key names ignore letter case, a key with
// subkeys cannot be deleted. Every change rewrites the file atomically; a
// file that cannot be read is reported, never replaced.
class FileRegistry : public Registry {
  public:
    struct Key {
        std::string path;                                         // as first written
        std::vector<std::pair<std::string, std::string>> values;  // in the order set
    };
    using Keys = std::map<std::string, Key>;  // by folded path

    explicit FileRegistry(std::filesystem::path file);

    std::unique_ptr<RegistryKey> open_or_create(const std::string& path) override;
    bool key_exists(const std::string& path) override;
    bool delete_key(const std::string& path) override;
    bool delete_if_empty(const std::string& path) override;

    // Every key now in the file. Throws RegistryError when it cannot be read.
    Keys load() const;
    const std::filesystem::path& file() const { return _file; }

    // Used by the open keys.
    void set_string(const std::string& path, const std::string& name, const std::string& value);

  private:
    void _save(const Keys& keys) const;

    std::filesystem::path _file;
};

}  // namespace ok::shell

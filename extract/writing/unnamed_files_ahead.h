#pragma once

#include <filesystem>
#include <memory>

#include "readers/files_ahead.h"

namespace ok {

// Files ahead (see files_ahead.h) made without a name in one folder of the
// destination, to be named anywhere below it on the same file system. A
// system or a file system without unnamed files gives none (Windows, some
// network file systems), and then every member waits for its turn.
class UnnamedFilesAhead final : public FilesAhead {
  public:
    explicit UnnamedFilesAhead(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::unique_ptr<FileAhead> make(std::uint64_t size, unsigned permissions) override;

  private:
    const std::filesystem::path _folder;
};

}  // namespace ok

#include "writing/unnamed_files_ahead.h"

#include <cerrno>
#include <optional>
#include <utility>

#include "writing/file_calls.h"
#include "writing/file_metadata.h"

namespace ok {
namespace {

class UnnamedFileAhead final : public FileAhead {
  public:
    explicit UnnamedFileAhead(int descriptor) : _descriptor(descriptor) {}
    UnnamedFileAhead(const UnnamedFileAhead&) = delete;
    UnnamedFileAhead& operator=(const UnnamedFileAhead&) = delete;
    // (Unnamed, it vanishes as it is closed.)
    ~UnnamedFileAhead() override {
        if (_descriptor >= 0) close_file(_descriptor);
    }

    bool write(const char* data, std::size_t size) override {
        std::size_t done = 0;
        while (done < size) {
            const long long written = write_some(_descriptor, data + done, size - done);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                // What part of it went in goes again: the file holds what
                // it accepted whole, and is written on from its end.
                set_file_size(_descriptor, _size);
                seek_to(_descriptor, _size);
                return false;
            }
            done += static_cast<std::size_t>(written);
        }
        _size += size;
        return true;
    }

    int descriptor() const override { return _descriptor; }
    int release() override { return std::exchange(_descriptor, -1); }

  private:
    int _descriptor;
    std::uint64_t _size = 0;  // what it accepted
};

}  // namespace

std::unique_ptr<FileAhead> UnnamedFilesAhead::make(std::uint64_t size, unsigned permissions) {
    // (Where the disk has no room for it, the member waits for its turn,
    // and the writer tells what the disk says.)
    const std::optional<std::uint64_t> room = free_space(_folder);
    if (room && *room < size) return nullptr;
    const int descriptor = open_unnamed_file(_folder, extracted_file_permissions(permissions));
    if (descriptor < 0) return nullptr;
    return std::make_unique<UnnamedFileAhead>(descriptor);
}

}  // namespace ok

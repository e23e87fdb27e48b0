#include "readers/zip/zip_directory_amendments.h"
#include "common/words.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ok {
namespace {

// The ASCII characters of a name but its separators (see
// MemberAmendments::Seen).
std::string ascii_letters(std::string_view name) {
    std::string letters;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x80 && c != '/' && c != '\\') letters += c;
    return letters;
}

struct ListedMember {
    std::string raw;   // as stored
    std::string name;  // decoded
    std::uint64_t size = 0;
    std::uint64_t packed_size = 0;
    std::uint32_t crc32 = 0;
    // The directory says it is a symbolic link: read from one local header
    // to the next, libarchive sees a file holding the target.
    bool symlink = false;
    // Its time as the directory's fields tell it (libarchive reads neither
    // Windows' field nor a DOS date of 0 as the zippers mean).
    std::int64_t modified_seconds = 0;
    std::uint32_t modified_nanoseconds = 0;
    bool strong_encryption = false;
};

class ZipDirectoryAmendments final : public MemberAmendments {
  public:
    // The directory's members in the order libarchive gives them: by where
    // their data stands.
    explicit ZipDirectoryAmendments(const ZipDirectory& directory) {
        std::vector<const ZipMember*> members;
        for (const ZipMember& member : directory.members) members.push_back(&member);
        std::stable_sort(members.begin(), members.end(),
                         [](const ZipMember* a, const ZipMember* b) {
                             return a->local_header_offset < b->local_header_offset;
                         });
        for (const ZipMember* member : members) {
            const auto stored = directory.stored_names.find(member->local_header_offset);
            const std::string& raw =
                stored == directory.stored_names.end() ? member->name : stored->second;
            _listed.push_back({raw, member->name, member->size, member->compressed_size,
                               member->crc32, member->symlink, member->modified_seconds,
                               member->modified_nanoseconds, member->strong_encryption});
        }
    }

    Amended amend(const Seen& seen, Member& member) const override {
        const ListedMember* listed = _match(seen);
        if (listed == nullptr) return {};
        member.name = listed->name;
        member.packed_size = listed->packed_size;
        member.modified_seconds = listed->modified_seconds;
        member.modified_nanoseconds = listed->modified_nanoseconds;
        Amended amended;
        amended.named = true;
        amended.target_in_data = listed->symlink;
        amended.crc32 = listed->crc32;
        if (listed->strong_encryption)
            amended.unreadable = OK_WORDS("Extraction",
                                          "it is encrypted with PKWARE's strong encryption, which "
                                          "this program cannot decrypt.");
        return amended;
    }

  private:
    // The listed member libarchive's `seen` is, when its ASCII letters and
    // size match, so that a list that went out of step is never believed.
    // (A name holding a NUL matches up to it: libarchive's copy ends there,
    // and the whole name is what the path gate must see.)
    const ListedMember* _match(const Seen& seen) const {
        if (seen.index >= _listed.size()) return nullptr;
        const ListedMember& listed = _listed[seen.index];
        const std::string_view up_to_nul(listed.raw.data(),
                                         std::min(listed.raw.find('\0'), listed.raw.size()));
        const bool same_letters = seen.ascii_letters == ascii_letters(listed.raw) ||
                                  seen.ascii_letters == ascii_letters(listed.name) ||
                                  seen.ascii_letters == ascii_letters(up_to_nul);
        const bool same_size = !seen.size || *seen.size == listed.size;
        return same_letters && same_size ? &listed : nullptr;
    }

    std::vector<ListedMember> _listed;
};

}  // namespace

std::shared_ptr<const MemberAmendments> zip_directory_amendments(const ZipDirectory& directory) {
    return std::make_shared<ZipDirectoryAmendments>(directory);
}

}  // namespace ok

#pragma once

#include <memory>

#include "common/member_pick.h"
#include "readers/member_source.h"

namespace ok {

// The members of `inner` that `pick` covers, renamed to where they land
// (MemberPick::landing_name), a hard link's target with them; the others
// are passed over as a pass that wants no data would. A pick that matches
// no member at all fails at the end, saying so.
class PickedSource final : public MemberSource {
  public:
    PickedSource(std::unique_ptr<MemberSource> inner, const MemberPick& pick)
        : _inner(std::move(inner)), _pick(pick) {}

    bool next(Member& member) override;
    bool read(Piece& piece) override { return _inner->read(piece); }
    std::uint64_t copy_directly(const DirectCopy& copy, std::uint64_t size) override {
        return _inner->copy_directly(copy, size);
    }
    void write_ahead_into(std::shared_ptr<FilesAhead> files) override {
        _inner->write_ahead_into(std::move(files));
    }
    ReadProgress progress() const override { return _inner->progress(); }
    bool decrypts() const override { return _inner->decrypts(); }
    bool retry_member() override { return _inner->retry_member(); }
    bool goes_on_after_failure() const override { return _inner->goes_on_after_failure(); }
    bool decodes_on_the_calling_thread() const override {
        return _inner->decodes_on_the_calling_thread();
    }
    std::vector<std::filesystem::path> files() const override { return _inner->files(); }

  private:
    std::unique_ptr<MemberSource> _inner;
    const MemberPick& _pick;
    bool _matched = false;
};

}  // namespace ok

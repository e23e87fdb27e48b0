#include "readers/source_registry.h"

#include <map>

namespace ok {
namespace {

// (Made on first use: registrations run while the program starts, in no
// set order.)
std::map<std::string, SourceOpener, std::less<>>& registry() {
    static std::map<std::string, SourceOpener, std::less<>> sources;
    return sources;
}

}  // namespace

SourceRegistration::SourceRegistration(std::string_view name, SourceOpener opener) {
    registry().emplace(std::string(name), opener);
}

SourceOpener source_named(std::string_view name) {
    const auto found = registry().find(name);
    return found != registry().end() ? found->second : nullptr;
}

}  // namespace ok

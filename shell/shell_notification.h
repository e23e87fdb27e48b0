#pragma once

namespace ok::shell {

// Tells the Windows shell that file associations changed
// (SHChangeNotify(SHCNE_ASSOCCHANGED, 0, nullptr, nullptr)). Any failure,
// shell32's absence included, is ignored; elsewhere there is no one to tell.
void notify_associations_changed();

}  // namespace ok::shell

#pragma once

#include <QStringList>

namespace ok::testing {

// True when every text of `shown` appears in `full`, in the same order:
// coalesced progress may skip updates, never reorder or invent them.
inline bool in_order_within(const QStringList& shown, const QStringList& full) {
    qsizetype at = 0;
    for (const QString& text : shown) {
        while (at < full.size() && full[at] != text) ++at;
        if (at == full.size()) return false;
        ++at;
    }
    return true;
}

}  // namespace ok::testing

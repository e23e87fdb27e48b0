#pragma once

#include <QString>
#include <optional>

class QLocalSocket;

namespace ok {

// Where the extracting instance listens for later ones, and the lock file
// that lets one process at a time decide who that is. Only the user who
// owns it can reach either.
struct ChannelPlace {
    QString server_name;  // a socket path on Linux, a pipe name on Windows
    QString lock_path;
};

// The current user's place: on Linux a socket in $XDG_RUNTIME_DIR, or in a
// folder of our own in the temporary folder when that is unset or not
// private; on Windows a pipe named after the user's SID (the lock in the
// user's temporary folder). None when no private place can be had: the
// instance then works alone.
std::optional<ChannelPlace> user_channel_place();

// The same place under `folder`, which the caller keeps private (tests).
ChannelPlace channel_place_in(const QString& folder);

// Whether the instance at the other end of a connected socket runs as the
// current user. Linux: the socket's folder already admits no one else.
// Windows: a pipe name can be taken first by anyone, so the server's owner
// is checked before anything is handed to it.
bool server_runs_as_current_user(const QLocalSocket& socket);

}  // namespace ok

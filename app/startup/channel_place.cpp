/*
 * Gives each user a socket or pipe name and a lock path, and tells whether a connected server
 * belongs to that user. On Windows the user's SID goes into both names, and the SID of the
 * server's process is compared with our own. Elsewhere both paths sit in a folder checked to be
 * closed to others, so that check stands in for one on the connection.
 */
#include "channel_place.h"

#include <QDir>
#include <QLocalSocket>

#ifdef _WIN32
#include <windows.h>

#include <sddl.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ok {
namespace {

constexpr const char* CHANNEL_NAME = "ombrelkastavel-extract";

#ifdef _WIN32

// The SID of the user a process runs as, as its text; "" when unknown.
QString user_sid_of(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return {};
    QString text;
    DWORD size = 0;
    // Called without a buffer, this only reports the bytes needed; a size of 0 leaves the text
    // empty.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::string buffer(size, '\0');
    if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        wchar_t* sid_text = nullptr;
        if (ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid,
                                   &sid_text)) {
            text = QString::fromWCharArray(sid_text);
            LocalFree(sid_text);
        }
    }
    CloseHandle(token);
    return text;
}

#else

// A folder that exists as a real folder (not a link), is ours, and lets no
// one else in.
bool is_private_folder(const QByteArray& path) {
    // lstat does not follow a link, so a link to a folder of ours still fails S_ISDIR. Mode 0700
    // passes; 0750 is refused, since 0750 & 077 leaves 050.
    struct stat info {};
    return lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

#endif

}  // namespace

ChannelPlace channel_place_in(const QString& folder) {
    const QString base = QDir(folder).filePath(CHANNEL_NAME);
    return {base, base + ".lock"};
}

#ifdef _WIN32

std::optional<ChannelPlace> user_channel_place() {
    const QString sid = user_sid_of(GetCurrentProcess());
    if (sid.isEmpty()) return std::nullopt;
    return ChannelPlace{
        QString(CHANNEL_NAME) + "-" + sid,
        QDir(QDir::tempPath()).filePath(QString(CHANNEL_NAME) + "-" + sid + ".lock")};
}

bool server_runs_as_current_user(const QLocalSocket& socket) {
    ULONG server_pid = 0;
    if (!GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(socket.socketDescriptor()),
                                     &server_pid))
        return false;
    HANDLE server = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, server_pid);
    if (server == nullptr) return false;
    const QString server_sid = user_sid_of(server);
    CloseHandle(server);
    // Two failed lookups would both give empty text and compare equal, hence the test for empty
    // first.
    return !server_sid.isEmpty() && server_sid == user_sid_of(GetCurrentProcess());
}

#else

std::optional<ChannelPlace> user_channel_place() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && is_private_folder(runtime))
        return channel_place_in(QString::fromLocal8Bit(runtime));
    // No runtime folder: one of our own, made private, and refused when
    // someone else made it first.
    const QByteArray own = QDir(QDir::tempPath())
                               .filePath(QString("%1-%2").arg(CHANNEL_NAME).arg(geteuid()))
                               .toLocal8Bit();
    // The result is ignored because the folder may remain from an earlier run; the check after it
    // decides either way.
    mkdir(own.constData(), 0700);
    if (!is_private_folder(own)) return std::nullopt;
    return channel_place_in(QString::fromLocal8Bit(own));
}

bool server_runs_as_current_user(const QLocalSocket&) { return true; }

#endif

}  // namespace ok

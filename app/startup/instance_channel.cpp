#include "instance_channel.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <memory>
#include <optional>

#include "common/utf8_path.h"

namespace ok {
namespace {

// A request: the magic, then the jobs. The answer: one byte; after
// ACCEPTED, one more once the jobs have ended.
constexpr quint32 REQUEST_MAGIC = 0x4F4B5133;  // "OKQ3": with each job's conflict policy
constexpr char ACCEPTED = 'A';
constexpr char REFUSED = 'R';
constexpr char ALL_EXTRACTED = 'D';
constexpr char NOT_ALL_EXTRACTED = 'N';
// Far more than a file manager's selection (Explorer stops at 100 items).
constexpr quint32 MOST_JOBS = 100000;
constexpr qint64 MOST_REQUEST_BYTES = 64 << 20;
// Longer than a claim can take (connect and reply timeouts), so that a
// process that waits its turn does not step in while another decides.
constexpr int LOCK_TIMEOUT_MS = 10000;

QByteArray request_bytes(const std::vector<ExtractionTask>& jobs) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << REQUEST_MAGIC << static_cast<quint32>(jobs.size());
    for (const ExtractionTask& job : jobs)
        out << QString::fromStdString(job.archive) << QString::fromStdString(job.destination)
            << job.no_doubled_folder << static_cast<quint8>(job.on_conflict);
    return bytes;
}

bool is_absolute(const std::string& path) { return path_from_utf8(path).is_absolute(); }

// The jobs of a whole request; nothing until all of it has come. Malformed:
// not a request of ours, or a path that is not absolute.
std::optional<std::vector<ExtractionTask>> read_request(QDataStream& in, bool& malformed) {
    in.startTransaction();
    quint32 magic = 0, count = 0;
    in >> magic >> count;
    if (in.status() == QDataStream::Ok && (magic != REQUEST_MAGIC || count > MOST_JOBS)) {
        malformed = true;
        return std::nullopt;
    }
    std::vector<ExtractionTask> jobs;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString archive, destination;
        bool no_doubled_folder = false;
        quint8 on_conflict = 0;
        in >> archive >> destination >> no_doubled_folder >> on_conflict;
        if (in.status() == QDataStream::Ok &&
            on_conflict > static_cast<quint8>(ConflictPolicy::keep_both)) {
            malformed = true;
            return std::nullopt;
        }
        jobs.push_back({archive.toStdString(), destination.toStdString(), no_doubled_folder});
        jobs.back().on_conflict = static_cast<ConflictPolicy>(on_conflict);
        // A relative path would be read against this instance's own folder,
        // not the one the sender meant.
        if (in.status() == QDataStream::Ok &&
            (!is_absolute(jobs.back().archive) || !is_absolute(jobs.back().destination))) {
            malformed = true;
            return std::nullopt;
        }
    }
    if (!in.commitTransaction()) {
        malformed = in.status() == QDataStream::ReadCorruptData;
        return std::nullopt;
    }
    return jobs;
}

}  // namespace

InstanceChannel::InstanceChannel(ChannelPlace place, QObject* parent)
    : QObject(parent), _place(std::move(place)), _server(this) {
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = _server.nextPendingConnection()) _serve(socket);
    });
}

InstanceChannel::Claim InstanceChannel::claim(const std::vector<ExtractionTask>& jobs) {
    QLockFile lock(_place.lock_path);
    // A lock left by a process that died is taken over at once (Qt checks
    // its process); one held longer than this by a live one is stale too.
    lock.setStaleLockTime(LOCK_TIMEOUT_MS * 2);
    const bool locked = lock.tryLock(LOCK_TIMEOUT_MS);
    if (_hand_off(jobs)) return Claim::handed_off;
    // Nobody answered as they should: whatever holds the name is gone,
    // hung or done with its queue.
    QLocalServer::removeServer(_place.server_name);
    if (!_server.listen(_place.server_name)) return Claim::alone;
    (void)locked;  // without the lock, two instances may both extract: still correct
    return Claim::first;
}

bool InstanceChannel::_hand_off(const std::vector<ExtractionTask>& jobs) {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(_place.server_name);
    if (!socket->waitForConnected(CONNECT_TIMEOUT_MS)) return false;
    if (!server_runs_as_current_user(*socket)) return false;
    socket->write(request_bytes(jobs));
    if (!socket->waitForBytesWritten(REPLY_TIMEOUT_MS)) return false;
    while (socket->bytesAvailable() < 1)
        if (!socket->waitForReadyRead(REPLY_TIMEOUT_MS)) return false;
    char answer = 0;
    if (!socket->getChar(&answer) || answer != ACCEPTED) return false;
    _handed_to = std::move(socket);
    return true;
}

bool InstanceChannel::wait_until_done() {
    if (!_handed_to) return false;
    // As long as the extraction takes: no time limit, but the connection
    // ends with the instance that took the jobs.
    while (_handed_to->bytesAvailable() < 1) {
        if (_handed_to->state() != QLocalSocket::ConnectedState) return false;
        _handed_to->waitForReadyRead(1000);
    }
    char end = 0;
    return _handed_to->getChar(&end) && end == ALL_EXTRACTED;
}

void InstanceChannel::_serve(QLocalSocket* socket) {
    // The stream lives as long as the connection that reads it.
    auto in = std::make_shared<QDataStream>(socket);
    in->setVersion(QDataStream::Qt_6_0);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    const auto read = [this, socket, in] {
        bool malformed = socket->bytesAvailable() > MOST_REQUEST_BYTES;
        const auto jobs = malformed ? std::nullopt : read_request(*in, malformed);
        if (malformed) {
            socket->abort();
            return;
        }
        if (!jobs) return;  // the rest is on its way
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        // The sender waits for the end of its jobs (unless it went away),
        // told after the answer, which `on_jobs` comes before.
        struct Telling {
            QPointer<QLocalSocket> socket;
            bool answered = false;
            std::optional<bool> ended;
            void tell_the_end() {
                if (!answered || !ended || socket == nullptr) return;
                socket->putChar(*ended ? ALL_EXTRACTED : NOT_ALL_EXTRACTED);
                socket->flush();
                socket->disconnectFromServer();
            }
        };
        auto telling = std::make_shared<Telling>();
        telling->socket = socket;
        const Done done = [telling](bool all_extracted) {
            telling->ended = all_extracted;
            telling->tell_the_end();
        };
        const bool accepted = on_jobs && on_jobs(std::move(*jobs), done);
        // Refusing means the queue is done: stop listening first, so that
        // the refused instance can take the name.
        if (!accepted) close();
        socket->putChar(accepted ? ACCEPTED : REFUSED);
        socket->flush();
        if (!accepted) {
            socket->disconnectFromServer();
            return;
        }
        telling->answered = true;
        telling->tell_the_end();
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    if (socket->bytesAvailable() > 0) read();
}

void InstanceChannel::close() { _server.close(); }

}  // namespace ok

#include "instance_channel.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTest>
#include <QThread>
#include <cstring>
#include <filesystem>
#include <optional>

#include "temp_folder.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace ok {

using Claim = InstanceChannel::Claim;

class InstanceChannelTest : public QObject {
    Q_OBJECT

    // A place of the test's own: the real user's channel is never touched.
    // (On Windows the pipe name is global: the folder's name makes it ours.)
    static ChannelPlace place_in(const testing::TempFolder& folder) {
        return channel_place_in(QString::fromStdString(folder.path().string()));
    }

    // Jobs as an instance hands them on: with absolute paths.
    static std::vector<ExtractionTask> jobs(std::initializer_list<const char*> archives) {
        static const std::string folder =
            (std::filesystem::temp_directory_path() / "in").string() + "/";
        std::vector<ExtractionTask> result;
        for (const char* archive : archives)
            result.push_back({folder + archive, folder + archive + ".out", true});
        return result;
    }

    // A later instance claims on a thread of its own (it waits on the
    // answer) while this thread's event loop lets the first one serve it.
    static Claim claim_from_another_instance(const ChannelPlace& place,
                                             const std::vector<ExtractionTask>& asked) {
        Claim claim = Claim::alone;
        std::unique_ptr<QThread> later(
            QThread::create([&] { claim = InstanceChannel(place).claim(asked); }));
        later->start();
        while (!later->wait(5)) QCoreApplication::processEvents();
        return claim;
    }

  private slots:
    void later_instances_hand_their_jobs_to_the_first_in_order() {
        testing::TempFolder folder;
        InstanceChannel first(place_in(folder));
        std::vector<ExtractionTask> received;
        first.on_jobs = [&](std::vector<ExtractionTask> more, InstanceChannel::Done) {
            received.insert(received.end(), more.begin(), more.end());
            return true;
        };
        QCOMPARE(first.claim(jobs({"a.zip"})), Claim::first);
        QCOMPARE(claim_from_another_instance(place_in(folder), jobs({"b.zip", "c 7z/ü.7z"})),
                 Claim::handed_off);
        // (What a conflict does travels with each job.)
        std::vector<ExtractionTask> last = jobs({"d.zip"});
        last.front().on_conflict = ConflictPolicy::keep_both;
        QCOMPARE(claim_from_another_instance(place_in(folder), last), Claim::handed_off);
        std::vector<ExtractionTask> expected = jobs({"b.zip", "c 7z/ü.7z"});
        expected.push_back(last.front());
        QCOMPARE(received, expected);
    }

    // A first instance whose queue is done refuses: the later one becomes
    // the first, and the next hands its jobs to that one.
    void an_instance_done_with_its_queue_gives_way() {
        testing::TempFolder folder;
        // The done instance answers from a thread of its own, while this
        // one waits on it as a later process would. It is made, listens and
        // ends in that thread: a listening pipe does not move between
        // threads (Windows).
        QThread done_thread;
        done_thread.start();
        QObject in_done_thread;
        in_done_thread.moveToThread(&done_thread);
        InstanceChannel* done = nullptr;
        Claim done_claim = Claim::alone;
        QMetaObject::invokeMethod(
            &in_done_thread,
            [&] {
                done = new InstanceChannel(place_in(folder));
                done->on_jobs = [](std::vector<ExtractionTask>, InstanceChannel::Done) {
                    return false;
                };
                done_claim = done->claim(jobs({"a.zip"}));
            },
            Qt::BlockingQueuedConnection);
        QCOMPARE(done_claim, Claim::first);
        InstanceChannel second(place_in(folder));
        std::vector<ExtractionTask> received;
        second.on_jobs = [&](std::vector<ExtractionTask> more, InstanceChannel::Done) {
            received = more;
            return true;
        };
        QCOMPARE(second.claim(jobs({"b.zip"})), Claim::first);
        QMetaObject::invokeMethod(
            &in_done_thread, [&] { delete done; }, Qt::BlockingQueuedConnection);
        done_thread.quit();
        done_thread.wait();
        QCOMPARE(claim_from_another_instance(place_in(folder), jobs({"c.zip"})), Claim::handed_off);
        QCOMPARE(received, jobs({"c.zip"}));
    }

    // The later instance waits until its archives have ended and hears
    // whether they were all extracted; so it does when the first one goes.
    void a_later_instance_waits_for_the_end_of_its_jobs() {
        testing::TempFolder folder;
        auto first = std::make_unique<InstanceChannel>(place_in(folder));
        std::vector<InstanceChannel::Done> dones;
        first->on_jobs = [&](std::vector<ExtractionTask>, InstanceChannel::Done done) {
            dones.push_back(std::move(done));
            return true;
        };
        QCOMPARE(first->claim(jobs({"a.zip"})), Claim::first);
        // All extracted, not all, then the first instance gone.
        for (const int told : {1, 0, -1}) {
            std::optional<bool> heard;
            std::unique_ptr<QThread> later(QThread::create([&] {
                InstanceChannel channel(place_in(folder));
                if (channel.claim(jobs({"b.zip"})) == Claim::handed_off)
                    heard = channel.wait_until_done();
            }));
            later->start();
            QTRY_COMPARE_WITH_TIMEOUT(dones.size(), std::size_t{1}, 5000);
            QTest::qWait(200);
            QVERIFY(!later->isFinished());  // waiting
            if (told >= 0) dones.back()(told == 1);
            if (told < 0) first.reset();
            while (!later->wait(5)) QCoreApplication::processEvents();
            QCOMPARE(heard, std::optional<bool>(told == 1));
            dones.clear();
        }
    }

    // A path that is not absolute would be read against the first
    // instance's folder: such a request is refused, never queued.
    void a_relative_path_is_refused() {
        testing::TempFolder folder;
        InstanceChannel first(place_in(folder));
        bool received = false;
        first.on_jobs = [&](std::vector<ExtractionTask>, InstanceChannel::Done) {
            return received = true;
        };
        QCOMPARE(first.claim(jobs({"a.zip"})), Claim::first);
        for (const std::vector<ExtractionTask>& asked :
             {std::vector<ExtractionTask>{{"b.zip", jobs({"b.zip"}).front().destination, true}},
              std::vector<ExtractionTask>{{jobs({"b.zip"}).front().archive, "b", true}}}) {
            QLocalSocket socket;
            socket.connectToServer(place_in(folder).server_name);
            QVERIFY(socket.waitForConnected(1000));
            QByteArray request;
            QDataStream out(&request, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_6_0);
            out << quint32{0x4F4B5133} << quint32{1}
                << QString::fromStdString(asked.front().archive)
                << QString::fromStdString(asked.front().destination) << true << quint8{0};
            socket.write(request);
            QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
            QVERIFY(!socket.getChar(nullptr));
        }
        QVERIFY(!received);
    }

    // Something that holds the name and never answers (a hung instance)
    // keeps a new one waiting no longer than the timeouts.
    void a_hung_instance_does_not_block_a_new_one() {
        testing::TempFolder folder;
        QLocalServer hung;
        QVERIFY(hung.listen(place_in(folder).server_name));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(claim_from_another_instance(place_in(folder), jobs({"a.zip"})), Claim::first);
        QVERIFY(clock.elapsed() <
                InstanceChannel::CONNECT_TIMEOUT_MS + 2 * InstanceChannel::REPLY_TIMEOUT_MS + 2000);
    }

#ifndef _WIN32
    // A dead instance's socket file is left behind; connecting to it fails
    // at once, and the new instance takes the name.
    void a_dead_instance_leaves_nothing_in_the_way() {
        testing::TempFolder folder;
        const QByteArray path = place_in(folder).server_name.toLocal8Bit();
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        QCOMPARE(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        InstanceChannel fresh(place_in(folder));
        fresh.on_jobs = [](std::vector<ExtractionTask>, InstanceChannel::Done) { return true; };
        QCOMPARE(fresh.claim(jobs({"a.zip"})), Claim::first);
        QCOMPARE(claim_from_another_instance(place_in(folder), jobs({"b.zip"})), Claim::handed_off);
    }

    // Without a private runtime folder, a folder of our own in the
    // temporary folder; one that someone else could enter is refused.
    void the_channel_lives_where_only_this_user_gets_in() {
        testing::TempFolder folder;
        const auto at = [&](const char* name) {
            return QString::fromStdString((folder / name).string());
        };
        std::filesystem::create_directories(folder / "runtime");
        std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
        std::filesystem::create_directories(folder / "open");
        std::filesystem::permissions(folder / "open", std::filesystem::perms::all);
        const QByteArray old_runtime = qgetenv("XDG_RUNTIME_DIR"), old_temp = qgetenv("TMPDIR");
        qputenv("TMPDIR", at("tmp").toLocal8Bit());
        std::filesystem::create_directories(folder / "tmp");

        qputenv("XDG_RUNTIME_DIR", at("runtime").toLocal8Bit());
        QCOMPARE(user_channel_place()->server_name, at("runtime") + "/ombrelkastavel-extract");
        qputenv("XDG_RUNTIME_DIR", at("open").toLocal8Bit());
        const QString own = at("tmp") + QString("/ombrelkastavel-extract-%1").arg(geteuid());
        QCOMPARE(user_channel_place()->server_name, own + "/ombrelkastavel-extract");
        QCOMPARE(std::filesystem::status(own.toStdString()).permissions(),
                 std::filesystem::perms::owner_all);
        // Made by someone else first, open to all: no channel at all.
        std::filesystem::permissions(own.toStdString(), std::filesystem::perms::all);
        QVERIFY(!user_channel_place());

        qputenv("XDG_RUNTIME_DIR", old_runtime);
        qputenv("TMPDIR", old_temp);
    }
#endif
};

}  // namespace ok

QTEST_MAIN(ok::InstanceChannelTest)
#include "instance_channel_test.moc"

#include "progress_relay.h"
#include "progress_amounts.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>

namespace ok {

class ProgressRelayTest : public QObject {
    Q_OBJECT
  private slots:
    void coalesces_waiting_updates_and_keeps_the_latest() {
        QObject receiver;
        QStringList shown;
        QList<double> fractions;
        ProgressRelay relay(&receiver, [&](double fraction, const QString& status, const QString&) {
            fractions << fraction;
            shown << status;
        });
        // Three calls before the interface thread gets to run: one update.
        relay.report(0, 4, "a");
        relay.report(1, 4, "b");
        relay.report(2, 4, "c");
        QCoreApplication::processEvents();
        QCOMPARE(shown, QStringList{"  c"});
        QCOMPARE(fractions, QList<double>{0.5});
        // A call within the same frame is held back, but shown once the
        // frame is over, with no further call needed to carry it.
        relay.report(3, 4, "d");
        QTRY_COMPARE(shown, (QStringList{"  c", "  d"}));
        // flush() sends the last call at once, ahead of whatever is posted next.
        relay.report(4, 4, "Complete");
        relay.flush();
        QStringList order;
        QMetaObject::invokeMethod(
            &receiver, [&] { order << shown.last(); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QCOMPARE(order, QStringList{"  Complete"});
        QCOMPARE(fractions.last(), 1.0);
    }

    void leaves_the_bar_alone_for_an_empty_archive() {
        QObject receiver;
        QList<double> fractions;
        ProgressRelay relay(&receiver, [&](double fraction, const QString&, const QString&) {
            fractions << fraction;
        });
        relay.report(0, 0, "Complete");
        QCoreApplication::processEvents();
        QCOMPARE(fractions, QList<double>{-1.0});
    }

    // Bytes done of the total at once; the speed and the time left from
    // the first second on, measured over the last few seconds.
    void tells_bytes_then_speed_and_time_left() {
        using namespace std::chrono_literals;
        ProgressAmounts amounts;
        const auto start = ProgressAmounts::Clock::time_point{} + 1000s;
        const std::uint64_t mib = 1 << 20;
        QCOMPARE(amounts.text(0, 100 * mib, start), QString("0 bytes of 100.0 MiB"));
        QCOMPARE(amounts.text(5 * mib, 100 * mib, start + 500ms), QString("5.0 MiB of 100.0 MiB"));
        QCOMPARE(amounts.text(10 * mib, 100 * mib, start + 1s),
                 QString::fromUtf8("10.0 MiB of 100.0 MiB · 10.0 MiB/s · 9 s left"));
        // A pause long past, then a faster pace: the speed is the recent one.
        amounts.text(10 * mib, 100 * mib, start + 20s);
        QCOMPARE(amounts.text(50 * mib, 100 * mib, start + 25s),
                 QString::fromUtf8("50.0 MiB of 100.0 MiB · 8.0 MiB/s · 6 s left"));
        QCOMPARE(amounts.text(100 * mib, 100 * mib, start + 30s),
                 QString::fromUtf8("100.0 MiB of 100.0 MiB · 10.0 MiB/s"));
        // The next archive of a queue is measured afresh.
        QCOMPARE(amounts.text(1 * mib, 2 * mib, start + 31s), QString("1.0 MiB of 2.0 MiB"));
        QCOMPARE(amounts.text(0, 0, start + 32s), QString());
        QCOMPARE(time_left_text(125s), QString("2 min 5 s"));
        QCOMPARE(time_left_text(3780s), QString("1 h 3 min"));
    }
};

}  // namespace ok

QTEST_MAIN(ok::ProgressRelayTest)
#include "progress_relay_test.moc"

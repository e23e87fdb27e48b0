#include "progress_relay.h"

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
        ProgressRelay relay(&receiver, [&](double fraction, const QString& status) {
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
        ProgressRelay relay(&receiver,
                            [&](double fraction, const QString&) { fractions << fraction; });
        relay.report(0, 0, "Complete");
        QCoreApplication::processEvents();
        QCOMPARE(fractions, QList<double>{-1.0});
    }
};

}  // namespace ok

QTEST_MAIN(ok::ProgressRelayTest)
#include "progress_relay_test.moc"

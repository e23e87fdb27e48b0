// The program's languages: which one a user's UI languages pick, that
// each is built in whole, and that the code below the windows and the
// windows' layout follow it.

#include <QApplication>
#include <QTest>

#include "common/extraction_error.h"
#include "fake_context_menu.h"
#include "fake_dialogs.h"
#include "main_window.h"
#include "palette.h"
#include "slim_progress_bar.h"
#include "translations.h"

namespace ok {

class LanguagesTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives the user's languages in order of preference; an empty `picked` means English,
    // for which no translation is loaded.
    void the_first_language_spoken_is_picked_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("picked");
        QTest::newRow("German of Germany") << QStringList{"de-DE"} << "de";
        QTest::newRow("German of Austria") << QStringList{"de-AT", "en-US"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        // Another region's Portuguese is accepted, while Traditional Chinese below does not get
        // the Simplified texts.
        QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("Traditional Chinese") << QStringList{"zh-Hant-TW"} << "";
        // English ends the search although it has no translation, so German is not reached; Dutch
        // in the next row is passed over for French.
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("Dutch, then French") << QStringList{"nl-NL", "fr-FR"} << "fr";
        QTest::newRow("Arabic of Egypt") << QStringList{"ar-EG"} << "ar";
        QTest::newRow("none") << QStringList{} << "";
    }
    void the_first_language_spoken_is_picked() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, picked);
        const Translations translations(preferred);
        QCOMPARE(translations.language(), picked);
        QCOMPARE(translations.loaded(), !picked.isEmpty());
    }

    void every_language_is_built_in() {
        // A fixed count, to be raised with each new language: the loop alone would not notice one
        // missing from the list.
        QCOMPARE(spoken_languages().size(), 12);
        for (const QString& language : spoken_languages()) {
            // Translations are named with an underscore, UI languages with a hyphen: "pt_BR" is
            // asked for as "pt-BR" and must come back as "pt_BR".
            const Translations translations(QStringList{QString(language).replace('_', '-')});
            QCOMPARE(translations.language(), language);
        }
    }

    // Below the windows, a failure and a size in German, as the locale
    // writes numbers; English again without the translation.
    void the_failures_speak_the_language() {
        // The locale gives the decimal comma and the translation the words, so both are set here
        // and both put back below.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const Translations german(QStringList{"de-DE"});
        german.use_for_the_core();
        QCOMPARE(std::string(member_error("a.txt", damaged_data()).what()),
                 std::string("'a.txt' kann nicht entpackt werden: die Daten sind besch\u00E4digt "
                             "(ihre Pr\u00FCfsumme stimmt nicht)."));
        // 1536 / 1024 = 1.5; a size of 1 checks the singular.
        QCOMPARE(shown_size(1536), std::string("1,5 KiB"));
        QCOMPARE(shown_size(1), std::string("1 Byte"));
        use_translation(nullptr);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(shown_size(1536), std::string("1.5 KiB"));
        QCOMPARE(shown_size(1), std::string("1 byte"));
    }

    // Every language's texts for the file managers' entries, English ones aside.
    void the_entries_have_every_language() {
        // Chosen as English on purpose: the list must hold all the languages whichever one is in
        // use.
        const Translations english(QStringList{"en-US"});
        const auto labels = english.in_every_language("Shell", "Extract here");
        QCOMPARE(labels.size(), static_cast<std::size_t>(spoken_languages().size()));
        QCOMPARE(labels.front(), (std::pair<std::string, std::string>("de", "Hier entpacken")));
    }

    // A right-to-left window's slim bar fills from the right.
    void the_slim_bar_fills_from_the_reading_start() {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SlimProgressBar bar;
            bar.setLayoutDirection(direction);
            bar.resize(200, 8);
            bar.set_value(0.3);
            const QImage image = bar.grab().toImage();
            // Sampled at a tenth and nine tenths of the image's own width. Of 200 pixels, 0.3
            // fills 60: from the left that covers x = 20 but not 180, from the right 180 but not
            // 20.
            const QColor left = image.pixelColor(image.width() / 10, image.height() / 2);
            const QColor right = image.pixelColor(image.width() * 9 / 10, image.height() / 2);
            const QColor accent(CLR_ACCENT);
            // Compared both ways, so a bar filled at both ends or at neither fails too.
            QCOMPARE(left == accent, direction == Qt::LeftToRight);
            QCOMPARE(right == accent, direction == Qt::RightToLeft);
        }
    }

    void arabic_lays_the_windows_out_right_to_left() {
        Translations arabic(QStringList{"ar-EG"});
        // Must come before the window is made, which then takes its direction from the
        // application.
        arabic.install_into(*QCoreApplication::instance());
        testing::FakeDialogs dialogs;
        testing::FakeContextMenu context_menu;
        MainWindow window("", dialogs, context_menu);
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
        // The direction belongs to the whole application and would outlast this test.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

}  // namespace ok

QTEST_MAIN(ok::LanguagesTest)
#include "languages_test.moc"

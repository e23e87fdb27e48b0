/*
 * Picks one language from the user's ordered list, loads its catalogue and Qt's, and serves texts
 * from them. The constructor settles the language once; use_for_the_core() and install_into() then
 * publish the object to the core and to Qt. Qt keeps only pointers to the translators, so the
 * object has to live as long as the texts are wanted.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <atomic>

namespace ok {
namespace {

std::atomic<bool> speaking_translated{false};

// The language the program speaks for a UI language ("pt-BR" → "pt_BR",
// "de-AT" → "de", "zh-Hans-CN" → "zh_CN"); empty for English and for one
// it does not speak.
QString spoken(const QString& ui_language) {
    const QLocale locale(ui_language);
    // The constructor stops at "en" but skips an empty result, so English must come back distinct
    // from an unknown language.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return "en";
    const QString full = locale.name();  // "pt_BR", "zh_CN", "de_DE"
    const QString bare = full.section('_', 0, 0);
    for (const QString& known : spoken_languages()) {
        // A listed name with a country needs a full match, while a bare one takes any country:
        // "de-AT" becomes "de_AT", whose bare part matches "de".
        if (known == full || (!known.contains('_') && known == bare)) return known;
    }
    // Chinese written in simplified characters, wherever it is spoken.
    if (locale.language() == QLocale::Chinese && locale.script() != QLocale::TraditionalHanScript)
        return "zh_CN";
    if (locale.language() == QLocale::Portuguese) return "pt_BR";
    return {};
}

}  // namespace

QStringList spoken_languages() {
    return QString::fromLatin1(OK_LANGUAGE_LIST).split(' ', Qt::SkipEmptyParts);
}

Translations::Translations(const QStringList& languages) {
    for (const QString& ui_language : languages) {
        const QString language = spoken(ui_language);
        if (language == "en") return;  // (preferred before any the program speaks)
        if (language.isEmpty()) continue;
        // A catalogue that fails to load drops only this language, and the next preference is
        // tried. Qt's own is optional.
        if (!_ours.load(":/translations/ombrelkastavel_" + language + ".qm")) continue;
        (void)_qt.load(":/translations/qtbase_" + language + ".qm");
        // Set only after _ours has loaded, because loaded() is judged by this name.
        _language = language;
        _locale = QLocale(ui_language);
        return;
    }
}

void Translations::use_for_the_core() const {
    use_translation(this);
    speaking_translated = loaded();
}

void Translations::install_into(QCoreApplication& application) {
    if (!loaded()) return;
    application.installTranslator(&_qt);
    // Qt asks the translator installed last first, so the program's texts win over Qt's.
    application.installTranslator(&_ours);
    if (_locale.textDirection() == Qt::RightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

std::string Translations::text(const char* context, const char* english, const char* comment,
                               int count) const {
    if (!loaded()) return {};
    const QString text = _ours.translate(context, english, comment, count);
    return text.isEmpty() ? std::string() : text.toStdString();
}

std::string Translations::number(double value, int decimals) const {
    if (!loaded()) return {};
    return QLocale().toString(value, 'f', decimals).toStdString();
}

std::vector<std::pair<std::string, std::string>> Translations::in_every_language(
    const char* context, const char* english) const {
    // Several threads may ask first at once; after this block _every is only read. It does not
    // depend on loaded(), so it works in English too.
    std::call_once(_every_loaded, [this] {
        for (const QString& language : spoken_languages()) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(":/translations/ombrelkastavel_" + language + ".qm"))
                _every.emplace_back(language.toStdString(), std::move(translator));
        }
    });
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [language, translator] : _every) {
        const QString text = translator->translate(context, english);
        if (!text.isEmpty()) texts.emplace_back(language, text.toStdString());
    }
    return texts;
}

bool speaks_translated() { return speaking_translated; }

}  // namespace ok

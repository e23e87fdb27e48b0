#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>
#include <mutex>
#include <vector>

#include "common/words.h"

class QCoreApplication;

namespace ok {

// The languages the program speaks besides English, by their file suffix
// ("de", "pt_BR"): the build's list, whose translations it builds in.
QStringList spoken_languages();

// The program's texts and Qt's own (the standard dialogs' buttons) in the
// user's language, for the windows (through tr()) and for the code below
// them (through the texts' hook). The language is the first of the
// system's UI languages the program speaks; English, or a language it does
// not speak, loads nothing, and every text is the English one.
class Translations final : public Translation {
  public:
    // `languages` in the order the user prefers them ("de-DE", "pt-BR").
    explicit Translations(const QStringList& languages = QLocale::system().uiLanguages());

    // Whether a language other than English was loaded.
    bool loaded() const { return !_language.isEmpty(); }
    // Its file suffix ("pt_BR"), empty for English.
    const QString& language() const { return _language; }

    // Hands the texts to the code below the windows (before any work
    // starts); in English too, for the texts kept in every language.
    void use_for_the_core() const;
    // Hands them to Qt's tr() and its dialogs too, and lays the windows
    // out right to left for a language written so.
    void install_into(QCoreApplication& application);

    std::string text(const char* context, const char* english, const char* comment,
                     int count) const override;
    std::string number(double value, int decimals) const override;
    std::vector<std::pair<std::string, std::string>> in_every_language(
        const char* context, const char* english) const override;

  private:
    QString _language;
    QTranslator _ours;
    QTranslator _qt;
    QLocale _locale;
    // Every language's, loaded when first asked for.
    mutable std::vector<std::pair<std::string, std::unique_ptr<QTranslator>>> _every;
    mutable std::once_flag _every_loaded;
};

// Whether the windows speak a language other than English: then numbers,
// dates and times follow the user's locale; in English they stay as they
// always were.
bool speaks_translated();

// A count as tr() takes it to choose a plural form.
inline int plural_count(std::uint64_t count) {
    return static_cast<int>(std::min<std::uint64_t>(count, 0x7FFFFFFF));
}

}  // namespace ok

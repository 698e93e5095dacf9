/*
 * Keeps one caption language installed in the application and swaps it on request. Two
 * function-local statics hold the state: the program's catalogues, loaded together at the first
 * use and kept, and the record of what is installed now. A change takes the old translators out,
 * then puts in Qt's words and the program's catalogue.
 */
#include "window_shared/caption_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>
#include <optional>

namespace window_shared {

namespace {

// Indexed by Language, so the order must be the enum's: French is 0, English 1. The assertion
// compares only the length with English's place.
constexpr std::array<const char *, 2> kLanguageCodes = {"fr", "en"};
static_assert(kLanguageCodes.size() == static_cast<std::size_t>(Language::English) + 1);

const char *codeOf(Language language)
{
    return kLanguageCodes[static_cast<std::size_t>(language)];
}

// The program's catalogues, built into it, each read once.
QTranslator &catalogue(Language language)
{
    static auto catalogues = [] {
        std::array<std::unique_ptr<QTranslator>, kLanguageCodes.size()> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = std::make_unique<QTranslator>();
            if (!all[i]->load(QStringLiteral(":/i18n/gearcalc_%1.qm")
                                  .arg(QLatin1StringView(kLanguageCodes[i]))))
                qWarning("The %s captions are missing from the program", kLanguageCodes[i]);
        }
        return all;
    }();
    return *catalogues[static_cast<std::size_t>(language)];
}

// What is installed in the application: one catalogue and Qt's own words for its language.
struct InstalledLanguage
{
    std::optional<Language> language;
    std::unique_ptr<QTranslator> qtWords;
};

InstalledLanguage &installed()
{
    static InstalledLanguage current;
    return current;
}

} // namespace

void setCaptionLanguage(Language language)
{
    InstalledLanguage &current = installed();
    // At the first call nothing is installed, so even French, which captionLanguage() already
    // gives, goes on to be installed.
    if (current.language == language)
        return;
    if (current.language)
        QCoreApplication::removeTranslator(&catalogue(*current.language));
    if (current.qtWords)
        QCoreApplication::removeTranslator(current.qtWords.get());
    current.qtWords = std::make_unique<QTranslator>();
    // Where Qt's own translations are not installed, its dialogs keep their English words.
    if (!current.qtWords->load(QStringLiteral("qt_%1").arg(QLatin1StringView(codeOf(language))),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        current.qtWords.reset();
    // Recorded before installing, since installTranslator sends LanguageChange at once and a
    // handler may ask captionLanguage().
    current.language = language;
    if (current.qtWords)
        QCoreApplication::installTranslator(current.qtWords.get());
    // Installed last because Qt searches the newest translator first, so the program's wording
    // wins over Qt's.
    QCoreApplication::installTranslator(&catalogue(language));
}

Language captionLanguage()
{
    return installed().language.value_or(Language::French);
}

} // namespace window_shared

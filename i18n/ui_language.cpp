#include "i18n/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace tallyvan {

namespace {
const QString kProgramTranslations = QStringLiteral(":/i18n");

// The areas whose texts are in one file per language, e.g. ":/i18n/main_window_de.qm".
QStringList programAreas() {
    QStringList areas;
    const QStringList files = QDir(kProgramTranslations).entryList({QStringLiteral("*.qm")});
    for (const QString& file : files) {
        const QString area = file.section(QLatin1Char('_'), 0, -2);
        if (!areas.contains(area))
            areas.append(area);
    }
    return areas;
}

bool install(QCoreApplication& app, const QLocale& locale, const QString& name,
             const QString& directory, QStringList& installed) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, name, QStringLiteral("_"), directory) || translator->isEmpty()) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed.append(translator->filePath());
    return true;
}
} // namespace

QString uiLanguageOf(const QStringList& installed) {
    for (const QString& path : installed) {
        if (!path.startsWith(kProgramTranslations + QLatin1Char('/')))
            continue; // Qt's own texts
        return path.section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0);
    }
    return QStringLiteral("en");
}

QStringList translatedLanguages() {
    QStringList languages;
    const QStringList files = QDir(kProgramTranslations).entryList({QStringLiteral("*.qm")});
    for (const QString& file : files) {
        const QString language = file.section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0);
        if (!languages.contains(language))
            languages.append(language);
    }
    languages.sort();
    return languages;
}

QStringList installUiTranslations(QCoreApplication& app, const QLocale& locale) {
    QStringList installed;
    // The texts are written in English: any English locale (and C) keeps them as they are, even
    // when a later preferred language has a translation.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return installed;
    bool any = false;
    for (const QString& area : programAreas())
        any |= install(app, locale, area, kProgramTranslations, installed);
    // Qt's own texts (the standard dialogs' buttons and captions) follow only when the program's
    // do, so a window never mixes two languages other than English.
    if (any)
        install(app, locale, QStringLiteral("qtbase"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath), installed);
    return installed;
}

} // namespace tallyvan

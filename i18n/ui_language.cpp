#include "i18n/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace tallyvan {

namespace {
const QString kProgramTranslations = QStringLiteral(":/i18n");

// The areas whose texts are in one file per language, e.g. ":/i18n/main_window_de.qm".
QStringList programAreas(const QString& directory) {
    QStringList areas;
    const QStringList files = QDir(directory).entryList({QStringLiteral("*.qm")});
    for (const QString& file : files) {
        const QString area = splitTranslationFileName(file).area;
        if (!area.isEmpty() && !areas.contains(area))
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

TranslationFileName splitTranslationFileName(const QString& fileName) {
    // A language as Qt names its files: a language code, then maybe a script and a territory
    // ("de", "pt_BR", "zh_Hant_TW"). The area is what comes before it, underscores and all.
    static const QRegularExpression name(QStringLiteral(
        R"(^([a-z][a-z0-9]*(?:_[a-z0-9]+)*?)_([a-z]{2,3}(?:_[A-Z][a-z]{3})?(?:_(?:[A-Z]{2}|[0-9]{3}))?)\.qm$)"));
    const QRegularExpressionMatch match = name.match(fileName);
    if (!match.hasMatch())
        return {};
    return {match.captured(1), match.captured(2)};
}

QString uiLanguageOf(const QStringList& installed) {
    for (const QString& path : installed) {
        if (!path.startsWith(kProgramTranslations + QLatin1Char('/')))
            continue; // Qt's own texts
        return splitTranslationFileName(path.section(QLatin1Char('/'), -1)).language;
    }
    return QStringLiteral("en");
}

QStringList translatedLanguages() {
    return translatedLanguages(kProgramTranslations);
}

QStringList translatedLanguages(const QString& directory) {
    QStringList languages;
    const QStringList files = QDir(directory).entryList({QStringLiteral("*.qm")});
    for (const QString& file : files) {
        const QString language = splitTranslationFileName(file).language;
        if (!language.isEmpty() && !languages.contains(language))
            languages.append(language);
    }
    languages.sort();
    return languages;
}

QStringList installUiTranslations(QCoreApplication& app, const QLocale& locale) {
    return installUiTranslations(app, locale, kProgramTranslations);
}

QStringList installUiTranslations(QCoreApplication& app, const QLocale& locale,
                                  const QString& directory) {
    QStringList installed;
    // The texts are written in English: any English locale (and C) keeps them as they are, even
    // when a later preferred language has a translation.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return installed;
    bool any = false;
    for (const QString& area : programAreas(directory))
        any |= install(app, locale, area, directory, installed);
    // Qt's own texts (the standard dialogs' buttons and captions) follow only when the program's
    // do, so a window never mixes two languages other than English.
    if (any)
        install(app, locale, QStringLiteral("qtbase"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath), installed);
    return installed;
}

} // namespace tallyvan

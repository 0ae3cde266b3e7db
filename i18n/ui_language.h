#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tallyvan {

// Installs the program's translations and Qt's own for the first of the locale's languages that
// has them. English (and the C locale) installs nothing, so the texts stay the source texts.
// Returns the names of the translation files installed.
QStringList installUiTranslations(QCoreApplication& app, const QLocale& locale = QLocale());
// The same from the translation files in `directory` rather than the program's own.
QStringList installUiTranslations(QCoreApplication& app, const QLocale& locale,
                                  const QString& directory);

// The language the program speaks after installUiTranslations() returned `installed`: "de" for
// ":/i18n/main_window_de.qm" among them ("pt_BR" for a file with a region), "en" when no translation of the program was installed.
QString uiLanguageOf(const QStringList& installed);

// The languages the program is translated into, besides English ("de", "pt_BR").
QStringList translatedLanguages();
QStringList translatedLanguages(const QString& directory);

// What a translation file's name says: "main_window_pt_BR.qm" is the area "main_window" in the
// language "pt_BR". Both empty for a name that is not a translation file's.
struct TranslationFileName {
    QString area;
    QString language;
};
TranslationFileName splitTranslationFileName(const QString& fileName);

} // namespace tallyvan

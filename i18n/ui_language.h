#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace tallyvan {

// Installs the program's translations and Qt's own for the first of the locale's languages that
// has them. English (and the C locale) installs nothing, so the texts stay the source texts.
// Returns the names of the translation files installed.
QStringList installUiTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

// The language the program speaks after installUiTranslations() returned `installed`: "de" for
// ":/i18n/main_window_de.qm" among them, "en" when no translation of the program was installed.
QString uiLanguageOf(const QStringList& installed);

// The languages the program is translated into, besides English.
QStringList translatedLanguages();

} // namespace tallyvan

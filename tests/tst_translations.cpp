// Every window in every language the program ships: nothing left in English, no two access keys
// alike, no caption cut off; and the Linguist files hold a finished translation of every text the
// sources mark, with the same place markers and access keys.
#include "core/recovery_copy.h"
#include "fakes/cut_off.h"
#include "fakes/every_window.h"
#include "fakes/list_entries.h"
#include "i18n/ui_language.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

using namespace tallyvan;

namespace {

// Texts that are rightly the same in a language as in English: names, data the harness puts in
// the lists, and words the language shares with English.
const QStringList kSameInEveryLanguage = {
    QStringLiteral("Tallyvan"),
    QStringLiteral("OK"),
    // data values: written to files and compared, so never translated
    QStringLiteral("Untitled"),
    QStringLiteral("Uncategorized"),
    // what the harness fills the lists and file names with
    QStringLiteral("kg"),
    QStringLiteral("lb"),
    QStringLiteral("fresh"),
    QStringLiteral("ripe"),
    QStringLiteral("dairy"),
    QStringLiteral("fruit"),
    QStringLiteral("Dairy"),
    QStringLiteral("Fruit"),
    QStringLiteral("Metric"),
    QStringLiteral("Picnic"),
    QStringLiteral("Pantry"),
    QStringLiteral("Untitled (1/2)\napples"), // the phone text, spoken as the code's description
    QStringLiteral("NUM"),                    // the Num Lock panel, as keyboards print it
    QStringLiteral("PopupDrag"),              // the pop-ups' form names, never shown as titles
    QStringLiteral("PopupYour"),
};
// Keyed by the language as translatedLanguages() names it. A language without an entry gets an
// empty list from value(), so it starts with no exceptions of its own.
const QHash<QString, QStringList> kSameInLanguage = {
    {QStringLiteral("de"), {}},
    {QStringLiteral("fr"),
     {QStringLiteral("date"), QStringLiteral("Notes"), QStringLiteral("notes"),
      QStringLiteral("note"), QStringLiteral("INS")}},
};

// Decides whether an English text that still shows in a translated window is a fault. The access
// key marker is removed first, so "&OK" is looked up as "OK". The cheap patterns come before the
// two lists, which compare the whole text and not a part of it.
bool needsTranslation(const QString& text, const QString& language) {
    // Two letters in a row count as a word. "3 x" has none and passes, while "3 kg" has one and
    // would be reported, since the list holds "kg" alone.
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
    const QString bare = QString(text).remove(QLatin1Char('&')).trimmed();
    if (!letters.match(bare).hasMatch())
        return false; // numbers, symbols, single letters
    if (bare.contains(QLatin1String("://")) || bare.contains(QLatin1Char('@')))
        return false; // addresses
    static const QRegularExpression key(QStringLiteral("^Alt\\+[A-Z]$"));
    if (key.match(bare).hasMatch())
        return false; // a key, named as the keyboard names it
    static const QRegularExpression version(QStringLiteral("^Version [0-9.]+$"));
    if (version.match(bare).hasMatch())
        return false; // the same word in German and French
    return !kSameInEveryLanguage.contains(bare) && !kSameInLanguage.value(language).contains(bare);
}

// A text together with a readable description of its place, used in the failure messages.
struct Shown {
    QString where;
    QString text;
};

// Walks a menu and its submenus depth first. The position in "entry %2" counts separators too, so
// it matches the index in the menu's action list.
void addMenu(QList<Shown>& texts, const QString& where, const QMenu* menu) {
    texts.append({where + QStringLiteral(" title"), menu->title()});
    int index = 0;
    for (const QAction* action : menu->actions()) {
        const QString at = QStringLiteral("%1 entry %2").arg(where).arg(index++);
        if (action->menu())
            addMenu(texts, at, action->menu());
        else if (!action->isSeparator())
            texts.append({at, action->text()});
        // Qt makes a tooltip out of the action's text when none is set, so an untranslated entry
        // can turn up here a second time without its access key marker.
        texts.append({at + QStringLiteral(" tooltip"), action->toolTip()});
    }
}

// Every text a window shows or speaks, in the order its children were made, so that the same
// window built in two languages lines up text by text.
QList<Shown> textsOf(QWidget* window) {
    QList<Shown> texts{{QStringLiteral("title"), window->windowTitle()}};
    // findChildren leaves out the window itself, so it is put in front to have its own tooltip and
    // accessible texts checked too.
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    int index = 0;
    for (QWidget* widget : widgets) {
        const QString at = nameOf(widget, index++);
        // The first matching type decides which caption is read. QAbstractButton covers push
        // buttons, check boxes and radio buttons alike. What is typed in fields or listed in item
        // views is not collected.
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append({at, plainText(label)});
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append({at, button->text()});
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts.append({at, group->title()});
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts.append({at + QStringLiteral(" tab %1").arg(i), tabs->tabText(i)});
        else if (auto* menu = qobject_cast<QMenu*>(widget))
            addMenu(texts, at, menu);
        // Read for each widget whatever its type, because a field or list without a caption can
        // still have a tooltip or a name for a screen reader.
        texts.append({at + QStringLiteral(" tooltip"), widget->toolTip()});
        texts.append({at + QStringLiteral(" accessible name"), widget->accessibleName()});
        texts.append({at + QStringLiteral(" description"), widget->accessibleDescription()});
    }
    return texts;
}

// The access keys that work at the same time: one set for the window's own controls and its
// menu bar, and one for each menu.
QChar accessKey(const QString& text) {
    // Finds the first single ampersand and returns the character after it in lower case, so
    // "&File" gives 'f'. The bound i + 1 ignores an ampersand at the very end, and a text without
    // a key gives a null QChar.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        // A doubled ampersand is a literal one, so both are stepped over. In "Salt && &Pepper" the
        // pair is skipped and the result is 'p'.
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

// The first text to use a key keeps it, and each later one is reported against that first.
// "&File", "&Find" and "&Format" therefore give two messages, both naming "&File". Texts without a
// key are passed over.
QStringList clashes(const QList<QPair<QString, QString>>& owners) {
    QHash<QChar, QString> seen;
    QStringList found;
    for (const auto& [where, text] : owners) {
        const QChar key = accessKey(text);
        if (key.isNull())
            continue;
        if (seen.contains(key))
            found << QStringLiteral("'%1': \"%2\" and \"%3\"").arg(key, seen.value(key), text);
        else
            seen.insert(key, text);
        Q_UNUSED(where);
    }
    return found;
}

QStringList accessKeyClashes(QWidget* window) {
    QStringList found;
    QList<QPair<QString, QString>> windowKeys;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (!button->isHidden())
            windowKeys.append({button->objectName(), button->text()});
    // An ampersand in a label works as an access key only when the label has a buddy to pass the
    // focus to, so other labels are left out.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() && !label->isHidden())
            windowKeys.append({label->objectName(), label->text()});
    for (QTabBar* tabs : window->findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            windowKeys.append({tabs->objectName(), tabs->tabText(i)});
    // A shortcut has no caption to read a key from. Alt with a letter from A to Z is turned into a
    // made-up caption instead, so that clashes() can treat it like the rest: Alt+G is 6 places
    // after A and becomes "&g". Other combinations cannot collide with an access key.
    for (QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        const QKeyCombination key = shortcut->key()[0];
        if (key.keyboardModifiers() == Qt::AltModifier && key.key() >= Qt::Key_A &&
            key.key() <= Qt::Key_Z)
            windowKeys.append({shortcut->objectName(),
                               QStringLiteral("&") + QChar(u'a' + (key.key() - Qt::Key_A))});
    }
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (const QAction* action : bar->actions())
            windowKeys.append({bar->objectName(), action->text()});
    found += clashes(windowKeys);
    // A menu's keys work while it is open, so each menu is compared within itself. The entry that
    // opens a submenu counts in its parent menu, and the submenu's own entries form another set.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        QList<QPair<QString, QString>> menuKeys;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                menuKeys.append({menu->title(), action->text()});
        for (const QString& clash : clashes(menuKeys))
            found << menu->title() + QStringLiteral(": ") + clash;
    }
    return found;
}

// A field scrolls to its cursor; one showing the end of a text it cannot show whole reads as
// another word ("ein Drucker" for "kein Drucker").
bool showsStartOfText(const QLineEdit* field) {
    // A cursor at position 0 means the field is scrolled to its beginning, so a text that is too
    // long is accepted there. Empty texts and texts that fit pass wherever the cursor is.
    return field->displayText().isEmpty() || textFitsField(field) || field->cursorPosition() == 0;
}

QStringList startsHidden(QWidget* window) {
    QStringList found;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isVisible() && !showsStartOfText(field))
            found << QStringLiteral("%1 \"%2\"").arg(field->objectName(), field->displayText());
    return found;
}

// Captions of one kind side by side in a row, or one under the other in a column, read as a set:
// one of them in a smaller type than its neighbour looks like a mistake.
bool captionKind(const QWidget* widget, int* kind) {
    // Sorts a widget into labels (0) or push buttons (1) and returns false for whatever is not
    // compared. Wrapping labels, pictures and empty captions are left out, as are check boxes and
    // radio buttons. The value behind kind is written only when the result is true.
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            return false;
        *kind = 0;
        return true;
    }
    if (auto* button = qobject_cast<const QPushButton*>(widget)) {
        if (button->text().isEmpty())
            return false;
        *kind = 1;
        return true;
    }
    return false;
}

bool neighbours(const QWidget* a, const QWidget* b) {
    int kindA = 0;
    int kindB = 0;
    // Positions are relative to the parent, so they can be compared only between children of the
    // same one. The captionKind() calls stand before the comparison of the kinds because they fill
    // them in. Equal heights keep a large heading from being paired with a small caption.
    if (a->parentWidget() != b->parentWidget() || !captionKind(a, &kindA) ||
        !captionKind(b, &kindB) || kindA != kindB || a->height() != b->height())
        return false;
    // The coordinates must be exactly equal: a caption one pixel off its row or column is not
    // taken for a neighbour.
    return a->y() == b->y() || a->x() == b->x();
}

// Pairs of neighbouring captions, by their place among the window's widgets, that were in the same
// type in English and are not now.
QList<QFont> fontsOf(QWidget* window) {
    // The fonts are copied in findChildren order, without the widgets, because the English window
    // is gone by the time they are compared. The position in this list is the only link to the
    // translated window's widgets.
    QList<QFont> fonts;
    for (const QWidget* widget : window->findChildren<QWidget*>())
        fonts.append(widget->font());
    return fonts;
}

QStringList shrunkUnevenly(const QList<QFont>& before, QWidget* translated) {
    const QList<QWidget*> after = translated->findChildren<QWidget*>();
    QStringList found;
    // With a different number of widgets, the positions no longer pair up and comparing fonts
    // would mean nothing, so the difference itself is reported.
    if (before.size() != after.size())
        return {QStringLiteral("the window has other widgets in English")};
    // Starting j after i looks at each pair once and never compares a widget with itself.
    for (qsizetype i = 0; i < after.size(); ++i)
        for (qsizetype j = i + 1; j < after.size(); ++j) {
            // Only pairs that had equal fonts in English are judged, so a difference that was
            // designed in is left alone. If both were 9 pt and one is now 8 pt, the pair is
            // reported. If both went down to 8 pt, it is not.
            if (after[i]->isHidden() || after[j]->isHidden() || !neighbours(after[i], after[j]) ||
                before[i] != before[j])
                continue;
            if (after[i]->font().pointSizeF() != after[j]->font().pointSizeF())
                found << QStringLiteral("\"%1\" in %2 pt beside \"%3\" in %4 pt")
                             .arg(nameOf(after[i], int(i)))
                             .arg(after[i]->font().pointSizeF())
                             .arg(nameOf(after[j], int(j)))
                             .arg(after[j]->font().pointSizeF());
        }
    return found;
}

// Builds the same window twice, in English and then in the given language, and keeps the English
// measurements beside the living translated window. It changes the default locale and the
// application's translators while it lives, and puts both back at the end.
struct WindowInEnglishAndIn {
    WindowInEnglishAndIn(const WindowMaker& make, const QString& language) {
        // This window lasts only as long as the constructor, so its texts, cut-off captions and
        // fonts are copied out. They must be taken before the translators are installed, since
        // that changes what the application's texts look up.
        ShownWindow english(make);
        englishTexts = textsOf(english.window);
        englishCutOff = cutOff(english.window);
        englishFonts = fontsOf(english.window);
        // As under LANG=<language>: the translations, and the locale the dates are written in.
        QLocale::setDefault(QLocale(language));
        installUiTranslations(*qApp, QLocale(language));
        translated = std::make_unique<ShownWindow>(make);
    }
    ~WindowInEnglishAndIn() {
        // The window is destroyed first, while its language is still installed. Left to the
        // member's own destruction, it would outlive the translators removed below and could react
        // to the language changing back.
        translated.reset();
        QLocale::setDefault(startLocale);
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // Initialised before the constructor's body runs, so it holds the default locale as it was
    // before the change.
    const QLocale startLocale;
    QList<Shown> englishTexts;
    QStringList englishCutOff;
    QList<QFont> englishFonts;
    std::unique_ptr<ShownWindow> translated;
};

// The folders whose texts each Linguist file holds.
const QList<QPair<QString, QStringList>> kAreas = {
    {QStringLiteral("main_window"),
     {QStringLiteral("main_window"), QStringLiteral("context"), QStringLiteral("app")}},
    {QStringLiteral("windows"), {QStringLiteral("windows"), QStringLiteral("printing")}},
    {QStringLiteral("tools"), {QStringLiteral("tools")}},
    {QStringLiteral("shared"), {QStringLiteral("core"), QStringLiteral("platform")}},
};

// One entry of a Linguist file. Context and source together identify it, because the same English
// words can need different translations in different contexts.
struct Message {
    QString context;
    QString source;
    QString translation; // the first form of a plural
    QString state;       // "unfinished", "obsolete", "vanished" or empty when done
};

// Reads the entries in file order. A file that cannot be opened gives an empty list, the same as a
// file without messages.
QList<Message> readLinguistFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    // A context's name comes once, ahead of its messages, so it is remembered and copied into each
    // message that follows.
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            message = Message{context, {}, {}, {}};
        else if (name == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            // The attribute has to be read before the text, because reading the text moves the
            // reader on to the end of the element and the attributes are gone.
            message.state = xml.attributes().value(QLatin1String("type")).toString();
            // A source with %n has nested elements in place of plain text, which readElementText()
            // would treat as an error. The loop ends at the closing translation tag.
            if (message.source.contains(QLatin1String("%n"))) {
                // plural forms: the first one stands for them all here
                while (xml.readNextStartElement()) {
                    // Each form has to be read to move the reader past it, even though only the
                    // first one that is not empty is kept. With "%n Eintrag" and "%n Einträge",
                    // the translation becomes "%n Eintrag".
                    const QString form = xml.readElementText();
                    if (message.translation.isEmpty())
                        message.translation = form;
                }
            } else {
                message.translation = xml.readElementText();
            }
            // The translation follows the source within a message, so the entry is complete here.
            // A message without a translation element is not listed.
            messages.append(message);
        }
    }
    return messages;
}

// Returns the markers sorted, because a translation may put them in another order: "%1 of %2" and
// "%2 von %1" both give %1, %2. Repeats are kept, so a marker used twice in the source has to
// appear twice in the translation.
QStringList placeMarkers(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const auto& match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

QString sourceFolder() {
    // The path is a macro set by the build, so the tests read the Linguist files in the source
    // tree whatever folder they are run from.
    return QStringLiteral(TALLYVAN_SOURCE_DIR);
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void languagesFollowTheLocale();
    void translationFileNames_data();
    void translationFileNames();
    void aLanguageWithARegionIsOnlyAFile();
    void everyWindowIsTranslated_data();
    void everyWindowIsTranslated();
    void restoreQuestionInEachLanguage_data();
    void restoreQuestionInEachLanguage();
    void linguistFilesAreFinished_data();
    void linguistFilesAreFinished();
    void linguistFilesHoldEveryMarkedText_data();
    void linguistFilesHoldEveryMarkedText();
};

void TestTranslations::languagesFollowTheLocale() {
    QCOMPARE(translatedLanguages(), (QStringList{QStringLiteral("de"), QStringLiteral("fr")}));
    struct Case {
        QLocale locale;
        bool translated;
        const char* language; // what the sample lists follow
    };
    // The language decides and not the country: English in Germany stays English, while Swiss
    // German and Canadian French use the plain German and French files. A language without files
    // falls back to "en".
    const QList<Case> cases = {
        {QLocale::c(), false, "en"},
        {QLocale(QLocale::English, QLocale::UnitedStates), false, "en"},
        {QLocale(QLocale::English, QLocale::Germany), false, "en"},
        {QLocale(QLocale::German, QLocale::Germany), true, "de"},
        {QLocale(QLocale::German, QLocale::Switzerland), true, "de"},
        {QLocale(QLocale::French, QLocale::Canada), true, "fr"},
        {QLocale(QLocale::Japanese, QLocale::Japan), false, "en"},
    };
    for (const Case& c : cases) {
        const QStringList installed = installUiTranslations(*qApp, c.locale);
        // The caption has to be looked up while the translators are installed. They are removed
        // before the comparisons because a failing QCOMPARE leaves the function at once and would
        // hand the language on to the next test.
        const QString caption = QCoreApplication::translate("MainWindow", "&File");
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QCOMPARE(!installed.isEmpty(), c.translated);
        QCOMPARE(uiLanguageOf(installed), QString::fromLatin1(c.language));
        // Qt's own texts come along with the program's, and only then.
        QCOMPARE(installed.filter(QStringLiteral("qtbase_")).size(), c.translated ? 1 : 0);
        // One file for each area and one from Qt: with the four areas, that is 5 for a translated
        // language and 0 otherwise.
        QCOMPARE(installed.size(), c.translated ? kAreas.size() + 1 : 0);
        if (!c.translated)
            QCOMPARE(caption, QStringLiteral("&File"));
    }
}

// Each row gives a file name and the two halves expected from it. Where the name is not a valid
// translation file, both halves are empty, so a caller never gets an area without a language.
void TestTranslations::translationFileNames_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("language");
    QTest::newRow("one word, a language") << "shared_de.qm"
                                          << "shared"
                                          << "de";
    QTest::newRow("two words") << "main_window_fr.qm"
                               << "main_window"
                               << "fr";
    // The underscore separates words in the area as well as language from region. Here the split
    // has to fall after the second word, and "pt_BR" stays in one piece.
    QTest::newRow("with a region") << "main_window_pt_BR.qm"
                                   << "main_window"
                                   << "pt_BR";
    QTest::newRow("a three-letter language") << "tools_ast.qm"
                                             << "tools"
                                             << "ast";
    QTest::newRow("a script and a region") << "windows_zh_Hant_TW.qm"
                                           << "windows"
                                           << "zh_Hant_TW";
    QTest::newRow("a numeric region") << "windows_es_419.qm"
                                      << "windows"
                                      << "es_419";
    // "ui" has the length of a language code, so taking the first short word would give "shop" and
    // "ui_de". The language has to be looked for from the end.
    QTest::newRow("an area ending in a short word") << "shop_ui_de.qm"
                                                    << "shop_ui"
                                                    << "de";
    QTest::newRow("no language") << "shared.qm"
                                 << ""
                                 << "";
    // "BR" in capitals is a region and cannot stand for a language by itself, so the name is
    // refused as a whole.
    QTest::newRow("a region alone") << "shared_BR.qm"
                                    << ""
                                    << "";
    QTest::newRow("not a compiled file") << "shared_de.ts"
                                         << ""
                                         << "";
}

void TestTranslations::translationFileNames() {
    QFETCH(QString, file);
    QFETCH(QString, area);
    QFETCH(QString, language);
    const TranslationFileName split = splitTranslationFileName(file);
    QCOMPARE(split.area, area);
    QCOMPARE(split.language, language);
}

void TestTranslations::aLanguageWithARegionIsOnlyAFile() {
    // A Brazilian Portuguese file beside the others (its texts borrowed from the German ones) is
    // listed as "pt_BR" and loads for a Brazilian locale, and only for it.
    QTemporaryDir dir;
    for (const auto& area : kAreas) {
        // The German files are taken from the program's resources and only renamed, so their
        // contents are valid and their texts are known.
        QVERIFY(QFile::copy(QStringLiteral(":/i18n/%1_de.qm").arg(area.first),
                            dir.filePath(QStringLiteral("%1_pt_BR.qm").arg(area.first))));
    }
    // With a folder given, the list comes from that folder alone: "de" and "fr" from the resources
    // do not appear.
    QCOMPARE(translatedLanguages(dir.path()), QStringList{QStringLiteral("pt_BR")});
    // Called before the comparisons that follow each installation, for the same reason as in
    // languagesFollowTheLocale(): a failed check returns early.
    const auto removeAll = [] {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    };
    const QStringList installed =
        installUiTranslations(*qApp, QLocale(QLocale::Portuguese, QLocale::Brazil), dir.path());
    const QString caption = QCoreApplication::translate("MainWindow", "&File");
    removeAll();
    // Filtering by the folder counts the program's files and leaves out a file of Qt's own, which
    // would come from somewhere else.
    QCOMPARE(installed.filter(dir.path()).size(), kAreas.size());
    // The German word shows that the borrowed file was really loaded and not just listed.
    QCOMPARE(caption, QStringLiteral("&Datei"));
    // Portuguese of Portugal shares the language but not the region. A file for "pt_BR" must not
    // serve it, and without a file of the program's nothing at all is installed.
    QVERIFY(
        installUiTranslations(*qApp, QLocale(QLocale::Portuguese, QLocale::Portugal), dir.path())
            .isEmpty());
    removeAll();
}

void TestTranslations::everyWindowIsTranslated_data() {
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("language");
    // One row for each window in each language, so a failure names both, and a single window can
    // be run by its row name.
    for (const QString& language : translatedLanguages())
        for (const auto& [name, make] : everyWindow())
            QTest::addRow("%s, %s", name, qPrintable(language)) << make << language;
}

void TestTranslations::everyWindowIsTranslated() {
    QFETCH(WindowMaker, make);
    QFETCH(QString, language);
    // Must stay alive to the end of the test: it owns the translated window and keeps the language
    // installed while the texts and sizes are read.
    WindowInEnglishAndIn built(make, language);
    QWidget* window = built.translated->window;
    // The checks below depend on final sizes and on which widgets are visible, so the window has
    // to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // For looking at: TALLYVAN_SCREENSHOTS=<folder> keeps a picture of every window checked.
    if (const QString folder = qEnvironmentVariable("TALLYVAN_SCREENSHOTS"); !folder.isEmpty())
        QVERIFY(window->grab().save(QDir(folder).filePath(
            QString::fromLatin1(QTest::currentDataTag())
                .replace(QRegularExpression(QStringLiteral("[^A-Za-z]+")), QStringLiteral("-")) +
            QStringLiteral(".png"))));

    // A text counts as left in English when the translated window still shows it somewhere: menus
    // that sort their entries by name put them in another order in another language.
    QHash<QString, QString> shownNow;
    // A text that occurs several times keeps the last place it was seen, and that place is the one
    // reported.
    for (const Shown& shown : textsOf(window))
        shownNow.insert(shown.text, shown.where);
    QStringList untranslated;
    for (const Shown& english : built.englishTexts)
        if (shownNow.contains(english.text) && needsTranslation(english.text, language))
            untranslated
                << QStringLiteral("%1: \"%2\"").arg(shownNow.value(english.text), english.text);
    // The place comes from the translated window, so an English text collected more than once
    // gives identical lines, which are reduced to one.
    untranslated.removeDuplicates();
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("\n"))));

    QStringList clashing = accessKeyClashes(window);
    QVERIFY2(clashing.isEmpty(), qPrintable(clashing.join(QStringLiteral("\n"))));

    QStringList cut = cutOff(window);
    // The entries are compared as whole strings. A caption drops out only if its report is exactly
    // the same in both languages.
    for (const QString& already : built.englishCutOff)
        cut.removeAll(already); // cut off in English too: not this work's to mend
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));

    const QStringList uneven = shrunkUnevenly(built.englishFonts, window);
    QVERIFY2(uneven.isEmpty(), qPrintable(uneven.join(QStringLiteral("\n"))));

    // Even a text too long in every language (a printer's own long name) shows its beginning.
    const QStringList hidden = startsHidden(window);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("\n"))));
}

// The expected questions are written out in full, so a change in wording, quotation marks or date
// format shows up. "entries" sets the length of the user's list, and the Master List always has
// three articles.
void TestTranslations::restoreQuestionInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("master");
    QTest::addColumn<bool>("sameDay");
    QTest::addColumn<QString>("question");
    // This closing sentence is the same whichever list is asked about, so it is kept apart and
    // added to each German row.
    const QString keptDe = QStringLiteral("\n\nDie Einheiten, Notizen, Kategorien und gemerkten "
                                          "Werte dieses Laufs bleiben in jedem Fall erhalten.");
    const QString keptFr = QStringLiteral("\n\nLes unités, notes, catégories et valeurs mémorisées "
                                          "de cette session sont conservées dans tous les cas.");
    // German puts the verb last and needs the article; an older day is written as Germans write
    // it. French counts nothing in the singular: "0 entrée".
    QTest::newRow("German, one entry")
        << "de" << 1 << false << true
        << QStringLiteral("Tallyvan wurde nicht ordnungsgemäß beendet. Den nicht gespeicherten "
                          "Stand Ihrer Liste „Picnic“ (1 Eintrag, geändert 14:05) "
                          "wiederherstellen?") +
               keptDe;
    // When the change was made on another day, the date goes before the time. The same day is
    // 03.05.26 in the German row and 03/05/2026 in the French one, as each locale writes it.
    QTest::newRow("German, entries of another day")
        << "de" << 12 << false << false
        << QStringLiteral("Tallyvan wurde nicht ordnungsgemäß beendet. Den nicht gespeicherten "
                          "Stand Ihrer Liste „Picnic“ (12 Einträge, geändert 03.05.26 14:05) "
                          "wiederherstellen?") +
               keptDe;
    // The number in the question is that of the Master List's three articles. The 0 in this row is
    // the length of the other list and must not appear.
    QTest::newRow("German, Master List")
        << "de" << 0 << true << true
        << QStringLiteral("Tallyvan wurde nicht ordnungsgemäß beendet. Den nicht gespeicherten "
                          "Stand der Stammliste „Food“ (3 Artikel, geändert 14:05) "
                          "wiederherstellen?") +
               keptDe;
    QTest::newRow("French, no entries")
        << "fr" << 0 << false << true
        << QStringLiteral("Tallyvan ne s'est pas fermé correctement. Restaurer la version non "
                          "enregistrée de votre liste «\u00a0Picnic\u00a0» (0 entrée, modifiée "
                          "14:05)\u00a0?") +
               keptFr;
    QTest::newRow("French, entries of another day")
        << "fr" << 2 << false << false
        << QStringLiteral("Tallyvan ne s'est pas fermé correctement. Restaurer la version non "
                          "enregistrée de votre liste «\u00a0Picnic\u00a0» (2 entrées, modifiée "
                          "03/05/2026 14:05)\u00a0?") +
               keptFr;
    QTest::newRow("French, Master List")
        << "fr" << 0 << true << true
        << QStringLiteral("Tallyvan ne s'est pas fermé correctement. Restaurer la version non "
                          "enregistrée de la liste principale «\u00a0Food\u00a0» (3 articles, "
                          "modifiée 14:05)\u00a0?") +
               keptFr;
}

void TestTranslations::restoreQuestionInEachLanguage() {
    QFETCH(QString, language);
    QFETCH(int, entries);
    QFETCH(bool, master);
    QFETCH(bool, sameDay);
    QFETCH(QString, question);
    RecoveryCopy copy;
    // The 7 seconds are there to be left out: each expected question says 14:05.
    copy.changed = QDateTime(QDate(2026, 5, 3), QTime(14, 5, 7));
    copy.hasYourList = true;
    copy.yourListTitle = QStringLiteral("Picnic");
    // Only the number of entries matters to the question, so they are simply named "0", "1" and so
    // on.
    for (int i = 0; i < entries; ++i)
        copy.yourList.append(entryOf(QString(), QString(), QString::number(i)));
    // Both lists are in the copy in each row, so the question has to follow the list asked for and
    // not whichever list is present.
    copy.hasMasterList = true;
    copy.masterListTitle = QStringLiteral("Food");
    copy.masterList = {QStringLiteral("apples"), QStringLiteral("figs"), QStringLiteral("pears")};
    // Either four hours later on 3 May or the evening of 4 May. The current time is passed in, so
    // the result does not depend on when the test runs.
    const QDateTime now(QDate(2026, 5, sameDay ? 3 : 4), QTime(18, 0));

    const QLocale before;
    // Two settings work together here: the default locale decides how the date and time are
    // written, and the translators supply the words.
    QLocale::setDefault(QLocale(language));
    installUiTranslations(*qApp, QLocale(language));
    const QString asked =
        restoreQuestion(copy, master ? RecoveredList::Master : RecoveredList::Your, now);
    // The locale and the translators are put back before the comparison, since a failed QCOMPARE
    // would skip whatever comes after it.
    QLocale::setDefault(before);
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QCOMPARE(asked, question);
}

void TestTranslations::linguistFilesAreFinished_data() {
    // Four areas in each shipped language, so with German and French there are eight files. These
    // are the editable .ts sources, not the compiled files the program loads.
    QTest::addColumn<QString>("file");
    for (const auto& [area, folders] : kAreas)
        for (const QString& language : translatedLanguages())
            QTest::newRow(qPrintable(area + QLatin1Char('_') + language))
                << sourceFolder() + QStringLiteral("/i18n/%1_%2.ts").arg(area, language);
}

void TestTranslations::linguistFilesAreFinished() {
    QFETCH(QString, file);
    const QList<Message> messages = readLinguistFile(file);
    // The faults are collected and reported together, so one run shows a translator everything to
    // be done in the file.
    QStringList faults;
    for (const Message& m : messages) {
        const QString at = QStringLiteral("%1 \"%2\"").arg(m.context, m.source);
        // Any state at all counts as not done, including "obsolete" and "vanished", so entries for
        // texts that are gone have to be removed from the file. The other checks are skipped
        // because an empty translation would fail them as well.
        if (!m.state.isEmpty() || m.translation.isEmpty()) {
            faults << at + QStringLiteral(": not translated");
            continue;
        }
        if (placeMarkers(m.source) != placeMarkers(m.translation))
            faults << at + QStringLiteral(": place markers differ in \"%1\"").arg(m.translation);
        // Only the presence of a key is compared, not its letter: "&File" may become "&Datei",
        // with 'f' turning into 'd'. Whether two keys collide is checked on the finished windows.
        if (accessKey(m.source).isNull() != accessKey(m.translation).isNull())
            faults << at +
                          QStringLiteral(": access key lost or added in \"%1\"").arg(m.translation);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

void TestTranslations::linguistFilesHoldEveryMarkedText_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QStringList>("folders");
    for (const auto& [area, folders] : kAreas)
        QTest::newRow(qPrintable(area)) << area << folders;
}

// Run lupdate over the area's folders as a developer would: every text the sources mark must be
// in the committed file, so a new text cannot ship in English by being forgotten.
void TestTranslations::linguistFilesHoldEveryMarkedText() {
    QFETCH(QString, area);
    QFETCH(QStringList, folders);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // The result goes to a new file in a temporary folder, so the run leaves the committed files
    // as they are.
    const QString fresh = scratch.filePath(QStringLiteral("fresh.ts"));
    QProcess lupdate;
    // The area's folders and the "." after -I are relative paths, so lupdate has to start in the
    // source folder to find them.
    lupdate.setWorkingDirectory(sourceFolder());
    lupdate.start(QStringLiteral(TALLYVAN_LUPDATE),
                  folders + QStringList{QStringLiteral("-I"), QStringLiteral("."),
                                        QStringLiteral("-locations"), QStringLiteral("none"),
                                        QStringLiteral("-silent"), QStringLiteral("-ts"), fresh});
    // Allows up to two minutes. The result is also false when the program could not be started, so
    // a wrong path fails here and not later as an empty file.
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    const QList<Message> marked = readLinguistFile(fresh);
    for (const QString& language : translatedLanguages()) {
        // Context and source form the key together: a text held under one context does not cover
        // the same words marked in another.
        QSet<QPair<QString, QString>> held;
        const QString committed =
            sourceFolder() + QStringLiteral("/i18n/%1_%2.ts").arg(area, language);
        for (const Message& m : readLinguistFile(committed))
            held.insert({m.context, m.source});
        QStringList missing;
        // The comparison goes one way, from the marked texts to the committed file. Entries that
        // are only in the committed file are not reported here.
        for (const Message& m : marked)
            if (!held.contains({m.context, m.source}))
                missing << QStringLiteral("%1 \"%2\"").arg(m.context, m.source);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(language + QStringLiteral(": ") + missing.join(QStringLiteral("\n"))));
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"

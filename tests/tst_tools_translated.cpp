/*
 * Drives the units and categories tool windows in German and French through their buttons, with
 * faked dialogs and message boxes, and compares what they show with what they write. A translation
 * is installed first, then the harness and the window are made, so the window's texts are looked
 * up in that language. The windows work on lists held in the harness state, and the answers to
 * dialogs are queued before the click that asks for them. Screen texts are only required to differ
 * from the English, while file contents, names and patterns are compared exactly. The translators
 * belong to the application, so they are removed after each data row.
 */
#include "fakes/main_window_harness.h"
#include "fakes/test_files.h"
#include "i18n/ui_language.h"
#include "platform/qt_file_dialogs.h"
#include "tools/categories_window.h"
#include "tools/units_notes_tools_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>

using namespace tallyvan;

namespace {

// A window in another language still writes the same files: the file name after New, the file
// patterns and the state files are data, only what is shown on screen is translated.
struct Translated : MainWindowHarness {
    // The tool window gets pointers into the harness state and the main window's own boxes, so its
    // changes land there. The harness must therefore outlive it, which the tests ensure by
    // declaring the harness first.
    UnitsNotesLists toolsLists() {
        return UnitsNotesLists{{&state().units, ui().unitBox},
                               {&state().notes, ui().noteBox},
                               &state().UnitsFileLabel,
                               &state().NotesFileLabel};
    }
    CategoryLists categoryLists() {
        return CategoryLists{&state().categories, ui().categoryBox, &state().CategoryListSaved,
                             &state().CategoryFileLabel};
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

void removeTranslators() {
    // findChildren returns a list of its own, so deleting translators inside the loop does not
    // disturb it. It finds those whose parent is the application.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

class TestToolsTranslated : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row, also after a failed one, so a language cannot leak
    // into the next row.
    void cleanup() { removeTranslators(); }

    void unitsKeepTheirDataValues_data();
    void unitsKeepTheirDataValues();
    void categoriesKeepTheirFilePattern_data();
    void categoriesKeepTheirFilePattern();
};

void TestToolsTranslated::unitsKeepTheirDataValues_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("French") << QStringLiteral("fr_FR");
}

void TestToolsTranslated::unitsKeepTheirDataValues() {
    QFETCH(QString, language);
    QVERIFY(!installUiTranslations(*qApp, QLocale(language)).isEmpty());
    Translated h;
    UnitsNotesToolsWindow w(h.fake.services(), h.dir.path(), h.toolsLists(), &h.window);
    w.show();
    // Checks of this form name no translated wording. They fail if the English is still there, and
    // a translator can reword the text freely.
    QVERIFY(w.windowTitle() != QStringLiteral("units/notes tools"));

    w.findChild<QPushButton*>(QStringLiteral("SSCommand10"))->click(); // New Units list
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label11"))->text(), QStringLiteral("Untitled"));
    const QString added = w.findChild<QLabel*>(QStringLiteral("Label13"))->text();
    QVERIFY2(added != QStringLiteral("You may begin adding items to your new units list"),
             qPrintable(added));

    // The message carries the item wherever the language puts it.
    w.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Beutel"));
    w.findChild<QPushButton*>(QStringLiteral("SSCommand1"))->click();
    const QString message = w.findChild<QLabel*>(QStringLiteral("Label13"))->text();
    QVERIFY2(message.contains(QStringLiteral("Beutel")) &&
                 !message.contains(QStringLiteral("has been added")),
             qPrintable(message));

    // Cancelling leaves the new list unsaved, which is what makes closing the window ask its
    // question further down.
    h.fake.files.expectCancel(FileDialogKind::Save);
    w.findChild<QPushButton*>(QStringLiteral("SSCommand7"))->click(); // Save Units list
    QCOMPARE(h.fake.files.calls.size(), 1);
    const FileDialogRequest request = h.fake.files.calls[0].request;
    QCOMPARE(request.fileName, QStringLiteral("Untitled"));
    // The description is translated; the pattern that filters is the same in every language.
    QVERIFY2(request.filter.endsWith(QStringLiteral("(*.unt)|*.unt")), qPrintable(request.filter));
    QVERIFY2(!request.filter.startsWith(QStringLiteral("Units List")), qPrintable(request.filter));
    // The request holds description and pattern separated by a bar. Qt's form is one entry, so a
    // size of 1 shows that the pattern half did not become a second filter.
    const QStringList shown = QtFileDialogs::nameFilters(request.filter);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].endsWith(QStringLiteral(" (*.unt)")), qPrintable(shown[0]));

    // Closing unsaved: the question is in the language, the file name in "Labels" is not.
    h.fake.messages.expect(MessageAnswer::No);
    w.close();
    QCOMPARE(h.fake.messages.requests.size(), 1);
    QVERIFY(h.fake.messages.requests[0].text != QStringLiteral("Save changes to Units List?"));
    QVERIFY(h.fake.messages.requests[0].caption != QStringLiteral("Tallyvan reminder"));
    // The first value is the units list's name and the second the notes list's, which is empty
    // because no notes list was begun.
    QCOMPARE(fileBytes(h.path(QStringLiteral("Labels"))), QByteArray("\"Untitled\",\"\"\r\n"));
    // The added item is in the state file although the save was cancelled and the question
    // answered with No: those concern the named list file.
    QCOMPARE(fileBytes(h.path(QStringLiteral("Units"))), records({QStringLiteral("Beutel")}));
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

void TestToolsTranslated::categoriesKeepTheirFilePattern_data() {
    unitsKeepTheirDataValues_data();
}

void TestToolsTranslated::categoriesKeepTheirFilePattern() {
    QFETCH(QString, language);
    QVERIFY(!installUiTranslations(*qApp, QLocale(language)).isEmpty());
    Translated h;
    CategoriesWindow w(h.fake.services(), h.dir.path(), h.categoryLists(), &h.window);
    w.show();
    QVERIFY(w.windowTitle() != QStringLiteral("Categories"));

    w.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Obst"));
    w.findChild<QPushButton*>(QStringLiteral("SSCommand1"))->click();
    // Done asks twice, first whether to save and then where, so both answers are queued before the
    // click.
    h.fake.messages.expect(MessageAnswer::Yes);
    h.fake.files.expectSave(h.path(QStringLiteral("Küche.ctg")));
    w.findChild<QPushButton*>(QStringLiteral("SSCommand4"))->click(); // Done

    // value(0) gives an empty request if nothing was asked, which would also differ from the
    // English. The check for unused answers at the end shows that the question did appear.
    QVERIFY(h.fake.messages.requests.value(0).text !=
            QStringLiteral("Save current Category List?"));
    QCOMPARE(h.fake.files.calls.size(), 1);
    const QString filter = h.fake.files.calls[0].request.filter;
    QVERIFY2(filter.endsWith(QStringLiteral("(*.ctg)|*.ctg")), qPrintable(filter));
    QVERIFY2(!filter.startsWith(QStringLiteral("Category List")), qPrintable(filter));
    // The list's name comes from the file name whatever the language shows.
    QCOMPARE(h.state().CategoryFileLabel, QStringLiteral("Küche"));
    QCOMPARE(fileBytes(h.path(QStringLiteral("Küche.ctg"))), records({QStringLiteral("Obst")}));
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
}

QTEST_MAIN(TestToolsTranslated)
#include "tst_tools_translated.moc"

// The scripted services other suites lean on: answers come in script order, everything shown is
// recorded, and anything unscripted or mismatched fails the running test.
#include "fakes/fake_services.h"

#include <QTest>
#include <QTimer>

using namespace tallyvan;

// QtTest runs the private slots in the order declared here. A test function builds its own
// FakeServices, so answers left over from one script cannot reach the next test.
class TestFakes : public QObject {
    Q_OBJECT
private slots:
    void messagesAnswerInScriptOrderAndRecordRequests();
    // The _data suffix ties this slot to the one of the same name below: QtTest calls it first,
    // then repeats the test once for each row it added.
    void unscriptedMessageFailsTheTestAndAnswersSafely_data();
    void unscriptedMessageFailsTheTestAndAnswersSafely();
    void answerThatDoesNotFitTheButtonsFails();
    void expectedTextMustMatch();
    void fileDialogsAnswerByKind();
    void fileDialogOfTheWrongKindFails();
    void unscriptedFileDialogFails();
    void fontAndPrintDialogsAnswerFromScript();
    void unscriptedFontAndPrintDialogsFail();
    void recordersKeepOrder();
    void eventPumpRunsQueuedEvents();
    void bundlePointsAtTheFakesAndClearKeepsScripts();
};

void TestFakes::messagesAnswerInScriptOrderAndRecordRequests() {
    FakeServices fake;
    Services services = fake.services();
    fake.messages.expect(MessageAnswer::Yes);
    fake.messages.expect(MessageAnswer::Ok);

    // The calls go through the bundle while the script and the records are read on the fake, so
    // this also shows that both ends meet in one object.
    QCOMPARE(services.messages->askYesNo(QStringLiteral("Save?"), QStringLiteral("Reminder"),
                                         MessageAnswer::No),
             MessageAnswer::Yes);
    services.messages->inform(QStringLiteral("Done"));

    QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
    QCOMPARE(fake.messages.requests.size(), 2);
    QCOMPARE(fake.messages.requests.at(0),
             (MessageRequest{QStringLiteral("Save?"), QStringLiteral("Reminder"),
                             MessageButtons::YesNo, MessageIcon::Question, MessageAnswer::No}));
    // inform() passes nothing but a text, so its record must equal a request with every other
    // field at its default; the next check pins that default caption.
    QCOMPARE(fake.messages.requests.at(1), MessageRequest{QStringLiteral("Done")});
    QCOMPARE(fake.messages.requests.at(1).caption, QStringLiteral("Tallyvan"));
}

void TestFakes::unscriptedMessageFailsTheTestAndAnswersSafely_data() {
    // The safe answer is the one that commits to least among the buttons the box has: No for
    // Yes/No, Cancel where there is a Cancel, and Ok where nothing else can be pressed.
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageAnswer>("safe");
    QTest::newRow("ok") << MessageButtons::Ok << MessageAnswer::Ok;
    QTest::newRow("yes/no") << MessageButtons::YesNo << MessageAnswer::No;
    QTest::newRow("yes/no/cancel") << MessageButtons::YesNoCancel << MessageAnswer::Cancel;
}

void TestFakes::unscriptedMessageFailsTheTestAndAnswersSafely() {
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageAnswer, safe);
    FakeServices fake;
    MessageRequest request{QStringLiteral("Surprise")};
    request.buttons = buttons;

    // The expected failure has to be reported inside show(). QEXPECT_FAIL covers just the next
    // check, so if show() stayed silent, the passing comparison of the answer below would count as
    // an unexpected pass and fail the test.
    QEXPECT_FAIL("", "an unscripted message fails the running test", Continue);
    const MessageAnswer answer = fake.messages.show(request);
    QCOMPARE(answer, safe);
    // An unscripted request is still recorded, so a failing suite can look up what was asked.
    QCOMPARE(fake.messages.requests.size(), 1);
}

void TestFakes::answerThatDoesNotFitTheButtonsFails() {
    FakeServices fake;
    fake.messages.expect(MessageAnswer::Yes);
    QEXPECT_FAIL("", "Yes cannot answer an OK-only box", Continue);
    // The argument is evaluated before QCOMPARE compares, so the misfit reported in show() uses up
    // the expected failure and the comparison itself must pass: the scripted Yes is replaced by
    // Ok.
    QCOMPARE(fake.messages.show(MessageRequest{QStringLiteral("Note")}), MessageAnswer::Ok);
    // The misfit answer was taken off the script all the same; left in place, it would answer the
    // next box instead.
    QCOMPARE(fake.messages.pending(), 0);
}

void TestFakes::expectedTextMustMatch() {
    FakeServices fake;
    fake.messages.expect(MessageAnswer::Yes, QStringLiteral("Overwrite existing file?"));
    // The text given to expect() is compared with the one shown. It is optional, as the scripts
    // without a text above show.
    QCOMPARE(fake.messages.askYesNo(QStringLiteral("Overwrite existing file?"),
                                    QStringLiteral("Tallyvan"), MessageAnswer::No),
             MessageAnswer::Yes);

    fake.messages.expect(MessageAnswer::Yes, QStringLiteral("Overwrite existing file?"));
    QEXPECT_FAIL("", "a different text fails", Continue);
    // On a mismatch the scripted Yes is withheld and No comes back, so code under test never gets
    // consent to a question the script did not foresee.
    QCOMPARE(fake.messages.askYesNo(QStringLiteral("Delete it?"), QStringLiteral("Tallyvan"),
                                    MessageAnswer::No),
             MessageAnswer::No);
}

void TestFakes::fileDialogsAnswerByKind() {
    FakeServices fake;
    // Three answers are queued and three dialogs take them in turn: the Open gets Food.drl, the
    // first Save is cancelled, the second Save gets a.yrl.
    fake.files.expectOpen(QStringLiteral("/data/lists/Food.drl"));
    fake.files.expectCancel(FileDialogKind::Save);
    fake.files.expectSave(FileChoice{QStringLiteral("/x/a.yrl"), QStringLiteral("a.yrl")});

    const FileDialogRequest request{QStringLiteral("Untitled"),
                                    QStringLiteral("Master List(*.drl)|*.drl")};
    const std::optional<FileChoice> opened = fake.files.getOpenFile(request);
    QVERIFY(opened);
    // The script gave a bare path; the title Food.drl is derived from its last part. A FileChoice
    // sets both explicitly, as the a.yrl answer does.
    QCOMPARE(*opened,
             (FileChoice{QStringLiteral("/data/lists/Food.drl"), QStringLiteral("Food.drl")}));
    QCOMPARE(fake.files.getSaveFile(request), std::nullopt);
    QCOMPARE(fake.files.getSaveFile(request)->title, QStringLiteral("a.yrl"));

    // The cancelled dialog is counted too, which is why the second Save sits at index 2.
    QCOMPARE(fake.files.calls.size(), 3);
    QCOMPARE(fake.files.calls.at(0).kind, FileDialogKind::Open);
    QCOMPARE(fake.files.calls.at(0).request, request);
    QCOMPARE(fake.files.calls.at(2).kind, FileDialogKind::Save);
    QVERIFY(fake.allAnswersUsed());
}

void TestFakes::fileDialogOfTheWrongKindFails() {
    FakeServices fake;
    fake.files.expectSave(QStringLiteral("/x/a.drl"));
    QEXPECT_FAIL("", "an Open dialog where a Save was scripted fails", Continue);
    // A scripted Save path is not handed to an Open dialog: the mismatch is reported and the
    // caller sees a cancelled dialog.
    QCOMPARE(fake.files.getOpenFile(FileDialogRequest{}), std::nullopt);
}

void TestFakes::unscriptedFileDialogFails() {
    FakeServices fake;
    QEXPECT_FAIL("", "an unscripted file dialog fails", Continue);
    QCOMPARE(fake.files.getSaveFile(FileDialogRequest{}), std::nullopt);
}

void TestFakes::fontAndPrintDialogsAnswerFromScript() {
    FakeServices fake;
    PrintFont chosen;
    chosen.family = QStringLiteral("Liberation Serif");
    chosen.bold = true;
    chosen.pointSize = 14;
    fake.fonts.expect(chosen);
    fake.fonts.expectCancel();
    fake.printDialog.expect(true);
    fake.printDialog.expect(false);

    QCOMPARE(fake.fonts.chooseFont(PrintFont{}), chosen);
    QCOMPARE(fake.fonts.chooseFont(chosen), std::nullopt);
    // The font each dialog started from is recorded even when the dialog is cancelled: the default
    // font first, then the one chosen before.
    QCOMPARE(fake.fonts.starts, (QList<PrintFont>{PrintFont{}, chosen}));
    QVERIFY(fake.printDialog.choosePrinter());
    QVERIFY(!fake.printDialog.choosePrinter());
    QCOMPARE(fake.printDialog.shown, 2);
    QVERIFY(fake.allAnswersUsed());
}

void TestFakes::unscriptedFontAndPrintDialogsFail() {
    FakeServices fake;
    QEXPECT_FAIL("", "an unscripted font dialog fails", Continue);
    QCOMPARE(fake.fonts.chooseFont(PrintFont{}), std::nullopt);
    // The first expectation was spent on the font dialog, so the print dialog needs its own.
    QEXPECT_FAIL("", "an unscripted print dialog fails", Continue);
    QVERIFY(!fake.printDialog.choosePrinter());
}

void TestFakes::recordersKeepOrder() {
    FakeServices fake;
    Services services = fake.services();
    services.sounds->play(Cue::Insert);
    services.sounds->play(Cue::Click);
    services.sounds->play(Cue::Insert);
    // Repeats are kept rather than merged: insert, click, insert stays three entries.
    QCOMPARE(fake.sounds.played, (QList<Cue>{Cue::Insert, Cue::Click, Cue::Insert}));
    QCOMPARE(fake.sounds.names(), (QStringList{"insert", "click", "insert"}));

    PrintFont big;
    big.pointSize = 20;
    services.printer->printLine(QStringLiteral("first"));
    services.printer->setFont(big);
    services.printer->printLine(QStringLiteral("second"));
    // This switch makes the fake report a failed end of document. The lines stay recorded, and the
    // document still counts as one.
    fake.printer.endSucceeds = false;
    QVERIFY(!services.printer->endDocument());
    // A line is stored with the font in force when it was printed, so the later change to 20
    // points leaves "first" in the default font.
    QCOMPARE(fake.printer.lines, (QList<PrintedLine>{{QStringLiteral("first"), PrintFont{}},
                                                     {QStringLiteral("second"), big}}));
    QCOMPARE(fake.printer.documents, 1);

    // A refused target is recorded as well, so a test of the failure path can still check what was
    // to be opened.
    fake.shell.accepts = false;
    QVERIFY(!services.shell->open(QStringLiteral("mailto:a@b.c")));
    QCOMPARE(fake.shell.targets, QStringList{"mailto:a@b.c"});

    services.beep->beep();
    services.beep->beep();
    QCOMPARE(fake.beep.count, 2);

    services.cursor->setWaiting(true);
    // waiting() follows the latest state set, while states keeps the whole sequence.
    QVERIFY(fake.cursor.waiting());
    services.cursor->setWaiting(false);
    QCOMPARE(fake.cursor.states, (QList<bool>{true, false}));
    QVERIFY(!fake.cursor.waiting());
}

void TestFakes::eventPumpRunsQueuedEvents() {
    FakeServices fake;
    bool ran = false;
    // A zero timer fires only once events are processed, and nothing between here and pump() does
    // so; ran turning true therefore proves that the fake really runs the event queue besides
    // counting the call.
    QTimer::singleShot(0, this, [&] { ran = true; });
    fake.services().pump->pump();
    QVERIFY(ran);
    QCOMPARE(fake.pump.pumps, 1);
}

void TestFakes::bundlePointsAtTheFakesAndClearKeepsScripts() {
    FakeServices fake;
    const Services services = fake.services();
    // Addresses are compared, not values: a bundle holding some other object would send calls
    // where no test looks.
    QCOMPARE(services.sounds, &fake.sounds);
    QCOMPARE(services.messages, &fake.messages);
    QCOMPARE(services.files, &fake.files);
    QCOMPARE(services.fonts, &fake.fonts);
    QCOMPARE(services.printDialog, &fake.printDialog);
    QCOMPARE(services.printer, &fake.printer);
    QCOMPARE(services.shell, &fake.shell);
    QCOMPARE(services.beep, &fake.beep);
    QCOMPARE(services.cursor, &fake.cursor);
    QCOMPARE(services.pump, &fake.pump);

    // One record and one unused answer are set up, and clearRecords() must drop just the record.
    // Suites can then script first, clear the noise of their setup, and still have leftover
    // answers reported.
    fake.messages.expect(MessageAnswer::Ok);
    fake.sounds.play(Cue::Zoom);
    fake.clearRecords();
    QVERIFY(fake.sounds.played.isEmpty());
    QVERIFY(!fake.allAnswersUsed());
    QCOMPARE(fake.unusedAnswers(), QStringLiteral("unused: 1 message answer(s)"));
}

// Supplies main() with an application object, which the timer and the pump need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFakes)
#include "tst_fakes.moc"

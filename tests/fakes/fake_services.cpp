/*
 * Plays the user's part in tests: a test queues answers, the program asks for a message box or a
 * file, font or print dialog, and the fake records the call and takes the oldest answer. A missing
 * or unsuitable answer goes through failTest(), and the caller still gets a dismissal or cancel so
 * that the run can go on. Print dialog, preview and test share one FakePrinter, wired together by
 * FakeServices, which keeps the lines and simulates failures. When the test ends, allAnswersUsed()
 * tells whether the program asked for everything that was scripted.
 */
#include "fakes/fake_services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

namespace tallyvan {

namespace {

QString answerName(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        return QStringLiteral("Ok");
    case MessageAnswer::Yes:
        return QStringLiteral("Yes");
    case MessageAnswer::No:
        return QStringLiteral("No");
    case MessageAnswer::Cancel:
        return QStringLiteral("Cancel");
    }
    return {};
}

QString buttonsName(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QStringLiteral("Ok");
    case MessageButtons::YesNo:
        return QStringLiteral("YesNo");
    case MessageButtons::YesNoCancel:
        return QStringLiteral("YesNoCancel");
    }
    return {};
}

QString kindName(FileDialogKind kind) {
    return kind == FileDialogKind::Open ? QStringLiteral("Open") : QStringLiteral("Save");
}

QString fontText(const PrintFont& font) {
    // Each style word brings its own leading space, so unset styles leave no gap: Arial at 10
    // points, bold and underlined, gives "Arial 10pt bold underline".
    return QStringLiteral("%1 %2pt%3%4%5")
        .arg(font.family)
        .arg(font.pointSize)
        .arg(font.bold ? QStringLiteral(" bold") : QString())
        .arg(font.italic ? QStringLiteral(" italic") : QString())
        .arg(font.underline ? QStringLiteral(" underline") : QString());
}

bool answerFits(MessageAnswer answer, MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        // Yes, No and Cancel all fit here, so ruling out Ok is enough.
        return answer != MessageAnswer::Ok;
    }
    return false;
}

// Fails the running test; outside a test (a benchmark reusing the fakes) it only warns.
void failTest(const QString& why) {
    // qFail() records the failure but does not leave the calling function, so every caller must
    // still return an answer of its own.
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    else
        qWarning("%s", qPrintable(why));
}

char* toCString(const QString& text) {
    // QTest frees the result of a toString() with delete[], which matches the new[] inside
    // qstrdup().
    return qstrdup(text.toUtf8().constData());
}

} // namespace

QStringList FakeSounds::names() const {
    QStringList result;
    for (Cue cue : played)
        result.append(cueName(cue));
    return result;
}

void FakeMessages::expect(MessageAnswer answer, const QString& text) {
    m_script.enqueue(Scripted{answer, text});
}

void FakeMessages::expectDismissed(const QString& text) {
    // The Ok only fills the field: show() returns for a dismissed entry before it looks at the
    // answer.
    m_script.enqueue(Scripted{MessageAnswer::Ok, text, true});
}

MessageAnswer FakeMessages::show(const MessageRequest& request) {
    // Recorded before any check, so that a box that fails the test is listed too.
    requests.append(request);
    const QString shown = QStringLiteral("message box \"%1\" (caption \"%2\", %3)")
                              .arg(request.text, request.caption, buttonsName(request.buttons));
    if (m_script.isEmpty()) {
        failTest(QStringLiteral("Unscripted ") + shown);
        return dismissedAnswer(request.buttons);
    }
    // The entry is used up even if it turns out not to match, so one wrong box costs one answer.
    const Scripted next = m_script.dequeue();
    // This must come before answerFits(), which would reject the filler Ok for a YesNo box.
    if (next.dismissed) {
        // A null text accepts any message, while an empty but non-null one demands an empty
        // message; isEmpty() would lose that difference.
        if (!next.text.isNull() && next.text != request.text)
            failTest(QStringLiteral("Expected message \"%1\" but got the ").arg(next.text) + shown);
        return dismissedAnswer(request.buttons);
    }
    if (!answerFits(next.answer, request.buttons)) {
        failTest(
            QStringLiteral("Scripted answer %1 does not fit the ").arg(answerName(next.answer)) +
            shown);
        return dismissedAnswer(request.buttons);
    }
    // On a wrong text the scripted answer is held back, so a Yes meant for one question is not
    // given to another.
    if (!next.text.isNull() && next.text != request.text) {
        failTest(QStringLiteral("Expected message \"%1\" but got the ").arg(next.text) + shown);
        return dismissedAnswer(request.buttons);
    }
    return next.answer;
}

FileChoice FakeFileDialogs::choiceFor(const QString& fullName) {
    // The title is cut from the path alone, without needing the file to exist: "/tmp/Food.drl"
    // gives "Food.drl".
    return FileChoice{fullName, QFileInfo(fullName).fileName()};
}

void FakeFileDialogs::expectOpen(const FileChoice& choice) {
    m_script.enqueue(Scripted{FileDialogKind::Open, choice});
}

void FakeFileDialogs::expectOpen(const QString& fullName) {
    expectOpen(choiceFor(fullName));
}

void FakeFileDialogs::expectSave(const FileChoice& choice) {
    m_script.enqueue(Scripted{FileDialogKind::Save, choice});
}

void FakeFileDialogs::expectSave(const QString& fullName) {
    expectSave(choiceFor(fullName));
}

void FakeFileDialogs::expectCancel(FileDialogKind kind) {
    // No choice means cancelled, but the kind is still compared when the dialog comes up.
    m_script.enqueue(Scripted{kind, std::nullopt});
}

std::optional<FileChoice> FakeFileDialogs::getOpenFile(const FileDialogRequest& request) {
    return answer(FileDialogKind::Open, request);
}

std::optional<FileChoice> FakeFileDialogs::getSaveFile(const FileDialogRequest& request) {
    return answer(FileDialogKind::Save, request);
}

std::optional<FileChoice> FakeFileDialogs::answer(FileDialogKind kind,
                                                  const FileDialogRequest& request) {
    calls.append(FileDialogCall{kind, request});
    const QString shown = QStringLiteral("%1 dialog (name \"%2\", filter \"%3\")")
                              .arg(kindName(kind), request.fileName, request.filter);
    if (m_script.isEmpty()) {
        failTest(QStringLiteral("Unscripted ") + shown);
        return std::nullopt;
    }
    const Scripted next = m_script.dequeue();
    if (next.kind != kind) {
        failTest(QStringLiteral("Expected a %1 dialog but got the ").arg(kindName(next.kind)) +
                 shown);
        return std::nullopt;
    }
    return next.choice;
}

std::optional<PrintFont> FakeFontDialog::chooseFont(const PrintFont& start) {
    starts.append(start);
    if (m_script.isEmpty()) {
        failTest(QStringLiteral("Unscripted font dialog starting from ") + fontText(start));
        return std::nullopt;
    }
    // A scripted cancel is a queued nullopt, so it returns the same value as the unscripted case
    // without failing the test.
    return m_script.dequeue();
}

bool FakePrintDialog::choosePrinter() {
    ++shown;
    if (m_script.isEmpty()) {
        failTest(QStringLiteral("Unscripted print dialog"));
        return false;
    }
    // An entry from expect() has no device name and leaves the printer's name as it was.
    const Scripted answer = m_script.dequeue();
    if (!answer.deviceName.isEmpty() && printer)
        printer->name = answer.deviceName;
    return answer.chosen;
}

void FakePrinter::printLine(const QString& text) {
    if (m_ended) { // the first line of a new document
        m_error.clear();
        m_ended = false;
    }
    // After a failure the rest of the document is dropped, as m_error stays set until the next
    // document's first line.
    if (!m_error.isEmpty())
        return;
    // The count runs over all lines kept since clear(), not per document. With failAtLine 2, two
    // lines are kept and the third call fails; -1 equals no size. The failure text must not be
    // empty, because an empty m_error means success.
    if (failAtLine == lines.size()) {
        m_error = failure;
        return;
    }
    lines.append(PrintedLine{text, font});
}

bool FakePrinter::endDocument() {
    ++documents;
    // An error from an earlier line is kept, so errorString() still gives the first cause.
    if (!endSucceeds && m_error.isEmpty())
        m_error = failure;
    m_ended = true;
    return m_error.isEmpty();
}

void FakePrinter::abortDocument() {
    ++aborted;
    m_error.clear();
    m_ended = true;
}

QStringList FakePrinter::texts() const {
    QStringList result;
    for (const PrintedLine& line : lines)
        result.append(line.text);
    return result;
}

void FakePrinter::clear() {
    lines.clear();
    documents = 0;
    outputFiles.clear();
    aborted = 0;
}

PreviewOutcome FakePrintPreview::show(const DrawDocument& draw) {
    ++shown;
    // A fresh printer has no failure set up, so failAtLine on the shared printer affects only the
    // second drawing, the real printout.
    FakePrinter page;
    draw(page);
    lines = page.lines;
    if (!printsFromPreview || !printer)
        return {};
    if (draw(*printer))
        return PreviewOutcome{PreviewOutcome::End::Printed, {}};
    // Read first, because abortDocument() clears the error.
    const QString why = printer->errorString();
    printer->abortDocument();
    return PreviewOutcome{PreviewOutcome::End::PrintFailed, why};
}

void FakeEventPump::pump() {
    ++pumps;
    // Events already waiting are handled here, so the program's slots may run before this returns.
    QCoreApplication::processEvents();
}

Services FakeServices::services() {
    // The bundle points into this object, which must therefore outlive the code using it.
    Services bundle;
    bundle.sounds = &sounds;
    bundle.messages = &messages;
    bundle.files = &files;
    bundle.fonts = &fonts;
    bundle.printDialog = &printDialog;
    bundle.printer = &printer;
    bundle.preview = &preview;
    bundle.shell = &shell;
    bundle.beep = &beep;
    bundle.cursor = &cursor;
    bundle.pump = &pump;
    bundle.recovery = &recovery;
    bundle.watcher = &watcher;
    return bundle;
}

void FakeRecoveryStore::discardLeft(const QString& id) {
    discarded.append(id);
    // Later leftCopies() calls no longer offer the copy; an unknown id is recorded but removes
    // nothing.
    left.removeIf([&](const LeftRecoveryCopy& copy) { return copy.id == id; });
}

bool FakeServices::allAnswersUsed() const {
    return messages.pending() == 0 && files.pending() == 0 && fonts.pending() == 0 &&
           printDialog.pending() == 0;
}

QString FakeServices::unusedAnswers() const {
    QStringList left;
    if (messages.pending())
        left.append(QStringLiteral("%1 message answer(s)").arg(messages.pending()));
    if (files.pending())
        left.append(QStringLiteral("%1 file dialog answer(s)").arg(files.pending()));
    if (fonts.pending())
        left.append(QStringLiteral("%1 font dialog answer(s)").arg(fonts.pending()));
    if (printDialog.pending())
        left.append(QStringLiteral("%1 print dialog answer(s)").arg(printDialog.pending()));
    // Two message answers and one font answer left give "unused: 2 message answer(s), 1 font
    // dialog answer(s)".
    return left.isEmpty() ? QStringLiteral("all scripted answers used")
                          : QStringLiteral("unused: ") + left.join(QStringLiteral(", "));
}

// Settings such as failAtLine, printsFromPreview and the recovery store's failures also stay in
// force.
void FakeServices::clearRecords() {
    sounds.clear();
    messages.clear();
    files.clear();
    fonts.clear();
    printDialog.clear();
    printer.clear();
    preview.clear();
    shell.clear();
    beep.clear();
    cursor.clear();
    pump.clear();
    recovery.clear();
    watcher.clear();
}

// These overloads live in the namespace of their argument types, where QCOMPARE finds them by
// argument-dependent lookup.
char* toString(Cue cue) {
    return toCString(cueName(cue));
}

char* toString(MessageAnswer answer) {
    return toCString(answerName(answer));
}

char* toString(const MessageRequest& request) {
    // One arg() call fills all five places in a single pass, so a "%2" inside the message text is
    // printed as it stands.
    return toCString(QStringLiteral("{\"%1\", \"%2\", %3, %4, default %5}")
                         .arg(request.text, request.caption, buttonsName(request.buttons),
                              request.icon == MessageIcon::Question ? QStringLiteral("Question")
                                                                    : QStringLiteral("no icon"),
                              answerName(request.defaultButton)));
}

char* toString(const FileDialogRequest& request) {
    return toCString(QStringLiteral("{name \"%1\", filter \"%2\", index %3, %4}")
                         .arg(request.fileName, request.filter)
                         .arg(request.filterIndex)
                         .arg(request.dialogConfirmsOverwrite ? QStringLiteral("dialog confirms")
                                                              : QStringLiteral("no confirm")));
}

char* toString(const FileChoice& choice) {
    return toCString(QStringLiteral("{\"%1\", \"%2\"}").arg(choice.fullName, choice.title));
}

char* toString(const PrintFont& font) {
    return toCString(fontText(font));
}

char* toString(const PrintedLine& line) {
    return toCString(QStringLiteral("\"%1\" in %2").arg(line.text, fontText(line.font)));
}

} // namespace tallyvan

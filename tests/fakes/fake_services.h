#pragma once

// Scripted stand-ins for every platform service, for tests that drive real windows.
//
//   FakeServices fake;                       // owns one fake per service
//   MainWindow window(fake.services(), dir); // hand the bundle to the code under test
//
// Dialogs answer from a script, in order. Any dialog shown with no scripted answer left, or whose
// kind does not match the next scripted answer, fails the running test (QTest::qFail) and
// answers safely (No / Cancel / OK, a cancelled file or font dialog, no printer chosen).
//
//   fake.messages.expect(MessageAnswer::Yes);              // next message box answers Yes
//   fake.messages.expect(MessageAnswer::Ok, "File saved"); // ... and its text must be exactly this
//   fake.messages.expectDismissed();                       // next message box: Escape pressed
//   fake.files.expectOpen(dir.filePath("Food.drl"));       // next dialog is Open; title derived
//   fake.files.expectSave(FileChoice{full, title});        // next dialog is Save
//   fake.files.expectCancel(FileDialogKind::Open);         // next dialog is Open, cancelled
//   fake.fonts.expect(PrintFont{...}); fake.fonts.expectCancel();
//   fake.printDialog.expect(true);                        // the user chooses a printer
//   fake.printDialog.expectPrinter("Office");             // ... which fake.printer then names
//   QVERIFY2(fake.allAnswersUsed(), qPrintable(fake.unusedAnswers()));
//
// What happened is recorded in public members, oldest first:
//   fake.sounds.played        QList<Cue>        (fake.sounds.names(): {"click", "insert", ...})
//   fake.messages.requests    QList<MessageRequest>  (text, caption, buttons, icon, default)
//   fake.files.calls          QList<FileDialogCall>  (kind + request as passed)
//   fake.fonts.starts         QList<PrintFont>  the font each dialog started from
//   fake.printDialog.shown    int
//   fake.printer.lines        QList<PrintedLine> {text, font} ; fake.printer.documents (ended)
//   fake.printer.failAtLine / endSucceeds make a printout fail with fake.printer.failure
//   fake.printer.texts()      QStringList of the printed texts
//   fake.preview.shown        int ; fake.preview.lines  QList<PrintedLine> the last preview showed
//   fake.preview.printsFromPreview: the user prints from the preview, on fake.printer
//   fake.shell.targets        QStringList ; fake.shell.accepts decides the answer (default true)
//   fake.shell.operations     QList<Shell::Operation> ; one per target
//   fake.shell.browserStarts  QStringList ; fake.shell.browserStartSucceeds decides the answer
//   fake.beep.count           int
//   fake.cursor.states        QList<bool> every setWaiting() ; fake.cursor.waiting() the last
//   fake.pump.pumps           int ; each pump() also runs QCoreApplication::processEvents()
// Every fake has clear() to forget its records (not its script) between steps of a test.

#include "platform/services.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace tallyvan {

class FakeSounds : public SoundCues {
public:
    void play(Cue cue) override { played.append(cue); }
    QStringList names() const;
    void clear() { played.clear(); }

    QList<Cue> played;
};

class FakeMessages : public MessageBoxes {
public:
    // The next message box answers `answer`; with `text`, its text must be exactly that.
    void expect(MessageAnswer answer, const QString& text = {});
    // The next message box is closed with Escape or its close box: it answers what the box
    // gives then for its buttons (dismissedAnswer()).
    void expectDismissed(const QString& text = {});
    MessageAnswer show(const MessageRequest& request) override;
    int pending() const { return int(m_script.size()); }
    void clear() { requests.clear(); }

    QList<MessageRequest> requests;

private:
    struct Scripted {
        MessageAnswer answer;
        QString text;
        bool dismissed = false;
    };
    QQueue<Scripted> m_script;
};

enum class FileDialogKind { Open, Save };

struct FileDialogCall {
    FileDialogKind kind;
    FileDialogRequest request;
};

class FakeFileDialogs : public FileDialogs {
public:
    void expectOpen(const FileChoice& choice);
    void expectOpen(const QString& fullName); // title = the name without its folder
    void expectSave(const FileChoice& choice);
    void expectSave(const QString& fullName);
    void expectCancel(FileDialogKind kind);

    std::optional<FileChoice> getOpenFile(const FileDialogRequest& request) override;
    std::optional<FileChoice> getSaveFile(const FileDialogRequest& request) override;
    int pending() const { return int(m_script.size()); }
    void clear() { calls.clear(); }

    static FileChoice choiceFor(const QString& fullName);

    QList<FileDialogCall> calls;

private:
    std::optional<FileChoice> answer(FileDialogKind kind, const FileDialogRequest& request);
    struct Scripted {
        FileDialogKind kind;
        std::optional<FileChoice> choice;
    };
    QQueue<Scripted> m_script;
};

class FakeFontDialog : public FontDialog {
public:
    void expect(const PrintFont& chosen) { m_script.enqueue(chosen); }
    void expectCancel() { m_script.enqueue(std::nullopt); }
    std::optional<PrintFont> chooseFont(const PrintFont& start) override;
    int pending() const { return int(m_script.size()); }
    void clear() { starts.clear(); }

    QList<PrintFont> starts;

private:
    QQueue<std::optional<PrintFont>> m_script;
};

class FakePrinter;

class FakePrintDialog : public PrintDialog {
public:
    void expect(bool printerChosen) { m_script.enqueue({printerChosen, {}}); }
    // The user chooses the printer `deviceName`, which `printer` then reports.
    void expectPrinter(const QString& deviceName) { m_script.enqueue({true, deviceName}); }
    bool choosePrinter() override;
    int pending() const { return int(m_script.size()); }
    void clear() { shown = 0; }

    int shown = 0;
    FakePrinter* printer = nullptr; // renamed by expectPrinter()

private:
    struct Scripted {
        bool chosen;
        QString deviceName;
    };
    QQueue<Scripted> m_script;
};

struct PrintedLine {
    QString text;
    PrintFont font;
    friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
};

class FakePrinter : public Printer {
public:
    QString deviceName() const override { return name; }
    void setFont(const PrintFont& newFont) override { font = newFont; }
    void printLine(const QString& text) override;
    bool endDocument() override;
    bool needsOutputFile() const override { return noPrinter; }
    void setOutputFile(const QString& fileName) override { outputFiles.append(fileName); }
    QString errorString() const override { return m_error; }
    void abortDocument() override;
    QStringList texts() const;
    void clear();

    QString name = QStringLiteral("Fake Printer");
    bool endSucceeds = true; // what endDocument() answers
    PrintFont font;          // the font the next line gets
    QList<PrintedLine> lines;
    int documents = 0;       // endDocument() calls
    bool noPrinter = false;  // printouts go to PDF files named by setOutputFile()
    QStringList outputFiles; // setOutputFile() calls
    int failAtLine = -1;     // the printLine() call (0-based) that fails, -1 for none
    QString failure = QStringLiteral("The printer is out of paper.");
    int aborted = 0; // abortDocument() calls

private:
    QString m_error; // why the current document failed, kept until the next one begins
    bool m_ended = true;
};

// Draws each preview on a printer of its own and keeps its lines. By default the user closes the
// preview; with printsFromPreview set, the user prints from it, and the document is drawn once
// more on `printer` (as Qt's preview does), failing as that printer is told to.
class FakePrintPreview : public PrintPreview {
public:
    PreviewOutcome show(const DrawDocument& draw) override;
    void clear() {
        shown = 0;
        lines.clear();
    }

    bool printsFromPreview = false;
    FakePrinter* printer = nullptr;
    int shown = 0;
    QList<PrintedLine> lines;
};

class FakeShell : public Shell {
public:
    using Shell::open;
    bool open(const QString& target, Operation operation) override {
        targets.append(target);
        operations.append(operation);
        return accepts;
    }
    bool startWebBrowser(const QString& address) override {
        browserStarts.append(address);
        return browserStartSucceeds;
    }
    void clear() {
        targets.clear();
        operations.clear();
        browserStarts.clear();
    }

    bool accepts = true;
    QStringList targets;
    QList<Operation> operations; // one per target
    bool browserStartSucceeds = true;
    QStringList browserStarts; // the addresses the browser was started on
};

class FakeBeep : public SystemBeep {
public:
    void beep() override { ++count; }
    void clear() { count = 0; }

    int count = 0;
};

class FakeWaitCursor : public WaitCursor {
public:
    void setWaiting(bool waiting) override { states.append(waiting); }
    bool waiting() const { return !states.isEmpty() && states.last(); }
    void clear() { states.clear(); }

    QList<bool> states;
};

class FakeEventPump : public EventPump {
public:
    void pump() override;
    void clear() { pumps = 0; }

    int pumps = 0;
};

// Keeps this run's copy in memory; `left` is what the next leftCopies() offers.
class FakeRecoveryStore : public RecoveryStore {
public:
    void setFolder(const QString& dir) override { folder = dir; }
    // A save fails while `failures` is above 0, each failure counting it down; it reports as
    // the real store does, but at once.
    void save(const RecoveryCopy& copy) override {
        ++saves;
        const bool fails = failures > 0;
        if (fails)
            --failures;
        else
            saved = copy;
        lastFailed = fails;
        if (saveDone)
            saveDone(fails ? failure : QString());
    }
    void remove() override {
        saved.reset();
        lastFailed = false;
        ++removes;
    }
    bool flush() override {
        ++flushes;
        return !lastFailed;
    }
    QList<LeftRecoveryCopy> leftCopies() override { return left; }
    void discardLeft(const QString& id) override;
    void clear() {
        saves = removes = flushes = 0;
        discarded.clear();
    }

    QString folder;
    std::optional<RecoveryCopy> saved; // this run's copy, as last saved
    int saves = 0;
    int removes = 0;
    int flushes = 0;
    QList<LeftRecoveryCopy> left;
    QStringList discarded;
    int failures = 0;
    QString failure = QStringLiteral("No space left on device");
    bool lastFailed = false;
};

// The test says when a file changed: notify() calls the program as the real watcher would.
class FakeFileWatcher : public FileWatcher {
public:
    void watch(const QStringList& paths) override { watched = paths; }
    void notify(const QString& path) {
        if (changed)
            changed(path);
    }
    void clear() {}

    QStringList watched;
};

class FakeServices {
public:
    FakeServices() {
        printDialog.printer = &printer;
        preview.printer = &printer;
    }
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    Services services();
    // True when every scripted answer was taken; unusedAnswers() says which were not.
    bool allAnswersUsed() const;
    QString unusedAnswers() const;
    void clearRecords(); // forgets what was recorded, keeps the scripts

    FakeSounds sounds;
    FakeMessages messages;
    FakeFileDialogs files;
    FakeFontDialog fonts;
    FakePrintDialog printDialog;
    FakePrinter printer;
    FakePrintPreview preview;
    FakeShell shell;
    FakeBeep beep;
    FakeWaitCursor cursor;
    FakeEventPump pump;
    FakeRecoveryStore recovery;
    FakeFileWatcher watcher;
};

// Readable QCOMPARE output for the records.
char* toString(Cue cue);
char* toString(MessageAnswer answer);
char* toString(const MessageRequest& request);
char* toString(const FileDialogRequest& request);
char* toString(const FileChoice& choice);
char* toString(const PrintFont& font);
char* toString(const PrintedLine& line);

} // namespace tallyvan

#pragma once

#include "core/recovery_copy.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The seams between the windows and the outside world. Windows reach sounds, dialogs, the
// printer, the shell, the beep, the mouse pointer and the event pump only through these, so tests
// can answer dialogs from a script and record what the program showed and played.
namespace tallyvan {

enum class Cue { Click, Insert, Delete, Scroll, Redo, Zoom };
QString cueName(Cue cue); // "click", "insert", ... for records and messages

class SoundCues {
public:
    virtual ~SoundCues() = default;
    // Never fails and never waits: a cue whose sound could not be loaded stays silent.
    virtual void play(Cue cue) = 0;
};

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { None, Question };
enum class MessageAnswer { Ok, Yes, No, Cancel };
// What closing a box without pressing a button (Escape, the close box) answers: the choice that
// changes least.
MessageAnswer dismissedAnswer(MessageButtons buttons);

struct MessageRequest {
    QString text;
    QString caption = QStringLiteral("Tallyvan");
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    MessageAnswer defaultButton = MessageAnswer::Ok;
    // Captions for the Yes and No buttons where the answer reads better as a verb ("Restore");
    // empty keeps the toolkit's own.
    QString yesText = {};
    QString noText = {};
    // The Cancel button's caption, likewise; Escape and the close box answer Cancel where there
    // is one, so a question that must tell "not now" from No has one.
    QString cancelText = {};

    friend bool operator==(const MessageRequest&, const MessageRequest&) = default;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(const MessageRequest& request) = 0;

    // The program's plain message: OK only, no icon, caption "Tallyvan".
    void inform(const QString& text) { show(MessageRequest{text}); }
    // A Yes/No question with the question icon.
    MessageAnswer askYesNo(const QString& text, const QString& caption,
                           MessageAnswer defaultButton) {
        return show(MessageRequest{text, caption, MessageButtons::YesNo, MessageIcon::Question,
                                   defaultButton});
    }
};

struct FileDialogRequest {
    QString fileName;    // preset name, may be empty
    QString filter;      // "Master List(*.drl)|*.drl"
    int filterIndex = 2; // kept as the program passes it; one filter means the first is used
    // The program asks "Overwrite existing file?" itself where it matters; only where it asks
    // nothing does the dialog confirm an overwrite.
    bool dialogConfirmsOverwrite = false;
    // The dialog's title; empty leaves the system's own ("Save As", "Open").
    QString caption = QString();

    friend bool operator==(const FileDialogRequest&, const FileDialogRequest&) = default;
};

struct FileChoice {
    QString fullName;    // with folder
    QString title;       // without folder
    int filterIndex = 0; // the filter the user left chosen, counting from 1; 0 when not known

    friend bool operator==(const FileChoice&, const FileChoice&) = default;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // nullopt when cancelled or when the dialog could not be shown.
    virtual std::optional<FileChoice> getOpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FileChoice> getSaveFile(const FileDialogRequest& request) = 0;
};

struct PrintFont {
    QString family = QStringLiteral("Arial");
    bool bold = false;
    bool italic = false;
    double pointSize = 9.75;
    bool underline = false;

    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

class FontDialog {
public:
    virtual ~FontDialog() = default;
    virtual std::optional<PrintFont> chooseFont(const PrintFont& start) = 0;
};

class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    // True when the user chose a printer (it becomes the one the next printout uses).
    virtual bool choosePrinter() = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    virtual QString deviceName() const = 0;
    virtual void setFont(const PrintFont& font) = 0;
    virtual void printLine(const QString& text) = 0;
    // Ends the document; false when it could not be printed.
    [[nodiscard]] virtual bool endDocument() = 0;

    // True when there is no printer to print on: the next document goes to a PDF file, which
    // the caller names with setOutputFile() before the first line.
    virtual bool needsOutputFile() const { return false; }
    // The PDF file of the next document only; the one after asks again.
    virtual void setOutputFile(const QString& fileName) { Q_UNUSED(fileName); }
    // Why the current document failed (no printer, a printer error, a file that cannot be
    // written); empty while all goes well.
    virtual QString errorString() const { return {}; }
    // Drops a document that failed, so the next one starts afresh.
    virtual void abortDocument() {}
};

// How a print preview ended: closed, or printed from (well or not).
struct PreviewOutcome {
    enum class End { Closed, Printed, PrintFailed };
    End end = End::Closed;
    QString error; // why the print from the preview failed

    friend bool operator==(const PreviewOutcome&, const PreviewOutcome&) = default;
};

class PrintPreview {
public:
    // Sends one whole document to `printer`, ending it with endDocument(); false when it failed.
    using DrawDocument = std::function<bool(Printer& printer)>;

    virtual ~PrintPreview() = default;
    // Shows the pages `draw` makes, laid out as the printer the printouts use lays them out, and
    // lets the user print them from there. `draw` runs again for every layout the user picks in
    // the preview and for the print itself, so what is printed is what was shown.
    virtual PreviewOutcome show(const DrawDocument& draw) = 0;
};

class Shell {
public:
    // What the shell is asked to do with a name: its default action for that kind of name, or
    // "Open". The desktop's address handler knows one action per kind of address, so both open it.
    enum class Operation { Default, Open };

    virtual ~Shell() = default;
    // Hands a web address or a mailto: link to the desktop; false when nothing took it.
    virtual bool open(const QString& target, Operation operation) = 0;
    bool open(const QString& target) { return open(target, Operation::Open); }
    // Starts the system's web browser on a web address without waiting for it; false when no
    // browser could be started.
    virtual bool startWebBrowser(const QString& address) = 0;
};

class SystemBeep {
public:
    virtual ~SystemBeep() = default;
    virtual void beep() = 0;
};

class WaitCursor {
public:
    virtual ~WaitCursor() = default;
    virtual void setWaiting(bool waiting) = 0;
};

class EventPump {
public:
    virtual ~EventPump() = default;
    // Lets queued window events run.
    virtual void pump() = 0;
};

// A recovery copy another run of the program left behind when it ended without closing.
struct LeftRecoveryCopy {
    QString id;
    RecoveryCopy copy;
};

// Where this run keeps its recovery copy, in the state folder. Each run writes a copy of its
// own, so two copies of the program on one folder never overwrite each other's; a run's copy is
// offered to another run only once its owner has ended.
class RecoveryStore {
public:
    virtual ~RecoveryStore() = default;
    // The folder this run's copy goes to; called once, before any other call.
    virtual void setFolder(const QString& folder) = 0;
    // Replaces this run's copy with `copy` without making the caller wait for the disk; a later
    // save or remove supersedes one not yet done.
    virtual void save(const RecoveryCopy& copy) = 0;
    // Removes this run's copy once every save asked for before has been dealt with.
    virtual void remove() = 0;
    // Waits until everything asked for so far is done; false when the last save asked for could
    // not be written (this run's copy on disk is then older than what was asked, or missing).
    virtual bool flush() = 0;
    // The copies left by runs that have ended, oldest change first. Each stays held by this run
    // (no other run offers it) until discarded.
    virtual QList<LeftRecoveryCopy> leftCopies() = 0;
    // Removes a left copy for good (restored into this run, or refused).
    virtual void discardLeft(const QString& id) = 0;

    // Called on the user-interface thread once a save has been dealt with: with an empty text
    // when the copy was written, otherwise with why it was not. A save superseded before it was
    // begun reports nothing.
    std::function<void(const QString& error)> saveDone;
};

// Tells when a watched file was changed, replaced or removed by someone else.
class FileWatcher {
public:
    virtual ~FileWatcher() = default;
    // Watches exactly these files from now on; empty names are skipped.
    virtual void watch(const QStringList& paths) = 0;
    // Called on the user-interface thread with the path concerned, once the file has settled.
    std::function<void(const QString&)> changed;
};

class PhoneServer; // platform/phone_server.h

// Handed to the main window, which hands it to every window it opens. Not owned.
struct Services {
    SoundCues* sounds = nullptr;
    MessageBoxes* messages = nullptr;
    FileDialogs* files = nullptr;
    FontDialog* fonts = nullptr;
    PrintDialog* printDialog = nullptr;
    Printer* printer = nullptr;
    PrintPreview* preview = nullptr;
    Shell* shell = nullptr;
    SystemBeep* beep = nullptr;
    WaitCursor* cursor = nullptr;
    EventPump* pump = nullptr;
    RecoveryStore* recovery = nullptr;
    FileWatcher* watcher = nullptr;
    // The page for checking off on the phone; none, and the window offers no phone.
    PhoneServer* phone = nullptr;
};

} // namespace tallyvan

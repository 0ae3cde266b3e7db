// The real services against the real outside world: the embedded sounds and their players with
// no sound device, the message box, file and font dialogs as Qt shows them, the printer writing
// a PDF read back by pdftotext, and the shell hand-off reaching a stand-in browser.
#include "platform/qt_event_pump.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_font_dialog.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_print_dialog.h"
#include "platform/qt_printer.h"
#include "platform/qt_shell.h"
#include "platform/qt_sound_cues.h"
#include "platform/qt_wait_cursor.h"
#include "platform/real_services.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QAudioDevice>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QtEndian>

#include <functional>

using namespace tallyvan;

namespace {

constexpr Cue allCues[] = {Cue::Click, Cue::Insert, Cue::Delete, Cue::Scroll, Cue::Redo, Cue::Zoom};

// Runs `act` on the first visible top-level widget of type T once it shows up, from inside the
// modal loop of the code under test. Gives up (and records why) after a few seconds.
template <class T>
void whenShown(QObject* context, const std::function<void(T*)>& act, QString* failure) {
    // Must be armed before the call that blocks: the dialog's own event loop is what delivers
    // these ticks, and the caller gets no other chance to act while it runs.
    auto* timer = new QTimer(context);
    // Shared through a pointer because the lambda holds copies and cannot change a plain captured
    // int; the count has to survive from one tick to the next.
    auto attempts = std::make_shared<int>(0);
    // The copy of `act` usually refers to locals of the calling test, so those locals must stay
    // alive until the timer has fired or given up.
    QObject::connect(timer, &QTimer::timeout, context, [=] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // The visibility test passes over dialogs that exist but are not on screen yet, whose
            // contents may still be unfinished.
            if (auto* shown = qobject_cast<T*>(widget); shown && shown->isVisible()) {
                // Stopped before `act` runs, so that an event loop entered from `act` cannot bring
                // a second tick that acts on the same dialog again.
                timer->stop();
                timer->deleteLater();
                act(shown);
                return;
            }
        }
        // At 20 ms a tick, the 251st failed look comes after roughly five seconds.
        if (++*attempts > 250) {
            timer->stop();
            timer->deleteLater();
            *failure = QStringLiteral("the dialog never showed");
            // Closing whatever modal window is up ends the blocked call, so the test gets control
            // back and can report the failure.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    timer->start(20);
}

// An Open dialog refuses to accept until its file system model has seen the chosen file, which
// happens on a worker thread; keep asking, and give up with a failure rather than hang.
void acceptWhenReady(QDialog* dialog, QString* failure) {
    // Owned by the dialog, so the ticks end when the dialog is destroyed and nothing has to stop
    // the timer.
    auto* timer = new QTimer(dialog);
    auto attempts = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, dialog, [=] {
        // A hidden dialog has already accepted or been rejected; later ticks do nothing until it
        // is destroyed.
        if (!dialog->isVisible())
            return;
        // Same limit as in whenShown: 250 tries 20 ms apart, about five seconds.
        if (++*attempts > 250) {
            *failure = QStringLiteral("the dialog never accepted");
            // Rejecting ends the modal loop, so the service returns and the test can report the
            // text recorded above.
            dialog->reject();
            return;
        }
        // A refused accept leaves the dialog open and the next tick asks again; a successful one
        // hides it, which the visibility check above notices.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    timer->start(20);
}

// A stand-in for xdg-open that appends its arguments, one per line, to a log.
struct StandInOpener {
    // Writes the script into the temporary folder. That works although `dir` is declared last,
    // because every member is constructed before this body runs.
    StandInOpener() {
        const QString script = dir.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        if (file.open(QIODevice::WriteOnly)) {
            // Quoting "$@" keeps an address with spaces or & in one piece, so one argument gives
            // one line; >> adds to the log, so a second launch would show up as further lines.
            file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" +
                       log().toUtf8() + "\"; done\n");
            file.close();
            // Without the execute bit a search along PATH would pass the script over.
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    QString log() const { return dir.filePath(QStringLiteral("opened.log")); }
    // A log that does not exist yet gives an empty list, which is how the tests recognise that
    // nothing was opened. Skipping empty parts drops the piece after the final newline.
    QStringList opened() const {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Owns both the script and the log and deletes them with the object, so it has to outlive any
    // opener process a test waits for.
    QTemporaryDir dir;
};

// Puts a folder first on PATH for the lifetime of the object.
struct PathFirst {
    // The old value is copied in the initialiser, before the body changes PATH, and the body then
    // builds the new value from that copy.
    explicit PathFirst(const QString& folder) : saved(qgetenv("PATH")) {
        qputenv("PATH", folder.toLocal8Bit() + ':' + saved);
    }
    // Runs on early returns too, so a failing check does not leave the changed PATH to the tests
    // that follow.
    ~PathFirst() { qputenv("PATH", saved); }
    QByteArray saved;
};

// Asks for the text on standard output ("-") with the page layout kept. A tool that does not start
// or finish within 30 seconds yields an empty string, so a caller's search for text fails rather
// than hangs.
QString pdfText(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(30000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Same contract as pdfText, for tools that take the file as their only argument and report on
// standard output.
QString pdfTool(const QString& program, const QString& pdf) {
    QProcess tool;
    tool.start(program, {pdf});
    if (!tool.waitForFinished(30000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

// QTest runs the private slots in the order declared. A slot ending in _data is not a test itself:
// it fills the table whose rows the slot of the same name reads with QFETCH, once per row.
class TestQtServices : public QObject {
    Q_OBJECT
private slots:
    void soundsAreTheProgramsOwnWaves();
    void soundCuesPlayWithoutASoundDevice();
    void cueWhoseSoundFailedStaysSilent();
    void messageBoxShowsTextButtonsAndDefault_data();
    void messageBoxShowsTextButtonsAndDefault();
    void messageBoxWrapsLongWordsInsideItself_data();
    void messageBoxWrapsLongWordsInsideItself();
    void fileDialogFilters_data();
    void fileDialogFilters();
    void fileDialogsAsShown();
    void fileDialogTitleIsTheSystemsUnlessGiven();
    void fontDialogStartsFromAndReturnsThePrintFont();
    void fontDialogOkWithoutAChangeKeepsTheFont_data();
    void fontDialogOkWithoutAChangeKeepsTheFont();
    void printDialogKeepsThePrinterForTheNextPrintout();
    void printerWritesPdfWithTheLines();
    void printerWithoutOutputFailsQuietly();
    void shellHandsAddressesToTheOpener_data();
    void shellHandsAddressesToTheOpener();
    void shellRefusesWhatIsNoAddress_data();
    void shellRefusesWhatIsNoAddress();
    void shellThroughQtDesktopServicesOnX11();
    void waitCursorIsIdempotent();
    void eventPumpRunsQueuedEvents();
    void realServicesBundle();
};

// ----------------------------------------------------------------------------------- sounds

void TestQtServices::soundsAreTheProgramsOwnWaves() {
    QtSoundCues cues; // registers the embedded sounds
    QSet<QByteArray> seen;
    for (Cue cue : allCues) {
        QFile file(QtSoundCues::soundFile(cue));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray wave = file.readAll();
        // A plain wave header takes 44 bytes, so this demands at least one byte of sound and makes
        // the fixed offsets below valid.
        QVERIFY(wave.size() > 44);
        QCOMPARE(wave.left(4), QByteArray("RIFF"));
        // Bytes 4 to 7 hold the RIFF size and are skipped here; the two four-letter tags follow at
        // 8 and 12.
        QCOMPARE(wave.mid(8, 8), QByteArray("WAVEfmt "));
        // Through a stream rather than at wave.constData() + at: the sanitized build cannot see
        // that the size check above rules out the shared empty array, and warns.
        const auto field = [&](int at, auto value) {
            // Wave files store numbers with the low byte first while QDataStream defaults to the
            // opposite. The `value` argument only picks the type to read; its initial zero is
            // overwritten.
            QDataStream in(wave);
            in.setByteOrder(QDataStream::LittleEndian);
            in.skipRawData(at);
            in >> value;
            return value;
        };
        const auto u16 = [&](int at) { return field(at, quint16(0)); };
        const auto u32 = [&](int at) { return field(at, quint32(0)); };
        QCOMPARE(u16(20), quint16(1));  // PCM
        QCOMPARE(u16(22), quint16(1));  // mono
        QCOMPARE(u16(34), quint16(16)); // 16-bit
        QCOMPARE(wave.mid(36, 4), QByteArray("data"));
        // The data size has to account for everything after the header, so neither a truncated
        // file nor one with extra chunks at the end passes.
        QCOMPARE(qsizetype(u32(40)), wave.size() - 44);
        // Offset 28 holds the bytes per second, so the quotient is the playing time: 22050 bytes
        // at 44100 bytes per second would be 0.5 seconds.
        const double seconds = double(u32(40)) / u32(28);
        QVERIFY2(seconds > 0.02 && seconds < 1.0, qPrintable(QString::number(seconds)));
        // Not silence: some sample reaches a tenth of full scale.
        qint16 loudest = 0;
        // Samples are two bytes each and start after the header; testing at + 1 keeps the last
        // read inside the array even for an odd length.
        for (int at = 44; at + 1 < wave.size(); at += 2)
            loudest = qMax<qint16>(loudest, qAbs(qFromLittleEndian<qint16>(wave.constData() + at)));
        // The largest 16-bit sample is 32767, and a tenth of that, cut to a whole number, is 3276.
        QVERIFY(loudest > 3276);
        // Equal waves have equal hashes and merge in the set, so two cues sharing one sound would
        // leave fewer than six entries.
        seen.insert(QCryptographicHash::hash(wave, QCryptographicHash::Sha1));
    }
    QCOMPARE(seen.size(), 6); // six different sounds
}

void TestQtServices::soundCuesPlayWithoutASoundDevice() {
    // Logged so that a result can be read together with the machine it came from; the test expects
    // the same outcome with or without outputs.
    qInfo("audio outputs on this machine: %d", int(QMediaDevices::audioOutputs().size()));
    QtSoundCues cues;
    for (Cue cue : allCues)
        QTRY_VERIFY_WITH_TIMEOUT(cues.isUsable(cue), 5000);
    // Played in quick succession, each twice: play() returns at once and nothing fails.
    for (int round = 0; round < 2; ++round)
        for (Cue cue : allCues)
            cues.play(cue);
    // Lets the event loop run for a moment, so an error reported after play() has returned can
    // still turn a cue unusable before the last check.
    QTest::qWait(50);
    for (Cue cue : allCues)
        QVERIFY(cues.isUsable(cue));
}

// Covers two kinds of failure at once, a file with unreadable content and files that are absent,
// and expects both to end as an unusable cue.
void TestQtServices::cueWhoseSoundFailedStaysSilent() {
    QTemporaryDir dir;
    // click.wav is no wave at all; the other cues have no file.
    QFile broken(QtSoundCues::soundFile(Cue::Click, dir.path()));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a wave file");
    broken.close();

    // Built only after the broken file is closed, so the bad bytes are on disk by the time the
    // sounds are looked up.
    QtSoundCues cues(dir.path());
    for (Cue cue : allCues)
        QTRY_VERIFY_WITH_TIMEOUT(!cues.isUsable(cue), 5000);
    for (Cue cue : allCues)
        cues.play(cue); // silent, no crash, no wait
    // Playing a failed cue must not make it count as usable afterwards.
    QVERIFY(!cues.isUsable(Cue::Zoom));
}

// ------------------------------------------------------------------------------ message box

void TestQtServices::messageBoxShowsTextButtonsAndDefault_data() {
    QTest::addColumn<MessageRequest>("request");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<QString>("press"); // a button's text, or "Escape"
    QTest::addColumn<MessageAnswer>("answer");

    // Only the text is given, so the two rows below also pin down the defaults: a box with a
    // single OK button.
    const MessageRequest plain{QStringLiteral("No items selected")};
    QTest::newRow("ok") << plain << QList{QMessageBox::Ok} << QMessageBox::Ok << "OK"
                        << MessageAnswer::Ok;
    // With one button on the box, Escape has nothing else to mean, so it gives the same answer as
    // OK.
    QTest::newRow("ok, escape") << plain << QList{QMessageBox::Ok} << QMessageBox::Ok << "Escape"
                                << MessageAnswer::Ok;

    // No is the default here, so pressing Enter without reading does not overwrite the file.
    const MessageRequest overwrite{QStringLiteral("Overwrite existing file?"),
                                   QStringLiteral("Tallyvan"), MessageButtons::YesNo,
                                   MessageIcon::None, MessageAnswer::No};
    const QList<QMessageBox::StandardButton> yesNo{QMessageBox::Yes, QMessageBox::No};
    // The button is looked up by its full text, including the & that marks its shortcut letter.
    QTest::newRow("yes/no, yes") << overwrite << yesNo << QMessageBox::No << "&Yes"
                                 << MessageAnswer::Yes;
    QTest::newRow("yes/no, escape is no")
        << overwrite << yesNo << QMessageBox::No << "Escape" << MessageAnswer::No;

    const MessageRequest reminder{QStringLiteral("Save current Your List first?"),
                                  QStringLiteral("Reminder"), MessageButtons::YesNo,
                                  MessageIcon::Question, MessageAnswer::Yes};
    // The pressed button differs from the default, so a service that merely handed back the
    // default would fail this row.
    QTest::newRow("question, default yes, no")
        << reminder << yesNo << QMessageBox::Yes << "&No" << MessageAnswer::No;

    const MessageRequest closing{QStringLiteral("Save changes to the Units List?"),
                                 QStringLiteral("Tallyvan reminder"), MessageButtons::YesNoCancel,
                                 MessageIcon::Question, MessageAnswer::Cancel};
    const QList<QMessageBox::StandardButton> three{QMessageBox::Yes, QMessageBox::No,
                                                   QMessageBox::Cancel};
    QTest::newRow("yes/no/cancel, cancel")
        << closing << three << QMessageBox::Cancel << "Cancel" << MessageAnswer::Cancel;
    // With three buttons Escape has to mean Cancel, not No, which would discard the changes the
    // user was asked about.
    QTest::newRow("yes/no/cancel, escape")
        << closing << three << QMessageBox::Cancel << "Escape" << MessageAnswer::Cancel;
}

void TestQtServices::messageBoxShowsTextButtonsAndDefault() {
    QFETCH(MessageRequest, request);
    QFETCH(QList<QMessageBox::StandardButton>, buttons);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    QFETCH(QString, press);
    QFETCH(MessageAnswer, answer);

    QWidget window;
    window.show();
    QtMessageBoxes boxes(&window);
    QString failure;
    QString text, caption;
    // Starts as an icon no row expects, so the comparison further down cannot pass on a value that
    // was never captured.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QList<QMessageBox::StandardButton> shownButtons;
    QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
    QWidget* parent = nullptr;
    // Everything is read before a key or button closes the box, because the box belongs to the
    // service and may be gone once show() returns.
    whenShown<QMessageBox>(
        this,
        [&](QMessageBox* box) {
            text = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            parent = box->parentWidget();
            for (QAbstractButton* button : box->buttons())
                shownButtons.append(box->standardButton(button));
            shownDefault = box->standardButton(box->defaultButton());
            if (press == QLatin1String("Escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            // Compares the raw text, so the table has to spell the shortcut mark exactly as the
            // button does.
            for (QAbstractButton* button : box->buttons())
                if (button->text() == press)
                    button->click();
        },
        &failure);

    // Blocks until the lambda above has answered the box; the captured values are filled in by the
    // time it returns.
    const MessageAnswer got = boxes.show(request);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(text, request.text);
    QCOMPARE(caption, request.caption);
    QCOMPARE(icon,
             request.icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon);
    // The order of buttons depends on the platform's style, so both lists are sorted and only the
    // set of buttons is compared.
    std::sort(shownButtons.begin(), shownButtons.end());
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(shownButtons, buttons);
    QCOMPARE(shownDefault, defaultButton);
    QCOMPARE(parent, &window);
    QCOMPARE(got, answer);
}

void TestQtServices::messageBoxWrapsLongWordsInsideItself_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("untouched");
    // 150 letters without a space give word wrapping no place to break, and w is among the widest
    // letters.
    const QString item(150, QLatin1Char('w'));
    QTest::newRow("long item") << item + QStringLiteral(" is already a category.") << false;
    QTest::newRow("long path") << QStringLiteral("/home/pat/") + item +
                                      QStringLiteral(".ctg could not be opened.\nNo such file")
                               << false;
    // Two unbroken runs of joined, right-to-left letters with one ordinary space between them, so
    // breaking has to work outside Latin text as well.
    QTest::newRow("long words in Arabic")
        << QString(90, QChar(0x0628)) + QStringLiteral(" ") + QString(90, QChar(0x0633)) << false;
    // Text that already wraps well has to stay exactly as it was, without any added break marks.
    QTest::newRow("short words stay as they are")
        << QStringLiteral("This unit already is in the list.") << true;
}

void TestQtServices::messageBoxWrapsLongWordsInsideItself() {
    QFETCH(QString, text);
    QFETCH(bool, untouched);
    QWidget window;
    QMessageBox box(&window);
    // Only sets the box up and does not run it, so the test can show it without a modal loop and
    // measure it directly.
    QtMessageBoxes::prepare(box, MessageRequest{text});
    box.show();
    // The label gets its final size only when the box is laid out on screen; measuring earlier
    // would compare against provisional geometry.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // This is the object name Qt itself gives the text label inside a message box.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QVERIFY(box.rect().contains(label->geometry()));

    // Laid out as the label lays out its text, every line fits inside the label, and the label
    // is tall enough for all of them.
    QTextLayout layout(QString(label->text()).replace(QLatin1Char('\n'), QChar::LineSeparator),
                       label->font());
    QTextOption option;
    // This mode breaks only between words, so a long word without break marks stays on one line
    // and shows up as too wide.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    QStringList overflowing;
    // createLine() returns an invalid line once the whole text has been laid out, which ends the
    // loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        ++lines;
        // The line width set above is only a limit; the natural width is what the text really
        // takes, and it exceeds the limit when a word could not be broken.
        if (line.naturalTextWidth() > label->contentsRect().width())
            overflowing << QStringLiteral("line %1 is %2 wide in %3")
                               .arg(lines)
                               .arg(line.naturalTextWidth())
                               .arg(label->contentsRect().width());
    }
    layout.endLayout();
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral("; "))));
    // The measured line count times the line spacing is the least height at which no line is cut
    // off.
    QVERIFY(label->height() >= lines * label->fontMetrics().lineSpacing());

    // The words themselves are unchanged: shown and spoken as written.
    QString shown = box.text();
    if (untouched)
        QCOMPARE(shown, text);
    // U+200B is the invisible zero-width space that allows a break inside a word. With those
    // removed the text must equal the request; for the untouched row there are none to remove.
    QCOMPARE(shown.remove(QChar(0x200B)), text);
    // A screen reader takes the label's accessible name, which must carry the plain text without
    // the break marks.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), text);
}

// ----------------------------------------------------------------------------- file dialogs

void TestQtServices::fileDialogFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("qtFilters");
    // Filters come as description and pattern separated by a bar. Here the "(*.drl)" inside the
    // description is dropped and the part after the bar put back in Qt's form, giving "Master List
    // (*.drl)".
    QTest::newRow("master list") << "Master List(*.drl)|*.drl"
                                 << QStringList{"Master List (*.drl)"};
    QTest::newRow("your list") << "Your List(*.yrl)|*.yrl" << QStringList{"Your List (*.yrl)"};
    QTest::newRow("description without pattern") << "Units|*.unt" << QStringList{"Units (*.unt)"};
    // The bars pair up two by two, and the semicolons between patterns turn into the spaces Qt
    // expects: "*.drl;*.yrl" becomes "(*.drl *.yrl)".
    QTest::newRow("two pairs, several patterns")
        << "Lists (*.drl)|*.drl;*.yrl|All files|*.*"
        << QStringList{"Lists (*.drl *.yrl)", "All files (*.*)"};
    // Description and pattern disagree on purpose: *.txt is only shown text, while *.nts is what
    // really selects files.
    QTest::newRow("the bar's pattern wins") << "Notes(*.txt)|*.nts" << QStringList{"Notes (*.nts)"};
    // No filter has to give an empty list, not a list holding one blank entry.
    QTest::newRow("no filter") << "" << QStringList{};
}

void TestQtServices::fileDialogFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, qtFilters);
    QCOMPARE(QtFileDialogs::nameFilters(filter), qtFilters);
}

void TestQtServices::fileDialogsAsShown() {
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("Food.drl")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    const QString savedDir = QDir::currentPath();
    // The request names no folder, so the dialog is expected to start in the current one; that is
    // where the preset name is looked for below.
    QDir::setCurrent(dir.path());
    QtFileDialogs dialogs;
    QString failure;

    // Save: preset name, the program's filter, no suffix added, no question of its own.
    QStringList filters;
    QString selectedFilter, suffix;
    QStringList preset;
    QFileDialog::Options options;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    whenShown<QFileDialog>(
        this,
        [&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            suffix = dialog->defaultSuffix();
            preset = dialog->selectedFiles();
            options = dialog->options();
            mode = dialog->acceptMode();
            // Typed into the name box, as a user would.
            auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (nameEdit)
                nameEdit->setText(QStringLiteral("Food.drl"));
            // Returns at once. Its timer ticks in the dialog's loop after this lambda has
            // finished, so the name typed above is already in place.
            acceptWhenReady(dialog, &failure);
        },
        &failure);
    FileDialogRequest request{QStringLiteral("Food"), QStringLiteral("Master List(*.drl)|*.drl")};
    // Food.drl already exists, so accepting it also shows that the dialog raises no overwrite
    // question that would keep it open.
    std::optional<FileChoice> saved = dialogs.getSaveFile(request);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(filters, QStringList{"Master List (*.drl)"});
    QCOMPARE(selectedFilter, QStringLiteral("Master List (*.drl)"));
    QVERIFY(suffix.isEmpty());
    // The preset stays "Food" without .drl; a suffix added by the dialog would show here.
    QCOMPARE(preset, QStringList{dir.filePath(QStringLiteral("Food"))});
    QVERIFY(options.testFlag(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(mode, QFileDialog::AcceptSave);
    QVERIFY(saved);
    QCOMPARE(saved->fullName, dir.filePath(QStringLiteral("Food.drl")));
    QCOMPARE(saved->title, QStringLiteral("Food.drl"));

    // Where the program asks nothing itself, the dialog confirms an overwrite.
    request.dialogConfirmsOverwrite = true;
    // Each whenShown serves a single dialog and then removes its timer, so every further call to
    // the service needs a new one.
    whenShown<QFileDialog>(
        this,
        [&](QFileDialog* dialog) {
            options = dialog->options();
            dialog->reject();
        },
        &failure);
    // A cancelled dialog gives no choice at all rather than a choice with an empty name.
    QCOMPARE(dialogs.getSaveFile(request), std::nullopt); // cancelled
    QVERIFY(!options.testFlag(QFileDialog::DontConfirmOverwrite));

    // Open: an existing file only; cancel is nullopt.
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    // Typing a full path this time shows that the open dialog accepts one and that the title still
    // comes back as the bare file name.
    whenShown<QFileDialog>(
        this,
        [&](QFileDialog* dialog) {
            mode = dialog->acceptMode();
            fileMode = dialog->fileMode();
            auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (nameEdit)
                nameEdit->setText(dir.filePath(QStringLiteral("Food.drl")));
            acceptWhenReady(dialog, &failure);
        },
        &failure);
    std::optional<FileChoice> opened = dialogs.getOpenFile(
        FileDialogRequest{QString(), QStringLiteral("Master List(*.drl)|*.drl")});
    QCOMPARE(mode, QFileDialog::AcceptOpen);
    QCOMPARE(fileMode, QFileDialog::ExistingFile);
    QVERIFY(opened);
    QCOMPARE(opened->title, QStringLiteral("Food.drl"));
    // The current folder belongs to the whole process and the temporary one is deleted with `dir`,
    // so it is put back before the test ends.
    QDir::setCurrent(savedDir);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestQtServices::fileDialogTitleIsTheSystemsUnlessGiven() {
    // The default title depends on Qt's language and on the accept mode, so it is read from an
    // unprepared save dialog instead of being written out here.
    QFileDialog untouched;
    untouched.setAcceptMode(QFileDialog::AcceptSave);
    const QString systems = untouched.windowTitle();
    QVERIFY(!systems.isEmpty());
    FileDialogRequest request{QString(), QStringLiteral("Text(*.txt)|*.txt")};
    QFileDialog plain;
    QtFileDialogs::prepare(plain, QtFileDialogs::Kind::Save, request);
    QCOMPARE(plain.windowTitle(), systems);
    request.caption = QStringLiteral("Export Your List");
    // A fresh dialog, so that a title left by the earlier prepare cannot influence this case.
    QFileDialog titled;
    QtFileDialogs::prepare(titled, QtFileDialogs::Kind::Save, request);
    QCOMPARE(titled.windowTitle(), QStringLiteral("Export Your List"));
}

void TestQtServices::fontDialogStartsFromAndReturnsThePrintFont() {
    QtFontDialog fonts;
    PrintFont start;
    start.family = QStringLiteral("Liberation Sans");
    start.pointSize = 12;
    start.italic = true;
    start.underline = true;
    QString failure;
    QFont shown;
    whenShown<QFontDialog>(
        this,
        [&](QFontDialog* dialog) {
            shown = dialog->currentFont();
            // Differs from the starting font in family, size, weight and slant, so a result that
            // simply repeated the start would fail the checks below.
            QFont chosen(QStringLiteral("Liberation Serif"));
            chosen.setPointSize(14);
            chosen.setBold(true);
            dialog->setCurrentFont(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        },
        &failure);
    const std::optional<PrintFont> chosen = fonts.chooseFont(start);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(shown.family(), start.family);
    QCOMPARE(shown.pointSizeF(), 12.0);
    QVERIFY(shown.italic());
    QVERIFY(chosen);
    QCOMPARE(chosen->family, QStringLiteral("Liberation Serif"));
    QCOMPARE(chosen->pointSize, 14.0);
    QVERIFY(chosen->bold);
    QVERIFY(!chosen->italic);
    QVERIFY(chosen->underline); // not the dialog's to change

    whenShown<QFontDialog>(
        this, [](QFontDialog* dialog) { dialog->reject(); }, &failure);
    // Cancelling gives nullopt and not the starting font, so a caller can tell "no choice" from
    // "the same font chosen again".
    QCOMPARE(fonts.chooseFont(start), std::nullopt);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Builds twelve rows, three families times four styles. Each family names its faces differently,
// and a style matched by name could come back changed even though the user touched nothing.
void TestQtServices::fontDialogOkWithoutAChangeKeepsTheFont_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<double>("size");
    // DejaVu Sans calls its faces Book and Oblique (and has a lighter face as well); Liberation
    // Sans calls them Regular and Italic; DejaVu Sans Mono has no lighter face.
    for (const char* family : {"DejaVu Sans", "Liberation Sans", "DejaVu Sans Mono"}) {
        const QString name = QString::fromLatin1(family);
        // Sizes such as 10.5, 9.75 and 8.25 would be lost if the font passed through whole points
        // anywhere on the way.
        QTest::newRow(qPrintable(name + " plain 10.5")) << name << false << false << 10.5;
        QTest::newRow(qPrintable(name + " italic 9.75")) << name << false << true << 9.75;
        QTest::newRow(qPrintable(name + " bold 12")) << name << true << false << 12.0;
        QTest::newRow(qPrintable(name + " bold italic 8.25")) << name << true << true << 8.25;
    }
}

void TestQtServices::fontDialogOkWithoutAChangeKeepsTheFont() {
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(double, size);
    // Qt silently substitutes another family for a missing one, which would make the later
    // comparisons fail for a misleading reason; this stops with the real one.
    if (!QFontDatabase::families().contains(family))
        QFAIL(qPrintable(family + " is not installed: run scripts/install-deps.sh"));
    const PrintFont start{family, bold, italic, size, false};
    QtFontDialog fonts;
    QString failure;
    QFont shown;
    whenShown<QFontDialog>(
        this,
        [&](QFontDialog* dialog) {
            shown = dialog->currentFont();
            // Accepts at once without touching a control, which is the case under test.
            QMetaObject::invokeMethod(dialog, "accept");
        },
        &failure);
    const std::optional<PrintFont> chosen = fonts.chooseFont(start);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(shown.family(), family);
    QCOMPARE(shown.italic(), italic);
    QCOMPARE(shown.bold(), bold);
    QVERIFY(chosen);
    // Compares the whole font, so a rounded size or a changed style counts as a failure just as a
    // different family does.
    QCOMPARE(*chosen, start);
}

// ---------------------------------------------------------------------------------- printing

void TestQtServices::printDialogKeepsThePrinterForTheNextPrintout() {
    QTemporaryDir dir;
    // Both services hold on to this one printer, so it is declared before them and destroyed after
    // them.
    QPrinter shared(QPrinter::HighResolution);
    QtPrintDialog printDialog(shared);
    QtPrinter printer(shared);
    QString failure;

    QPrinter* dialogPrinter = nullptr;
    whenShown<QPrintDialog>(
        this,
        [&](QPrintDialog* dialog) {
            dialogPrinter = dialog->printer();
            dialog->reject();
        },
        &failure);
    QVERIFY(!printDialog.choosePrinter());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Compares addresses: the dialog has to work on the shared printer itself, since changes to a
    // copy would never reach the printout.
    QCOMPARE(dialogPrinter, &shared);

    // What the dialog sets on its printer is what the next printout uses.
    const QString pdf = dir.filePath(QStringLiteral("chosen.pdf"));
    whenShown<QPrintDialog>(
        this,
        [&](QPrintDialog* dialog) {
            // A PDF file stands for the chosen printer, so the test needs no device and can read
            // the result back.
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            // Copies and a page range, as the user may choose them for one printout.
            dialog->printer()->setCopyCount(3);
            // Pages 2 to 3 are chosen although the printout below has one page, so a range that
            // was kept would leave its only page out.
            dialog->printer()->setPrintRange(QPrinter::PageRange);
            dialog->printer()->setFromTo(2, 3);
            // Ends with done() rather than accept(), so the values set above stand and are not
            // gathered again from the dialog's own controls.
            dialog->done(QDialog::Accepted);
        },
        &failure);
    QVERIFY(printDialog.choosePrinter());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The choice of printer and output file lasts, while copies and range are back at one copy and
    // all pages by the time choosePrinter returns.
    QCOMPARE(shared.copyCount(), 1);
    QCOMPARE(shared.printRange(), QPrinter::AllPages);
    QVERIFY(shared.pageRanges().isEmpty());
    printer.printLine(QStringLiteral("after the dialog"));
    QVERIFY(printer.endDocument());
    // The name is the path set inside the dialog, which shows that the printer service reads the
    // shared printer after the dialog has changed it.
    QCOMPARE(printer.deviceName(), pdf);
    QVERIFY(pdfText(pdf).contains(QStringLiteral("after the dialog")));
}

void TestQtServices::printerWritesPdfWithTheLines() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    QtPrinter printer(QtPrinter::PdfOutput{pdf});
    QCOMPARE(printer.deviceName(), pdf);

    PrintFont heading;
    heading.family = QStringLiteral("Arial");
    // Only the heading is bold, so a bold face listed in the finished PDF has to come from it.
    heading.bold = true;
    heading.pointSize = 14;
    printer.setFont(heading);
    printer.printLine(QStringLiteral("Groceries"));
    PrintFont body;
    body.pointSize = 12;
    printer.setFont(body);
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines.append(QStringLiteral("%1 - lb - item number %1").arg(i));
    for (const QString& line : lines)
        printer.printLine(line);
    printer.printLine(QStringLiteral("last line"));
    QVERIFY(printer.endDocument());
    QVERIFY(printer.pagesStarted() >= 2); // 150 lines of 12 points cannot fit on one page

    const QString text = pdfText(pdf);
    qsizetype at = text.indexOf(QStringLiteral("Groceries"));
    QVERIFY(at >= 0);
    for (const QString& line : lines) { // every line, in order
        at = text.indexOf(line + QLatin1Char('\n'), at);
        QVERIFY2(at >= 0, qPrintable(line));
    }
    QVERIFY(text.indexOf(QStringLiteral("last line"), at) > at);
    // pdftotext closes each page with a form feed, so counting them gives the pages that really
    // reached the file.
    QCOMPARE(text.count(QLatin1Char('\f')), printer.pagesStarted());

    const QString info = pdfTool(QStringLiteral("pdfinfo"), pdf);
    // A second tool counts the pages as well, so the service's own number is checked against the
    // file's structure and not just its text.
    QVERIFY2(info.contains(
                 QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(printer.pagesStarted()))),
             qPrintable(info));
    const QString fonts = pdfTool(QStringLiteral("pdffonts"), pdf);
    QVERIFY2(fonts.contains(QStringLiteral("Bold")), qPrintable(fonts)); // the heading's font
}

void TestQtServices::printerWithoutOutputFailsQuietly() {
    QTemporaryDir dir;
    // A document without lines is no document: nothing is written and nothing fails.
    const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
    QtPrinter nothing(QtPrinter::PdfOutput{empty});
    // With no lines printed there is nothing to finish, so ending counts as success although no
    // file appears.
    QVERIFY(nothing.endDocument());
    QVERIFY(!QFile::exists(empty));

    // The folders in this path do not exist, so the PDF cannot be created. Printing still has to
    // return normally, both on the first line and on one after it.
    QtPrinter printer(QtPrinter::PdfOutput{dir.filePath(QStringLiteral("missing/dir/x.pdf"))});
    printer.printLine(QStringLiteral("goes nowhere"));
    printer.printLine(QStringLiteral("nor this"));
    // The failure is reported when the document ends and is cleared by that call; the next one has
    // no lines and succeeds like the empty document above.
    QVERIFY(!printer.endDocument());
    // The next document starts afresh.
    QVERIFY(printer.endDocument());
}

// ------------------------------------------------------------------------------------- shell

void TestQtServices::shellHandsAddressesToTheOpener_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("handedOver");
    QTest::newRow("home page") << "https://tallyvan.example.org"
                               << "https://tallyvan.example.org";
    QTest::newRow("page with query") << "https://tallyvan.example.org/help?topic=lists&x=1"
                                     << "https://tallyvan.example.org/help?topic=lists&x=1";
    // The expected form is the encoded one: the space in "Tallyvan 2.0" becomes %20, while the ?
    // and = that structure the address stay as they are.
    QTest::newRow("mail") << "mailto:support@tallyvan.example.org?subject=Tallyvan 2.0"
                          << "mailto:support@tallyvan.example.org?subject=Tallyvan%202.0";
}

void TestQtServices::shellHandsAddressesToTheOpener() {
    QFETCH(QString, target);
    QFETCH(QString, handedOver);
    // Declared before the PATH change, so that on the way out PATH is restored first and only then
    // is the folder deleted.
    StandInOpener opener;
    PathFirst path(opener.dir.path());
    QtShell shell;
    QVERIFY(shell.open(target));
    // Under the offscreen platform Qt's desktop services cannot open anything (the plugin says
    // so and returns false); the hand-off then goes to xdg-open directly.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QCOMPARE(shell.lastRoute(), QtShell::Route::XdgOpen);
    // The opener runs as a process of its own and may write after open() has returned, hence the
    // polling. A list of exactly one entry also rules out a second launch or an address split in
    // two.
    QTRY_COMPARE_WITH_TIMEOUT(opener.opened(), QStringList{handedOver}, 10000);
}

void TestQtServices::shellRefusesWhatIsNoAddress_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("empty") << "";
    QTest::newRow("local file") << "file:///etc/passwd";
    QTest::newRow("bare word") << "tallyvan";
    QTest::newRow("script") << "javascript:alert(1)";
    QTest::newRow("command") << "; touch /tmp/x";
}

void TestQtServices::shellRefusesWhatIsNoAddress() {
    QFETCH(QString, target);
    StandInOpener opener;
    // A working opener is first on PATH, so an empty log means the target was refused and not
    // merely that nobody could take it.
    PathFirst path(opener.dir.path());
    QtShell shell;
    QVERIFY(!shell.open(target));
    QCOMPARE(shell.lastRoute(), QtShell::Route::None);
    // Gives an opener started by mistake time to write its log; looking at once could miss it.
    QTest::qWait(200);
    QVERIFY(opener.opened().isEmpty());

    // With no opener anywhere on PATH an address goes nowhere, and says so.
    QTemporaryDir emptyDir;
    const QByteArray saved = qgetenv("PATH");
    // Replaces PATH completely rather than adding a folder in front, because here no opener may be
    // found at all.
    qputenv("PATH", emptyDir.path().toLocal8Bit());
    const bool opened = shell.open(QStringLiteral("https://tallyvan.example.org"));
    // Restored before the check, since a failing QVERIFY leaves the test at once.
    qputenv("PATH", saved);
    QVERIFY(!opened);
}

// The same hand-off through Qt's own desktop services, as on a real X11 desktop: this test
// program runs itself again on the xcb platform under a private Xvfb server.
void TestQtServices::shellThroughQtDesktopServicesOnX11() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed; the X11 route of the shell hand-off is not checked");
    QProcess server;
    // With -displayfd 1 the server picks a free display itself and prints its number on standard
    // output once it is ready, so parallel runs do not collide.
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("640x480x24")});
    QVERIFY(server.waitForStarted(10000));
    // Also stops waiting when the server has exited, so a failed start is reported promptly
    // instead of after ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine() || server.state() != QProcess::Running, 10000);
    // The server writes only the number: "99" on that line turns into DISPLAY ":99" below.
    const QString display = QString::fromLatin1(server.readLine()).trimmed();
    QVERIFY2(!display.isEmpty(), "Xvfb gave no display number");

    StandInOpener opener;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Changes only the child's environment; this process keeps its own PATH and platform.
    env.insert(QStringLiteral("PATH"), opener.dir.path() + QLatin1Char(':') + env.value("PATH"));
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Its presence makes main run the probe instead of the tests, which also keeps the child from
    // starting this test again.
    env.insert(QStringLiteral("TALLYVAN_SHELL_PROBE"),
               QStringLiteral("https://tallyvan.example.org/x11?a=1"));
    // These variables describe the user's desktop and browser and could steer the hand-off, so
    // they are removed to get the same result on every machine.
    for (const char* desktop : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "BROWSER",
                                "DEFAULT_BROWSER", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        env.remove(QString::fromLatin1(desktop));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    const QString answer = QString::fromLatin1(child.readAllStandardOutput()).trimmed();
    // Stopped before the comparisons, because a failing one returns at once and would skip this
    // shutdown.
    server.terminate();
    server.waitForFinished(5000);
    QCOMPARE(answer, QStringLiteral("opened by DesktopServices"));
    // The opener may still be running after the child has ended, so its log is polled as well.
    QTRY_COMPARE_WITH_TIMEOUT(opener.opened(), QStringList{"https://tallyvan.example.org/x11?a=1"},
                              10000);
}

// ----------------------------------------------------------------------- cursor, pump, bundle

void TestQtServices::waitCursorIsIdempotent() {
    // An override left behind by an earlier test would make the checks below meaningless.
    QVERIFY(!QGuiApplication::overrideCursor());
    {
        QtWaitCursor cursor;
        cursor.setWaiting(true);
        // Qt keeps override cursors on a stack. If this second call pushed another one, the single
        // setWaiting(false) below would remove just one and the wait cursor would stay.
        cursor.setWaiting(true);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        cursor.setWaiting(false);
        QVERIFY(!QGuiApplication::overrideCursor());
        // A repeated false must change nothing; popping again could take away an override set by
        // someone else.
        cursor.setWaiting(false);
        QVERIFY(!QGuiApplication::overrideCursor());
        // Left waiting on purpose, so that the end of the block tests the clean-up by the
        // destructor.
        cursor.setWaiting(true);
    }
    QVERIFY(!QGuiApplication::overrideCursor()); // gone with the service
}

void TestQtServices::eventPumpRunsQueuedEvents() {
    QtEventPump pump;
    int ran = 0;
    // Queued although sender and receiver share a thread, so the call waits for the event loop
    // instead of running on the spot.
    QMetaObject::invokeMethod(
        this, [&] { ++ran; }, Qt::QueuedConnection);
    QCOMPARE(ran, 0);
    // One pump has to deliver what is already queued, as no other event loop runs between the two
    // checks.
    pump.pump();
    QCOMPARE(ran, 1);
}

void TestQtServices::realServicesBundle() {
    QWidget window;
    RealServices real;
    // Set before the services are fetched; the message box at the end shows that the parent
    // reaches them.
    real.setDialogParent(&window);
    const Services services = real.services();
    // The services have unrelated types, so they are held as plain addresses, which is enough to
    // test for null and for duplicates.
    const QList<const void*> all{
        services.sounds,  services.messages, services.files, services.fonts,  services.printDialog,
        services.printer, services.shell,    services.beep,  services.cursor, services.pump};
    for (const void* service : all)
        QVERIFY(service);
    // Equal addresses merge in a set, so a service wired into two places would make it smaller
    // than the list.
    QCOMPARE(QSet<const void*>(all.begin(), all.end()).size(), all.size());

    // Dialogs now come up over the window.
    QWidget* parent = nullptr;
    QString failure;
    whenShown<QMessageBox>(
        this,
        [&](QMessageBox* box) {
            parent = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        },
        &failure);
    window.show();
    // Blocks until the lambda clicks OK, so `parent` has been captured when it returns.
    services.messages->inform(QStringLiteral("hello"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(parent, &window);
    services.beep->beep(); // harmless without a sound device
}

// The X11 probe: open one address through QtShell and say how it went.
static int shellProbe(int argc, char** argv) {
    QApplication app(argc, argv);
    QtShell shell;
    const bool opened = shell.open(qEnvironmentVariable("TALLYVAN_SHELL_PROBE"));
    const char* route = shell.lastRoute() == QtShell::Route::DesktopServices ? "DesktopServices"
                        : shell.lastRoute() == QtShell::Route::XdgOpen       ? "XdgOpen"
                                                                             : "nothing";
    printf("%s by %s\n", opened ? "opened" : "refused", route);
    return 0;
}

int main(int argc, char** argv) {
    // Decided before any QApplication exists, since a process may hold only one and the probe
    // creates its own.
    if (qEnvironmentVariableIsSet("TALLYVAN_SHELL_PROBE"))
        return shellProbe(argc, argv);
    QApplication app(argc, argv);
    TestQtServices test;
    // qExec returns the number of failed tests, so the program exits with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qt_services.moc"

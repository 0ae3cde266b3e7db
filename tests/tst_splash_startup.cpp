// The splash window and the start-up sequence around the main window's load step, and the
// choice of the data directory.
#include "fakes/fake_services.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "platform/list_box.h"
#include "windows/splash_window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tallyvan;

namespace {

// The check macros return from this helper alone, so after a failure the caller carries on with
// its next statement, although the test is already marked as failed. The bytes reach the disk when
// the local QFile is destroyed, before the caller goes on.
void writeFile(const QString& dir, const QString& name, const QByteArray& bytes) {
    QFile file(QDir(dir).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// "File" naming Food, and Food.drl with three items.
void prepareFoodList(const QString& dir) {
    // The name is stored without its extension: "Food" here leads to Food.drl, and the tests below
    // expect the title "Food" and three rows from this pair.
    writeFile(dir, QStringLiteral("File"), "\"Food\"\r\n");
    writeFile(dir, QStringLiteral("Food.drl"), "\"milk\"\r\n\"Bread\"\r\n\"eggs\"\r\n");
}

// QRect's bottom and right are the last pixels inside, hence the inclusive loops: QRect(40, 128,
// 393, 25) covers x 40 to 432 and y 128 to 152, 9825 pixels, which matches width times height. The
// area must lie within the image and must not be empty, since an empty one divides zero by zero.
double meanLuminance(const QImage& image, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (area.width() * area.height());
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and for each row of a
// data-driven one, so no test sees the fakes, files or current directory of another.
class TestSplashStartup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void splashWindowLooks();
    void splashPicture();
    void splashTimerFiresOnce();
    void sequenceAfterTheDelay();
    void loadOutlastingTheDelay();
    void oldScratchFilesOfSavesGoAtStart();
    void firstStartInEmptyDirectory();
    void mainWindowClosedBeforeSplash();
    void chooseDataDirectory_data();
    void chooseDataDirectory();

private:
    // Both objects live from init() to cleanup(). A test's local Startup is destroyed when the
    // test function returns, so the services it was given outlive it.
    FakeServices* m_fake = nullptr;
    QTemporaryDir* m_dir = nullptr;
    QString m_startDir;
};

void TestSplashStartup::init() {
    // Remembered because a start-up makes the data directory the current one, as
    // firstStartInEmptyDirectory checks.
    m_startDir = QDir::currentPath();
    m_fake = new FakeServices;
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

void TestSplashStartup::cleanup() {
    // A scripted answer that was never asked for fails the test, so a question that no longer
    // appears is noticed.
    QVERIFY2(m_fake->allAnswersUsed(), qPrintable(m_fake->unusedAnswers()));
    delete m_fake;
    m_fake = nullptr;
    // Leave the temporary directory before deleting it; otherwise the process would stand in a
    // removed directory, or on some platforms block its removal.
    QDir::setCurrent(m_startDir);
    delete m_dir;
    m_dir = nullptr;
}

void TestSplashStartup::splashWindowLooks() {
    SplashWindow splash;
    QCOMPARE(splash.objectName(), QStringLiteral("Form4"));
    // At 15 twips to the pixel, 8340 / 15 = 556 and 4110 / 15 = 274. The label's numbers below
    // convert the same way, for example 5895 / 15 = 393.
    QCOMPARE(splash.size(), QSize(556, 274)); // 8340 x 4110 twips
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash.windowType(), Qt::SplashScreen);
    QCOMPARE(splash.focusPolicy(), Qt::NoFocus);

    QLabel* label = splash.label();
    QCOMPARE(label->objectName(), QStringLiteral("Label1"));
    QCOMPARE(label->text(), QStringLiteral("Tallyvan on the Web:   " TALLYVAN_HOME_PAGE));
    QCOMPARE(label->geometry(), QRect(40, 128, 393, 25)); // 600,1920; 5895 x 375 twips
    QCOMPARE(label->font().family(), QStringLiteral("Arial"));
    QCOMPARE(label->font().pointSizeF(), 9.75);
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    // An own background would cover the picture behind the text.
    QVERIFY(!label->autoFillBackground());
    // The whole text fits in the label.
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());

    QCOMPARE(splash.timer()->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(splash.timer()->interval(), 3000);
    QVERIFY(splash.timer()->isSingleShot());
    // Qt's default coarse timer may be off by 5 percent, which at 3000 ms could mean firing 150 ms
    // early.
    QCOMPARE(splash.timer()->timerType(), Qt::PreciseTimer); // never before its 3 seconds
    QVERIFY(splash.timer()->isActive());                     // running from the window's load

    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QRect screen = splash.screen()->availableGeometry();
    // Centres are whole pixels, so odd and even sizes can round apart; two pixels of total offset
    // are allowed for that.
    QVERIFY((splash.frameGeometry().center() - screen.center()).manhattanLength() <= 2);
}

void TestSplashStartup::splashPicture() {
    const QImage picture = SplashWindow::paintPicture();
    QCOMPARE(picture.size(), QSize(556, 274));
    QCOMPARE(picture.depth(), 24);
    // A picture, not a flat fill.
    QSet<QRgb> colours;
    // Every fourth pixel each way gives 139 x 69 = 9591 samples, plenty for the colour count
    // without visiting the whole image.
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            colours.insert(picture.pixel(x, y));
    QVERIFY(colours.size() > 100);
    // White text must stay readable over what lies behind the label.
    QVERIFY(meanLuminance(picture, QRect(40, 128, 393, 25)) < 110);

    // What is shown is that picture, with the label's text drawn over it in white.
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // Converted to a 24-bit format like the picture's, so that single pixels can be compared
    // exactly.
    const QImage shot = splash.grab().toImage().convertToFormat(QImage::Format_RGB888);
    // Row 60 is above the label, which starts at row 128, so no text can change this pixel.
    QCOMPARE(shot.pixel(300, 60), picture.pixel(300, 60));
    int white = 0;
    // The bounds are the label's rectangle: 128 + 25 = 153 and 40 + 393 = 433. The threshold of
    // 235 counts nearly pure white and leaves out the blended edges of the letters.
    for (int y = 128; y < 153; ++y)
        for (int x = 40; x < 433; ++x)
            white += qGray(shot.pixel(x, y)) > 235 ? 1 : 0;
    QVERIFY2(white > 100, qPrintable(QString::number(white)));
}

void TestSplashStartup::splashTimerFiresOnce() {
    SplashWindow splash(30);
    QSignalSpy elapsed(&splash, &SplashWindow::timerElapsed);
    QVERIFY(elapsed.wait(2000));
    // Four more intervals of 30 ms, in which a repeating timer would raise the count.
    QTest::qWait(120);
    QCOMPARE(elapsed.count(), 1);
}

void TestSplashStartup::sequenceAfterTheDelay() {
    prepareFoodList(m_dir->path());
    const int delay = 300;
    Startup startup(m_fake->services(), m_dir->path(), delay);
    QSignalSpy ready(&startup, &Startup::ready);
    QElapsedTimer clock;
    // Started before run(), so the measured time includes the whole splash delay and the lower
    // bound below holds however long loading takes.
    clock.start();
    startup.run();

    // Loaded and shown; the splash still up and the pointer still waiting.
    MainWindow* window = startup.mainWindow();
    QVERIFY(window);
    QCOMPARE(startup.phase(), Startup::Phase::Shown);
    QVERIFY(window->isVisible());
    QCOMPARE(window->ui().masterListTitle->text(), QStringLiteral("Food"));
    QCOMPARE(window->ui().masterListBox->count(), 3);
    // A QPointer turns null when its object is destroyed, which lets the end of the test tell a
    // deleted splash from a hidden one.
    QPointer<SplashWindow> splash = startup.splashWindow();
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    // The fake keeps every change of the pointer in order: true when waiting begins, and a false
    // is added once the sequence is finished.
    QCOMPARE(m_fake->cursor.states, QList<bool>({true}));
    QCOMPARE(m_fake->pump.pumps, 1);
    QVERIFY(m_fake->sounds.played.isEmpty());
    QCOMPARE(ready.count(), 0);

    QVERIFY(ready.wait(10000));
    QVERIFY(clock.elapsed() >= delay);
    QCOMPARE(startup.phase(), Startup::Phase::Ready);
    QCOMPARE(m_fake->sounds.played, QList<Cue>({Cue::Zoom}));
    QCOMPARE(m_fake->cursor.states, QList<bool>({true, false}));
    QCOMPARE(m_fake->pump.pumps, 2);
    QVERIFY(window->isVisible());
    QVERIFY(!startup.splashWindow());
    // Startup has already dropped its pointer, but the object may go only in a later event pass,
    // so this check retries.
    QTRY_VERIFY(!splash); // unloaded, not only hidden

    // Nothing more happens later.
    QTest::qWait(2 * delay);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(m_fake->sounds.played.size(), 1);
    QCOMPARE(m_fake->cursor.states.size(), 2);
}

void TestSplashStartup::oldScratchFilesOfSavesGoAtStart() {
    prepareFoodList(m_dir->path());
    const QString stale = m_dir->filePath(QStringLiteral(".tallyvan-Memory-Ab12Cd"));
    const QString backup = m_dir->filePath(QStringLiteral("Food.drl.backup"));
    // Both files get the same content and age, so only their names can explain why one is removed
    // and the other kept.
    for (const QString& path : {stale, backup}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("\"x\"\r\n") > 0);
        QVERIFY(file.flush()); // a later flush would set the time again
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    Startup startup(m_fake->services(), m_dir->path(), 0);
    startup.run();
    // Checked straight after run(), without an event loop in between: the removal belongs to the
    // start itself.
    QVERIFY(!QFileInfo::exists(stale));
    QVERIFY(QFileInfo::exists(backup));
}

void TestSplashStartup::loadOutlastingTheDelay() {
    prepareFoodList(m_dir->path());
    // With no delay the timer fires during the first event pass, before the load step: stage 3
    // must still wait for the load step and then run at once.
    Startup startup(m_fake->services(), m_dir->path(), 0);
    QString titleWhenReady;
    int itemsWhenReady = -1;
    bool shownWhenReady = false;
    // Connected before run(), because with no delay the signal comes while run() is still
    // executing. The values are taken at that moment; read afterwards, they could not show that
    // loading came first. The starting values would fail the checks if the signal never came.
    connect(&startup, &Startup::ready, this, [&] {
        titleWhenReady = startup.mainWindow()->ui().masterListTitle->text();
        itemsWhenReady = startup.mainWindow()->ui().masterListBox->count();
        shownWhenReady = startup.mainWindow()->isVisible();
    });
    startup.run();

    QCOMPARE(startup.phase(), Startup::Phase::Ready);
    QCOMPARE(titleWhenReady, QStringLiteral("Food"));
    QCOMPARE(itemsWhenReady, 3);
    QVERIFY(shownWhenReady);
    QCOMPARE(m_fake->sounds.played, QList<Cue>({Cue::Zoom}));
    QCOMPARE(m_fake->cursor.states, QList<bool>({true, false}));
    QVERIFY(!startup.splashWindow());
    QTest::qWait(50);
    QCOMPARE(m_fake->sounds.played.size(), 1);
}

void TestSplashStartup::firstStartInEmptyDirectory() {
    Startup startup(m_fake->services(), m_dir->path(), 20);
    QSignalSpy ready(&startup, &Startup::ready);
    startup.run();
    QVERIFY(ready.wait(5000));
    MainWindow* window = startup.mainWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Tallyvan"));
    QCOMPARE(window->ui().masterListTitle->text(), QStringLiteral("Untitled"));
    QCOMPARE(window->ui().masterListBox->count(), 0);
    QCOMPARE(window->state().memorized.count(), 0);
    QCOMPARE(m_fake->sounds.played, QList<Cue>({Cue::Zoom}));
    QVERIFY(!m_fake->cursor.waiting());
    // Canonical paths are compared because the temporary directory may be reached through a
    // symbolic link.
    QCOMPARE(QDir::current().canonicalPath(), QDir(m_dir->path()).canonicalPath());
}

void TestSplashStartup::mainWindowClosedBeforeSplash() {
    // A minute's delay keeps the timer from firing during the test, so the close is what ends the
    // sequence.
    Startup startup(m_fake->services(), m_dir->path(), 60000);
    QSignalSpy ready(&startup, &Startup::ready);
    startup.run();
    QPointer<SplashWindow> splash = startup.splashWindow();
    QVERIFY(splash);

    QVERIFY(startup.mainWindow()->close());
    // Closing the main window ends the program: the splash goes and the pointer comes back,
    // and nothing brings the main window back.
    QCOMPARE(startup.phase(), Startup::Phase::Closed);
    QVERIFY(!startup.splashWindow());
    QTRY_VERIFY(!splash);
    QCOMPARE(m_fake->cursor.states, QList<bool>({true, false}));
    // Gives queued events a chance to show the window again, play the sound or report ready.
    QTest::qWait(50);
    QVERIFY(!startup.mainWindow()->isVisible());
    QVERIFY(m_fake->sounds.played.isEmpty());
    QCOMPARE(ready.count(), 0);
}

void TestSplashStartup::chooseDataDirectory_data() {
    QTest::addColumn<QString>("program"); // relative to a temporary directory
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("fallbackMade");
    QTest::newRow("writable program directory") << "bin"
                                                << "data/Tallyvan"
                                                << "bin" << false;
    // Neither "data" nor "data/Tallyvan" exists beforehand, so choosing the fallback has to create
    // both levels.
    QTest::newRow("program directory missing") << "gone"
                                               << "data/Tallyvan"
                                               << "data/Tallyvan" << true;
    QTest::newRow("program path is a file") << "afile"
                                            << "data/Tallyvan"
                                            << "data/Tallyvan" << true;
    // No directory can be made beneath a plain file, so the fallback fails too and the program's
    // path is returned although it does not exist.
    QTest::newRow("neither usable") << "gone"
                                    << "afile/sub"
                                    << "gone" << false;
    QTest::newRow("no fallback") << "gone"
                                 << ""
                                 << "gone" << false;
}

void TestSplashStartup::chooseDataDirectory() {
    QFETCH(QString, program);
    QFETCH(QString, fallback);
    QFETCH(QString, chosen);
    QFETCH(bool, fallbackMade);
    const QDir root(m_dir->path());
    // mkdir() fails on an existing directory; it succeeds for every row because init() supplies a
    // new root each time.
    QVERIFY(root.mkdir(QStringLiteral("bin")));
    writeFile(root.path(), QStringLiteral("afile"), "x");

    // Joining an empty name to the root would give the root itself, a usable directory, so "no
    // fallback" is passed as an empty string.
    const QString fallbackPath = fallback.isEmpty() ? QString() : root.filePath(fallback);
    const QString result = tallyvan::chooseDataDirectory(root.filePath(program), fallbackPath);
    QCOMPARE(result, QDir(root.filePath(chosen)).absolutePath());
    // Compared in both directions: the rows with false also prove that an unused fallback is not
    // created.
    QCOMPARE(QFileInfo(root.filePath(QStringLiteral("data/Tallyvan"))).isDir(), fallbackMade);
    // The probe leaves nothing behind.
    QCOMPARE(QDir(root.filePath(QStringLiteral("bin")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_MAIN(TestSplashStartup)
#include "tst_splash_startup.moc"

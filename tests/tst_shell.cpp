/*
 * Checks how the Help commands hand web addresses and mail links over to the desktop through the
 * real QtShell. The tests point PATH at a temporary folder of small shell scripts, run a command,
 * then read from a log which script started and with which arguments. Scripts run as separate
 * processes, so an expected start is polled for with a timeout, while an unexpected one is given a
 * short fixed wait. The PATH replacement must be in place before a command runs and last until the
 * log is read. Message boxes are scripted, so silence and the fallback text can both be checked.
 */
#include "context/main_context.h"
#include "fakes/fake_services.h"
#include "main_window/help_commands.h"
#include "platform/qt_shell.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvan;

namespace {

const QString homePage = QStringLiteral(TALLYVAN_HOME_PAGE);

// A folder that is the whole PATH while the object lives, holding stand-in programs that write
// their name and arguments, one per line, to a log.
struct StandInPath {
    // Members are initialized before this body runs, so `saved` takes the old PATH before it is
    // overwritten.
    StandInPath() : saved(qgetenv("PATH")) { qputenv("PATH", dir.path().toLocal8Bit()); }
    // Runs before `dir` is destroyed, so PATH is restored while the temporary folder still exists.
    ~StandInPath() { qputenv("PATH", saved); }
    void addProgram(const QString& name, bool executable = true) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // PATH holds no other tools, so the script names /bin/sh in full and relies on printf
        // being built into the shell. It appends: one start with one address gives two lines, the
        // name and then the address.
        file.write("#!/bin/sh\nprintf '%s\\n' \"" + name.toUtf8() + "\" >> \"" + log().toUtf8() +
                   "\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + log().toUtf8() +
                   "\"; done\n");
        // Flushes the script before it can be started; Linux also refuses to execute a file still
        // open for writing.
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        file.setPermissions(permissions);
    }
    QString log() const { return dir.filePath(QStringLiteral("started.log")); }
    QStringList started() const {
        QFile file(log());
        // No log yet means nothing has started, which gives an empty list and not an error.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QTemporaryDir dir;
    QByteArray saved;
};

// The Help commands with the real shell and scripted message boxes.
struct Fixture {
    // The other services stay fake. `help` is already built on `ctx` when this body swaps in the
    // real shell, so the swap has to be made in `ctx` itself.
    Fixture() {
        ctx.services = fake.services();
        ctx.services.shell = &shell;
    }
    FakeServices fake;
    QtShell shell;
    MainContext ctx;
    HelpCommands help{ctx};
};

} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the `_data` slot of the same name and runs it once per row, so the
    // two names must change together.
    void popupWebEntryStartsTheBrowser_data();
    void popupWebEntryStartsTheBrowser();
    void popupWebEntrySaysWhereToGoWhenNoBrowserStarts_data();
    void popupWebEntrySaysWhereToGoWhenNoBrowserStarts();
    void browserIsStartedOnWebAddressesOnly();
    void supportMailReachesTheDesktopEncoded();
    void menuBarWebEntryReachesTheDesktop();
    void handOffFailuresStayQuiet();
    void homePageWithoutASchemeIsAWebPage_data();
    void homePageWithoutASchemeIsAWebPage();
};

void TestShell::popupWebEntryStartsTheBrowser_data() {
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QString>("expected");
    // With both programs present, the first must win; the opener is the fallback in the next row.
    QTest::newRow("the desktop's browser")
        << QStringList{"x-www-browser", "xdg-open"} << "x-www-browser";
    QTest::newRow("through the opener") << QStringList{"xdg-open"} << "xdg-open";
}

void TestShell::popupWebEntryStartsTheBrowser() {
    QFETCH(QStringList, programs);
    QFETCH(QString, expected);
    StandInPath path;
    for (const QString& program : programs)
        path.addProgram(program);
    Fixture f;
    f.help.browseHomePage();
    // Comparing the whole list also rules out a second program having started, and polling rides
    // out a log that holds only the name so far.
    QTRY_COMPARE_WITH_TIMEOUT(path.started(), (QStringList{expected, homePage}), 10000);
    QVERIFY(f.fake.messages.requests.isEmpty());
}

void TestShell::popupWebEntrySaysWhereToGoWhenNoBrowserStarts_data() {
    QTest::addColumn<bool>("nonExecutable");
    QTest::newRow("no browser at all") << false;
    QTest::newRow("browser that cannot run") << true;
}

void TestShell::popupWebEntrySaysWhereToGoWhenNoBrowserStarts() {
    QFETCH(bool, nonExecutable);
    StandInPath path;
    if (nonExecutable) {
        path.addProgram(QStringLiteral("x-www-browser"), false);
        path.addProgram(QStringLiteral("xdg-open"), false);
    }
    Fixture f;
    const QString text = QStringLiteral("Please visit   ") + homePage +
                         QStringLiteral("   for online support. Installing Microsoft Internet "
                                        "Explorer will make this Help item automatic.");
    f.fake.messages.expect(MessageAnswer::Ok, text);
    f.help.browseHomePage();
    QCOMPARE(f.fake.messages.requests, QList<MessageRequest>{MessageRequest{text}});
    // A wrongly started script would write its log a little later, so an immediate check could
    // pass too early.
    QTest::qWait(100);
    QVERIFY(path.started().isEmpty());
}

void TestShell::browserIsStartedOnWebAddressesOnly() {
    StandInPath path;
    path.addProgram(QStringLiteral("x-www-browser"));
    QtShell shell;
    // A working browser is on PATH, so a refusal can only come from the address. "--new-window"
    // stands for text a browser would read as an option.
    for (const char* target :
         {"file:///etc/passwd", "--new-window", "javascript:alert(1)", "mailto:a@b.c", ""})
        QVERIFY2(!shell.startWebBrowser(QString::fromLatin1(target)), target);
    QTest::qWait(100);
    QVERIFY(path.started().isEmpty());
}

// The link keeps its space up to the hand-off, which encodes it as the desktop's handler needs.
void TestShell::supportMailReachesTheDesktopEncoded() {
    StandInPath path;
    path.addProgram(QStringLiteral("xdg-open"));
    Fixture f;
    f.help.mailSupport();
    // Waits for both lines, since `at(1)` needs the argument to have been logged.
    QTRY_COMPARE_WITH_TIMEOUT(path.started().size(), 2, 10000);
    const QString handed = path.started().at(1);
    QCOMPARE(handed.toLower(),
             QStringLiteral("mailto:" TALLYVAN_SUPPORT_MAIL "?subject=tallyvan%20support"));
    // The comparison above ignores case; this one pins the subject's capitals and the space
    // encoded as %20.
    QVERIFY(handed.endsWith(QStringLiteral("?Subject=Tallyvan%20Support")));
    QVERIFY(f.fake.messages.requests.isEmpty());
}

void TestShell::menuBarWebEntryReachesTheDesktop() {
    StandInPath path;
    path.addProgram(QStringLiteral("xdg-open"));
    Fixture f;
    f.help.openHomePage();
    QTRY_COMPARE_WITH_TIMEOUT(path.started(), (QStringList{"xdg-open", homePage}), 10000);
}

// With nothing on PATH to take them, the home page, the mail link and a shortcut name all go
// nowhere, and the program says nothing.
void TestShell::handOffFailuresStayQuiet() {
    StandInPath path;
    Fixture f;
    // Unlike `browseHomePage`, which shows a message box when no browser starts, these calls must
    // show none.
    f.help.openHomePage();
    f.help.mailSupport();
    f.help.RunFiles(QStringLiteral("C:\\Tallyvan\\Help.lnk"));
    QVERIFY(f.fake.messages.requests.isEmpty());
    QVERIFY(f.fake.sounds.played.isEmpty());
}

void TestShell::homePageWithoutASchemeIsAWebPage_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    QTest::newRow("no scheme") << "www.example.org"
                               << "https://www.example.org";
    QTest::newRow("no scheme, a path") << "example.org/lists?x=1"
                                       << "https://example.org/lists?x=1";
    // A scheme may contain dots, so the text before this colon could pass for one; it must still
    // be treated as a host with a port.
    QTest::newRow("no scheme, a port") << "www.example.org:8080/"
                                       << "https://www.example.org:8080/";
    QTest::newRow("https") << "https://www.example.org"
                           << "https://www.example.org";
    QTest::newRow("http") << "http://www.example.org"
                          << "http://www.example.org";
    QTest::newRow("mail") << "MAILTO:help@example.org"
                          << "MAILTO:help@example.org";
}

// The address as the Help entries hand it over, and the browser really started on it.
void TestShell::homePageWithoutASchemeIsAWebPage() {
    QFETCH(QString, address);
    QFETCH(QString, opened);
    QCOMPARE(HelpCommands::webAddress(address), opened);
    // The mail row ends here: its address must come back unchanged, capitals included, but the
    // browser start accepts web addresses only.
    if (!opened.startsWith(QLatin1String("http")))
        return;
    StandInPath path;
    path.addProgram(QStringLiteral("x-www-browser"));
    QtShell shell;
    QVERIFY(shell.startWebBrowser(HelpCommands::webAddress(address)));
    QTRY_COMPARE_WITH_TIMEOUT(path.started(), (QStringList{"x-www-browser", opened}), 10000);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"

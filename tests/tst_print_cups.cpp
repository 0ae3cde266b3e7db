// Your List through a real print queue, as on a user's machine: the test starts its own CUPS
// scheduler with its own configuration folder and a queue that writes each job to a file, makes
// that queue the default printer, prints through QPrinter, and reads the job's output back.
// Skips, saying why, when CUPS is not installed or cannot be started here.
#include "fakes/main_window_harness.h"
#include "fakes/print_options_driver.h"
#include "platform/qt_printer.h"
#include "printing/def_font_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <memory>

using namespace tallyvan;

namespace {

const QString queue = QStringLiteral("tallyvan-test");

YourListEntry entry(const QString& item, const QString& category) {
    return YourListEntry{buildDisplayLine({}, {}, item, {}), {}, {}, item, {}, category};
}

bool writeText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

QString run(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    const bool finished = tool.waitForFinished(30000);
    if (ok)
        *ok = finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    return QString::fromLocal8Bit(tool.readAll());
}

QString findTool(const QString& name) {
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin", "/usr/bin"});
    return found;
}

} // namespace

class TestPrintCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void exampleGoesThroughTheQueue();
    void jobLostWithTheSchedulerIsReported(); // stops the scheduler: last

private:
    QString startScheduler();

    std::unique_ptr<QTemporaryDir> m_root;
    QProcess m_cupsd;
    QString m_output; // where the queue writes each job
};

// Sets up the folder, the configuration and the queue's pass-through filter, and starts cupsd.
// Returns why it could not, or an empty text.
QString TestPrintCups::startScheduler() {
    const QString cupsd = findTool(QStringLiteral("cupsd"));
    const QString lpadmin = findTool(QStringLiteral("lpadmin"));
    if (cupsd.isEmpty() || lpadmin.isEmpty())
        return QStringLiteral("CUPS is not installed (cupsd or lpadmin missing); "
                              "scripts/install-deps.sh installs it");

    // A short path: the scheduler's socket name must fit a Unix socket address.
    m_root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/tallyvan-cups-XXXXXX"));
    if (!m_root->isValid())
        return QStringLiteral("no temporary folder for CUPS");
    const QDir root(m_root->path());
    // Filters run as the scheduler's own user: they must reach the folder and its temp folder.
    QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther);
    for (const char* sub : {"spool", "tmp", "state", "cache", "log", "out"})
        root.mkdir(QString::fromLatin1(sub));
    run(QStringLiteral("chmod"), {QStringLiteral("1777"), root.filePath(QStringLiteral("tmp")),
                                  root.filePath(QStringLiteral("out"))});
    m_output = root.filePath(QStringLiteral("out/job.out"));
    const QString socket = root.filePath(QStringLiteral("cups.sock"));

    writeText(root.filePath(QStringLiteral("cupsd.conf")),
              QStringLiteral("Listen %1\nLogLevel info\nWebInterface No\nBrowsing No\n"
                             "DefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                             "  </Limit>\n</Policy>\n")
                  .arg(socket));
    writeText(root.filePath(QStringLiteral("cups-files.conf")),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                             "StateDir %1/state\nCacheDir %1/cache\nAccessLog %1/log/access_log\n"
                             "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                             "Printcap %1/printcap\nFileDevice Yes\nSystemGroup root\n")
                  .arg(root.path()));
    // The queue passes the document through unchanged, so its file is what Qt sent.
    const QString filter = root.filePath(QStringLiteral("passthrough"));
    writeText(
        filter,
        QStringLiteral("#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; else exec cat; fi\n"));
    QFile::setPermissions(filter, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    const QString ppd = root.filePath(QStringLiteral("tallyvan-test.ppd"));
    writeText(ppd,
              QStringLiteral("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n"
                             "*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
                             "*LanguageEncoding: ISOLatin1\n*PCFileName: \"TVTEST.PPD\"\n"
                             "*Manufacturer: \"Tallyvan\"\n*Product: \"(Test file printer)\"\n"
                             "*ModelName: \"Tallyvan test file printer\"\n"
                             "*ShortNickName: \"Tallyvan test file printer\"\n"
                             "*NickName: \"Tallyvan test file printer\"\n"
                             "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
                             "*ColorDevice: False\n*DefaultColorSpace: Gray\n"
                             "*FileSystem: False\n*Throughput: \"1\"\n"
                             "*cupsFilter: \"application/pdf 0 %1\"\n"
                             "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n"
                             "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                             "*CloseUI: *PageSize\n*DefaultImageableArea: A4\n"
                             "*ImageableArea A4/A4: \"18 18 577 824\"\n"
                             "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n")
                  .arg(filter));

    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                          root.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                          root.filePath(QStringLiteral("cups-files.conf"))});
    if (!m_cupsd.waitForStarted(10000))
        return QStringLiteral("cupsd did not start: %1").arg(m_cupsd.errorString());
    for (int i = 0; i < 100 && !QFileInfo::exists(socket); ++i) {
        if (m_cupsd.state() != QProcess::Running)
            break;
        QTest::qWait(100);
    }
    if (!QFileInfo::exists(socket)) {
        QFile log(root.filePath(QStringLiteral("log/error_log")));
        log.open(QIODevice::ReadOnly);
        return QStringLiteral("cupsd could not be started here: %1 %2")
            .arg(QString::fromLocal8Bit(m_cupsd.readAll()), QString::fromLocal8Bit(log.readAll()));
    }

    // Everything below, and Qt's printer support, talks to this scheduler only.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    qputenv("PRINTER", queue.toLocal8Bit());
    bool ok = false;
    const QString added =
        run(lpadmin,
            {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
             QStringLiteral("file://") + m_output, QStringLiteral("-P"), ppd},
            &ok);
    if (!ok)
        return QStringLiteral("lpadmin could not add the queue: %1").arg(added);
    const QString madeDefault = run(lpadmin, {QStringLiteral("-d"), queue}, &ok);
    if (!ok)
        return QStringLiteral("lpadmin could not make the queue the default: %1").arg(madeDefault);
    return {};
}

void TestPrintCups::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: run scripts/install-deps.sh (poppler-utils)");
    const QString failure = startScheduler();
    if (!failure.isEmpty())
        QSKIP(qPrintable(QStringLiteral("No print queue to test with: ") + failure));
}

void TestPrintCups::cleanupTestCase() {
    if (m_cupsd.state() == QProcess::NotRunning)
        return;
    m_cupsd.terminate();
    if (!m_cupsd.waitForFinished(10000)) {
        m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
}

void TestPrintCups::exampleGoesThroughTheQueue() {
    MainWindowHarness h;
    // Made after the queue exists, as the program's printer is made at its start.
    QPrinter device(QPrinter::HighResolution);
    QtPrinter printer(device);
    h.window.context().services.printer = &printer;
    QCOMPARE(printer.deviceName(), queue);
    QVERIFY(!printer.needsOutputFile());
    QVERIFY(writeDefFont(h.dir.path(), PrintFont{"Liberation Sans", false, false, 10, false}));

    h.yourList().appendMany({entry("a", "Drinks"), entry("b", "Uncategorized"), entry("c", "Bread"),
                             entry("d", "Drinks")});
    h.state().yourListDocument.setTitle(QStringLiteral("Picnic"));
    QString printerBox;
    whenPrintOptionsShown([&](PrintOptionsWindow& w) {
        printerBox = w.findChild<QLineEdit*>(QStringLiteral("Text4"))->text();
        printOptionsButton(w, "SSCommand3")->click();
    });
    h.ui().printButton->click();
    QCOMPARE(printerBox, queue);
    QVERIFY2(h.fake.messages.requests.isEmpty(),
             qPrintable(h.fake.messages.requests.value(0).text));

    // The job reaches the queue's file once the scheduler has run it.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(m_output).size() > 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(
        run(findTool(QStringLiteral("lpstat")), {QStringLiteral("-o")}).trimmed().isEmpty(), 30000);
    QFile job(m_output);
    QVERIFY(job.open(QIODevice::ReadOnly));
    QVERIFY2(job.read(5) == "%PDF-", "the queue's output is not the PDF Qt sent");
    job.close();

    const QString info = run(QStringLiteral("pdfinfo"), {m_output});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QStringList lines;
    for (const QString& line : run(QStringLiteral("pdftotext"), {m_output, QStringLiteral("-")})
                                   .split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed().remove(QLatin1Char('\f'));
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    QCOMPARE(lines,
             QStringList({"Picnic List", "Bread", "c", "Drinks", "a", "d", "Uncategorized", "b"}));
}

// Qt hands the finished job to CUPS and drops CUPS's answer; what is left to see is that the queue
// cannot be reached any more once the job was handed over.
void TestPrintCups::jobLostWithTheSchedulerIsReported() {
    MainWindowHarness h;
    QPrinter device(QPrinter::HighResolution);
    QtPrinter printer(device);
    h.window.context().services.printer = &printer;
    QCOMPARE(printer.deviceName(), queue);
    QFile::remove(m_output);

    m_cupsd.terminate();
    QVERIFY(m_cupsd.waitForFinished(10000));
    h.yourList().append(entry("tea", "Drinks"));
    h.fake.messages.expect(MessageAnswer::Ok);
    answerPrintOptions("SSCommand3");
    h.ui().printButton->click();
    QVERIFY2(h.fake.allAnswersUsed(), qPrintable(h.fake.unusedAnswers()));
    QCOMPARE(h.fake.messages.requests.size(), 1);
    QCOMPARE(h.fake.messages.requests.at(0).text,
             QStringLiteral("Your List was not printed. The printer %1 could not be reached.")
                 .arg(queue));
    QCOMPARE(h.ui().printProgress->percent(), 0);
    QCOMPARE(h.fake.cursor.states, QList<bool>({true, false}));
    QVERIFY(!QFileInfo::exists(m_output));
}

QTEST_MAIN(TestPrintCups)
#include "tst_print_cups.moc"

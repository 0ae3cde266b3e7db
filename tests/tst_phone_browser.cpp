// Checking off in a real browser: headless Chromium, driven by Debian's selenium, opens the page
// whose address it finds in the check-off window's own code. Each step is seen on both sides:
// the script says what the page did, the test checks the desktop and answers "go".
#include "core/check_marks.h"
#include "fakes/phone_run.h"
#include "windows/check_off_model.h"

#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvan;

namespace {

const QString python = QStringLiteral("/usr/bin/python3");
const QString chromium = QStringLiteral("/usr/bin/chromium");
const QString chromedriver = QStringLiteral("/usr/bin/chromedriver");
const QString zbarimg = QStringLiteral("/usr/bin/zbarimg");

YourListEntry entry(const QString& item, const QString& category) {
    return {buildDisplayLine({}, {}, item, {}), {}, {}, item, {}, category};
}

// Debian's interpreter without a user's own module paths, which might hide its selenium.
QProcessEnvironment debianPython() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    return environment;
}

// What is missing for the browser run, or nothing.
QString missingTool() {
    for (const QString& tool : {python, chromium, chromedriver, zbarimg})
        if (!QFileInfo(tool).isExecutable())
            return tool + QStringLiteral(" is not installed");
    QProcess probe;
    probe.setProcessEnvironment(debianPython());
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import selenium")});
    if (!probe.waitForFinished(20000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        return QStringLiteral("Debian's selenium (python3-selenium) is not installed");
    return {};
}

// The address as the phone's camera would read it: from the code the window shows.
QString addressInCode(QLabel& code, const QString& folder) {
    const QString png = folder + QStringLiteral("/code.png");
    if (!code.grab().save(png))
        return {};
    QProcess reader;
    reader.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"), png});
    if (!reader.waitForFinished(10000))
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
}

// The entries the check-off window shows checked, as their lines.
QStringList checkedInWindow(const CheckOffModel& model) {
    QStringList lines;
    for (int g = 0; g < model.rowCount(); ++g) {
        const QModelIndex group = model.index(g, 0);
        for (int r = 0; r < model.rowCount(group); ++r) {
            const QModelIndex at = model.index(r, 0, group);
            if (at.data(Qt::CheckStateRole).toInt() == Qt::Checked)
                lines.append(at.data().toString());
        }
    }
    lines.sort();
    return lines;
}

QModelIndex checkedEntry(const CheckOffModel& model, const QString& line) {
    for (int g = 0; g < model.rowCount(); ++g) {
        const QModelIndex group = model.index(g, 0);
        for (int r = 0; r < model.rowCount(group); ++r) {
            const QModelIndex at = model.index(r, 0, group);
            if (at.data().toString() == line && at.data(Qt::CheckStateRole).toInt() == Qt::Checked)
                return at;
        }
    }
    return {};
}

// The script's lines as they come, read while the event loop (and so the server) keeps running.
class Script {
public:
    Script() {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            m_pending += m_process.readAllStandardOutput();
            qsizetype end;
            while ((end = m_pending.indexOf('\n')) >= 0) {
                m_lines.append(QString::fromUtf8(m_pending.left(end)).trimmed());
                m_pending.remove(0, end + 1);
            }
        });
        QObject::connect(&m_process, &QProcess::readyReadStandardError,
                         [this] { m_errors += m_process.readAllStandardError(); });
    }
    ~Script() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    void start(const QStringList& arguments) {
        m_process.setProcessEnvironment(debianPython());
        m_process.start(python, arguments);
    }
    // The next line, or what went wrong in its place.
    QString next(int timeoutMs) {
        const bool came = QTest::qWaitFor(
            [this] { return !m_lines.isEmpty() || m_process.state() == QProcess::NotRunning; },
            timeoutMs);
        if (!came || m_lines.isEmpty())
            return QStringLiteral("no line; script said: ") + QString::fromUtf8(m_errors);
        return m_lines.takeFirst();
    }
    void go() { m_process.write("go\n"); }
    bool finished(int timeoutMs) {
        return QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; },
                               timeoutMs) &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    QByteArray errors() const { return m_errors; }

private:
    QProcess m_process;
    QStringList m_lines;
    QByteArray m_pending;
    QByteArray m_errors;
};

} // namespace

class TestPhoneBrowser : public QObject {
    Q_OBJECT
private slots:
    void checksTravelBothWaysInABrowser();
};

void TestPhoneBrowser::checksTravelBothWaysInABrowser() {
    const QString missing = missingTool();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing + QStringLiteral(": the page cannot be driven in a browser")));

    PhoneRun run({entry("apples", "Fruit"), entry("milk", "Dairy"),
                  entry("<img src=x onerror=alert(1)>", "Dairy"), entry("bread", "Bakery"),
                  entry("apples", "Fruit")});
    run.start();
    QVERIFY(run.window->checkOffCommands().phone().isOn());
    QTemporaryDir folder;
    const QString url = addressInCode(*run.phone->codeLabel(), folder.path());
    QVERIFY2(url.startsWith(QStringLiteral("http://127.0.0.1:")), qPrintable(url));

    Script script;
    QStringList arguments{QStringLiteral(TALLYVAN_BROWSER_SCRIPT), url, chromium, chromedriver};
    // Where a person looking at the page wants its pictures, light and dark.
    const QString shots = qEnvironmentVariable("TALLYVAN_PHONE_SHOTS");
    if (!shots.isEmpty())
        arguments.append(shots);
    script.start(arguments);
    const CheckOffModel& model = *run.checkOff->model();

    // Starting Chromium takes the longest.
    QCOMPARE(script.next(40000), QStringLiteral("checked 2"));
    QTRY_COMPARE(checkedInWindow(model), QStringList({"apples", "milk"}));
    QCOMPARE(run.checks().checkedRows(), QList<int>({0, 1}));
    QCOMPARE(run.checkOff->leftLabel()->text(), QStringLiteral("3 of 5 left"));
    script.go();

    const QString unsent = script.next(20000);
    QVERIFY2(unsent.startsWith(QStringLiteral("unsent 1 check not sent yet.")), qPrintable(unsent));
    QCOMPARE(run.checks().checkedRows(), QList<int>({0, 1}));
    script.go();

    QCOMPARE(script.next(20000), QStringLiteral("sent"));
    QTRY_COMPARE(checkedInWindow(model), QStringList({"apples", "bread", "milk"}));
    QCOMPARE(run.checks().checkedRows(), QList<int>({0, 1, 3}));

    // Unchecked on the desktop, as a click in the window does.
    const QModelIndex apples = checkedEntry(model, QStringLiteral("apples"));
    QVERIFY(apples.isValid());
    QVERIFY(run.checkOff->model()->setData(apples, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(run.checks().checkedRows(), QList<int>({1, 3}));
    script.go();
    QCOMPARE(script.next(20000), QStringLiteral("unchecked apples"));
    script.go();

    QCOMPARE(script.next(20000), QStringLiteral("hostile shown as text"));
    QCOMPARE(script.next(20000), QStringLiteral("done"));
    QVERIFY2(script.finished(20000), script.errors().constData());
    QCOMPARE(run.checks().checkedRows(), QList<int>({1, 3}));
}

QTEST_MAIN(TestPhoneBrowser)
#include "tst_phone_browser.moc"

// One program per state folder: a second start hands its files to the running one and ends, a
// lock left by a killed run is taken over, and other folders run side by side.
#include "app/handed_over_files.h"
#include "app/single_instance.h"
#include "core/list_files.h"
#include "fakes/main_window_harness.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace tallyvan;

namespace {

const QList<YourListEntry> oneEntry{
    {QStringLiteral("Milk"), QString(), QString(), QStringLiteral("Milk"), QString(),
     QStringLiteral("Dairy")},
};

// A portable copy of the real program in a folder of its own, which is then its state folder.
struct PortableCopy {
    QTemporaryDir dir;
    QString program = dir.filePath(QStringLiteral("tallyvan"));
    bool ready = QFile::copy(QStringLiteral(TALLYVAN_PROGRAM), program);

    QProcess* start(const QStringList& arguments) {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(dir.path());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(program, arguments);
        return process;
    }
};

bool answers(const QString& socketPath) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    return socket.waitForConnected(200);
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondStartHandsOverItsFilesAndEnds();
    void lockOfAKilledRunIsTakenOver();
    void holderThatDoesNotAnswerIsNotWaitedOnForever();
    void otherStateFoldersRunSideBySide();
    void handedOverFileWaitsForAnOpenQuestion();
};

void TestSingleInstance::secondStartHandsOverItsFilesAndEnds() {
    PortableCopy copy;
    QVERIFY(copy.ready);
    SingleInstance holder(copy.dir.path());
    QCOMPARE(holder.claim({}), SingleInstance::Claim::Ours);
    QSignalSpy handed(&holder, &SingleInstance::handedOver);

    // Named relative to where it was started, as a file manager or a terminal would.
    std::unique_ptr<QProcess> second(copy.start({QStringLiteral("list.yrl")}));
    QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, 20000);
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(handed.count(), 1);
    QCOMPARE(
        handed.first().first().toStringList(),
        QStringList{QFileInfo(copy.dir.filePath(QStringLiteral("list.yrl"))).absoluteFilePath()});
    // The second start left no state of its own behind.
    QVERIFY(!QFile::exists(copy.dir.filePath(QStringLiteral("Memory"))));
}

void TestSingleInstance::lockOfAKilledRunIsTakenOver() {
    PortableCopy copy;
    QVERIFY(copy.ready);
    const QString socketPath = SingleInstance(copy.dir.path()).socketPath();
    std::unique_ptr<QProcess> run(copy.start({}));
    QTRY_VERIFY_WITH_TIMEOUT(answers(socketPath), 20000);
    ::kill(pid_t(run->processId()), SIGKILL);
    QVERIFY(run->waitForFinished(5000));

    // Its lock and its socket file are still there; neither keeps the next start out.
    SingleInstance next(copy.dir.path());
    QVERIFY(QFile::exists(next.lockPath()));
    QCOMPARE(next.claim({}, 2000), SingleInstance::Claim::Ours);
    QVERIFY(answers(socketPath));
}

void TestSingleInstance::holderThatDoesNotAnswerIsNotWaitedOnForever() {
    QTemporaryDir folder;
    SingleInstance holder(folder.path());
    QCOMPARE(holder.claim({}), SingleInstance::Claim::Ours);
    // The holder's event loop does not run while the second one waits: it never answers, and
    // the second one neither takes the folder nor claims the files arrived.
    SingleInstance second(folder.path());
    QCOMPARE(second.claim({QStringLiteral("/tmp/a.yrl")}, 1000),
             SingleInstance::Claim::Unreachable);
}

void TestSingleInstance::otherStateFoldersRunSideBySide() {
    QTemporaryDir first;
    QTemporaryDir second;
    SingleInstance one(first.path());
    SingleInstance other(second.path());
    QCOMPARE(one.claim({}), SingleInstance::Claim::Ours);
    QCOMPARE(other.claim({}), SingleInstance::Claim::Ours);
    QVERIFY(one.socketPath() != other.socketPath());
}

void TestSingleInstance::handedOverFileWaitsForAnOpenQuestion() {
    MainWindowHarness h;
    QVERIFY(h.active);
    const QString path = h.dir.filePath(QStringLiteral("Picnic.yrl"));
    QVERIFY(writeYourListFile(path, oneEntry));

    HandedOverFiles files(h.window);
    files.setReady();
    QMessageBox question(QMessageBox::Question, QStringLiteral("Tallyvan"),
                         QStringLiteral("Save changes?"), QMessageBox::Yes | QMessageBox::No);
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &question);

    files.deliver({path});
    QCOMPARE(files.waiting(), QStringList{path});
    QVERIFY(h.yourList().entries().isEmpty());

    question.close();
    QTRY_COMPARE(h.yourList().entries(), oneEntry);
    QCOMPARE(h.state().yourListDocument.title(), QStringLiteral("Picnic"));
    QVERIFY(files.waiting().isEmpty());
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"

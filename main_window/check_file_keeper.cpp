#include "main_window/check_file_keeper.h"

#include "core/check_file.h"
#include "main_window/main_window_text.h"

#include <QDir>

namespace tallyvan {

namespace {
// Checks come one tap at a time in the shop; a burst of them is written once.
constexpr int kWriteDelayMs = 300;
} // namespace

CheckFileKeeper::CheckFileKeeper(MainContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_tiedPath(ctx.state.yourListDocument.file().path) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(kWriteDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &CheckFileKeeper::write);
    MainWindowState& state = m_ctx.state;
    connect(&state.yourList, &QAbstractItemModel::modelAboutToBeReset, this,
            &CheckFileKeeper::listReset);
    connect(&state.yourListDocument, &ListDocument::fileMarkChanged, this,
            &CheckFileKeeper::tieChanged);
    connect(&state.yourListChecks, &CheckMarks::changed, this, &CheckFileKeeper::checksChanged);
}

CheckFileKeeper::~CheckFileKeeper() {
    flush();
}

QString CheckFileKeeper::checksFolder() const {
    return QDir(m_ctx.state.dataDir).filePath(QStringLiteral("Checks"));
}

void CheckFileKeeper::flush() {
    if (m_delay.isActive()) {
        m_delay.stop();
        write();
    }
}

void CheckFileKeeper::listSavedTo(const QString& path) {
    m_savedTo = path;
}

void CheckFileKeeper::listReset() {
    // What was checked before the list is read again belongs to the file it was tied to.
    flush();
    m_suspended = true;
}

void CheckFileKeeper::tieChanged() {
    const QString path = m_ctx.state.yourListDocument.file().path;
    const bool saved = !path.isEmpty() && path == m_savedTo;
    const bool readAgain = m_suspended || path != m_tiedPath;
    m_savedTo.clear();
    m_suspended = false;
    m_tiedPath = path;
    if (path.isEmpty()) {
        // New, Clear: a list in no file. Its old file keeps its checks.
        m_delay.stop();
        return;
    }
    if (saved) {
        // Written there with its checks in memory: the file's keeping gets them.
        write();
        return;
    }
    // The same file marked anew (its list unchanged): the checks in memory are the latest.
    if (!readAgain)
        return;
    // Read from there (opened, read again, restored): the list takes the checks kept for it.
    const std::optional<CheckFile> kept = readCheckFile(checkFilePath(checksFolder(), path), path);
    m_ctx.state.yourListChecks.setCheckedIdentities(kept ? kept->checked : QList<EntryIdentity>());
    // Taking them back is no change to write.
    m_delay.stop();
}

void CheckFileKeeper::checksChanged() {
    if (m_suspended || m_tiedPath.isEmpty())
        return;
    m_delay.start();
}

void CheckFileKeeper::write() {
    if (m_tiedPath.isEmpty())
        return;
    const CheckFile checks{m_tiedPath, m_ctx.state.yourListChecks.checkedIdentities()};
    QString error;
    if (writeCheckFile(checkFilePath(checksFolder(), m_tiedPath), checks, &error) || m_failureTold)
        return;
    // It costs the checks of this list at the next start, not the list; told once a run, since
    // every further check would tell it again.
    m_failureTold = true;
    m_ctx.services.messages->inform(
        MainWindowText::tr("The checks of %1 could not be kept for the next start: %2")
            .arg(QDir::toNativeSeparators(m_tiedPath), error));
}

} // namespace tallyvan

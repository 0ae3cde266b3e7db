#include "list_file_watch.h"

#include "main_window_text.h"
#include "master_list_commands.h"
#include "your_list_commands.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace tallyvan {

namespace {
constexpr int kBusyRetryMs = 500;
constexpr int kStatusMs = 8000;
constexpr int kDamageStatusMs = 20000;

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

// A reload is not the user's doing: the selection it makes must not sound like one.
class MutedCues : public SoundCues {
public:
    explicit MutedCues(SoundCues*& cues) : m_cues(cues), m_saved(cues) { m_cues = this; }
    ~MutedCues() override { m_cues = m_saved; }
    MutedCues(const MutedCues&) = delete;
    MutedCues& operator=(const MutedCues&) = delete;
    void play(Cue) override {}

private:
    SoundCues*& m_cues;
    SoundCues* m_saved;
};
} // namespace

ListFileWatch::ListFileWatch(MainContext& ctx, MasterListCommands& masterList,
                             YourListCommands& yourList, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_masterList(masterList), m_yourList(yourList),
      m_notice(ctx.ui.statusBar, {std::begin(ctx.ui.panels), std::end(ctx.ui.panels)}) {
    connect(&m_masterList, &MasterListCommands::filed, this, &ListFileWatch::masterListFiled);
    connect(&m_yourList, &YourListCommands::filed, this, &ListFileWatch::yourListFiled);
    // A list cut loose from its file (New, Clear) is no longer that file's: not watched for it.
    for (ListDocument* document : {&ctx.state.masterListDocument, &ctx.state.yourListDocument})
        connect(document, &ListDocument::fileTieChanged, this, [this] { rewatch(); });
}

ListFileWatch::~ListFileWatch() {
    // The watcher outlives the window.
    if (FileWatcher* watcher = m_ctx.services.watcher) {
        watcher->changed = nullptr;
        watcher->watch({});
    }
}

void ListFileWatch::start() {
    // The Master List of the last run, read by the load step from the state folder.
    if (m_ctx.state.masterListDocument.isTied())
        m_masterAsFiled = m_ctx.state.masterList.items();
    FileWatcher* watcher = m_ctx.services.watcher;
    if (!watcher)
        return;
    watcher->changed = [this](const QString& path) { fileChanged(path); };
    rewatch();
}

void ListFileWatch::masterListFiled() {
    m_masterAsFiled = m_ctx.state.masterList.items();
    m_masterRefused.clear();
    rewatch();
}

void ListFileWatch::yourListFiled() {
    m_yourAsFiled = m_ctx.state.yourList.entries();
    m_yourRefused.clear();
    rewatch();
}

void ListFileWatch::rewatch() {
    if (FileWatcher* watcher = m_ctx.services.watcher)
        watcher->watch(
            {m_ctx.state.masterListDocument.file().path, m_ctx.state.yourListDocument.file().path});
}

void ListFileWatch::showReloaded(const QString& what, const QString& path) {
    m_notice.show(
        //: The status bar after a reload; %1 is "Master List" or "Your List", %2 the file's name.
        MainWindowText::tr("%1 reloaded: %2 changed on disk.").arg(what, fileName(path)),
        kStatusMs);
}

void ListFileWatch::fileChanged(const QString& path) {
    // Not under an open window of the program's (the Add-in Item window works on the Master
    // List): the file is looked at again once it has closed.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kBusyRetryMs, this, [this, path] { fileChanged(path); });
        return;
    }
    MainWindowState& state = m_ctx.state;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const bool master = absolute == state.masterListDocument.file().path;
    const bool your = absolute == state.yourListDocument.file().path;
    if (!master && !your)
        return;
    const FiledMark& mark =
        master ? state.masterListDocument.file() : state.yourListDocument.file();
    const FiledMark onDisk = markFile(absolute);
    // Gone (not replaced), or the bytes this program read or wrote itself.
    if (!onDisk.exists || onDisk.digest == mark.digest) {
        rewatch();
        return;
    }
    QByteArray& refused = master ? m_masterRefused : m_yourRefused;
    if (onDisk.digest == refused)
        return;

    const bool changedHere = master ? state.masterList.items() != m_masterAsFiled
                                    : state.yourList.entries() != m_yourAsFiled;
    const QString what =
        master ? MainWindowText::tr("Master List") : MainWindowText::tr("Your List");
    const QString title = (master ? state.masterListDocument : state.yourListDocument).title();
    if (changedHere) {
        // One sentence per list: other languages word them differently.
        const QString question =
            master ? MainWindowText::tr("Master List \"%1\" was changed in another program. "
                                        "Reload it and lose your changes here, or keep yours?")
                   : MainWindowText::tr("Your List \"%1\" was changed in another program. "
                                        "Reload it and lose your changes here, or keep yours?");
        MessageRequest request{question.arg(title), QStringLiteral("Tallyvan"),
                               MessageButtons::YesNo, MessageIcon::Question, MessageAnswer::No};
        request.yesText = MainWindowText::tr("&Reload");
        request.noText = MainWindowText::tr("&Keep mine");
        if (m_ctx.services.messages->show(request) != MessageAnswer::Yes) {
            // The mark stays on the version read here, so saving over the new one still asks.
            refused = onDisk.digest;
            return;
        }
    }
    bool reloaded = false;
    QString damage;
    {
        const MutedCues muted(m_ctx.services.sounds);
        reloaded = master ? m_masterList.reloadFrom(absolute, &damage)
                          : m_yourList.reloadFrom(absolute, &damage);
    }
    if (!damage.isEmpty() && !m_damageTold.contains(absolute)) {
        m_damageTold.insert(absolute);
        m_notice.show(damage, kDamageStatusMs);
    } else if (reloaded) {
        showReloaded(what, absolute);
    }
    rewatch();
}

} // namespace tallyvan

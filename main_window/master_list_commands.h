#pragma once

#include "context/main_context.h"
#include "core/sample_lists.h"

#include <QObject>

namespace tallyvan {

// New, Open, Save As, Clear, Delete item and Add new item for the Master List.
class MasterListCommands : public QObject {
    Q_OBJECT
public:
    explicit MasterListCommands(MainContext& ctx, QObject* parent = nullptr);

    void newList(); // newMasterListButton
    void open();    // openMasterListButton
    // Open without the file dialog: the file a double-click in the file manager hands over.
    void openPath(const QString& path);
    // Reads `path` again as Open would after its dialog, without the reminder: the file changed
    // on disk. False when it could not be read whole; the list then stays as it was. Damage is
    // not shown in a box: its text goes to `damage` for the caller to tell.
    bool reloadFrom(const QString& path, QString* damage = nullptr);
    // A shipped sample from `folder` as a new Master List: "Untitled", unsaved and in no file,
    // so the shipped file is never written; its categories and units join the Category and
    // Units Lists. Asks first about unsaved changes, as Open does.
    void openSample(const QString& folder, const SampleList& sample);
    // True when the list is now in a file: written, or nothing to write.
    [[nodiscard]] bool saveAs(); // saveMasterListButton
    // Writes the list back to the file it is tied to, without a dialog; Save As when it is tied
    // to none.
    [[nodiscard]] bool saveBack();
    void clear();      // clearMasterListButton
    void deleteItem(); // deleteMasterItemButton
    void addNewItem(); // addNewItemButton

    // Where the scratch copy "Police" lives.
    QString policePath() const;

signals:
    // A list file was read whole or written: what Open Recent offers.
    void fileTaken(const QString& path);
    // The list was just read from or written to the file its document is tied to.
    void filed();

private:
    enum class Reminder { NotAsked, No, Saved, NotSaved };
    // "Current Master List has changed. Save first?" when there are unsaved changes; runs Save
    // As on Yes.
    Reminder remindAndSave();
    // A damaged file is copied to the damaged folder and the user told in a box; for a reload
    // (`reloadDamage` given) the text goes there instead.
    bool openChoice(const FileChoice& choice, QString* reloadDamage);
    void emptyList();
    // Adds what `words` holds and `list` lacks; true when anything was added.
    static bool addMissing(SortedStringList& list, const QStringList& words);
    void focusList();
    // Save As once its dialog has chosen `target`.
    bool writeTo(const FileChoice& target);

    MainContext& m_ctx;
    // A units scratch copy that cannot be written is told once a run.
    bool m_unitsScratchFailureTold = false;
};

} // namespace tallyvan

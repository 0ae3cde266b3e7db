#pragma once

#include "context/main_context.h"
#include "core/list_files.h"

#include <QObject>

namespace tallyvan {

// Open, Save As, Clear, Delete entry and First/Up/Down/Last for Your List.
class YourListCommands : public QObject {
    Q_OBJECT
public:
    explicit YourListCommands(MainContext& ctx, QObject* parent = nullptr);

    void open(); // openYourListButton
    // Open without the file dialog: the file a double-click in the file manager hands over.
    void openPath(const QString& path);
    // Reads `path` again because the file changed on disk: the list shows the file exactly as
    // written, the same entry selected, with no step and no mark of a change; what it brought in
    // becomes what auto-complete fills in. False when it could not be read whole; the list then
    // stays as it was. Damage is not shown in a box: its text goes to `damage` for the caller.
    bool reloadFrom(const QString& path, QString* damage = nullptr);
    // True when the list is now in a file: written, or empty with nothing to write.
    [[nodiscard]] bool saveAs(); // saveYourListButton
    // Writes the list back to the file it is tied to, without a dialog; Save As when it is tied
    // to none. An empty list is not written, as with Save As.
    [[nodiscard]] bool saveBack();
    // False when the user asked to save first and that save did not happen: nothing changed.
    bool clear();       // clearYourListButton
    void deleteEntry(); // deleteYourEntryButton
    // Removes the entries in `rows` (ascending) as one step named `stepText`, and shows the
    // entry that comes under the selection, as Delete does.
    void removeEntries(const QList<int>& rows, const QString& stepText);
    void first(); // moveFirstButton
    void up();    // moveUpButton
    void down();  // moveDownButton
    void last();  // moveLastButton

    // The position panel's text for an empty Your List: two spaces stand between 0 and "of".

signals:
    // A list file was read whole or written: what Open Recent offers.
    void fileTaken(const QString& path);
    // The list was just read from or written to the file its document is tied to.
    void filed();
    // The list was written to `path`, and is about to be tied to it: what goes with the list
    // (its checks) goes into that file's keeping, rather than being read from it.
    void savedTo(const QString& path);

private:
    // Makes entry i the selected one and runs the selection handling once, also when i was
    // already selected (setting a list's selection by program always raises its Click).
    void selectEntry(int i);
    // A damaged file is copied to the damaged folder before it is loaded, and the user told.
    void openChoice(const FileChoice& choice);
    void applyOpened(const FileChoice& choice, YourListFileContents contents);
    // As the file is, with the same entry selected: no handling runs, nothing is marked changed.
    void applyReloaded(const FileChoice& choice, YourListFileContents contents);
    void focusList();
    // Save As once its dialog has chosen `target`.
    bool writeTo(const FileChoice& target);
    void emptyEditor();
    // After entries were removed: marks the list changed and selects row `p` (or the last).
    void showAfterRemoval(int p);

    MainContext& m_ctx;
};

} // namespace tallyvan

#pragma once

#include "main_context.h"

#include <QObject>

namespace tallyvan {

// New, Open, Save As, Clear, Delete item and Add new item for the Master List.
class MasterListCommands : public QObject {
    Q_OBJECT
public:
    explicit MasterListCommands(MainContext& ctx, QObject* parent = nullptr);

    void newList(); // SSCommand20
    void open();    // SSCommand4
    // Open without the file dialog: the file a double-click in the file manager hands over.
    void openPath(const QString& path);
    // True when the list is now in a file: written, or nothing to write.
    bool saveAs();     // SSCommand3
    void clear();      // SSCommand7
    void deleteItem(); // SSCommand2
    void addNewItem(); // SSCommand10

    // Where the scratch copy "Police" lives.
    QString policePath() const;

private:
    enum class Reminder { NotAsked, No, Saved, NotSaved };
    // "Current Master List has changed. Save first?" when there are unsaved changes; runs Save
    // As on Yes.
    Reminder remindAndSave();
    void openChoice(const FileChoice& choice);
    void emptyList();
    void focusList();

    MainContext& m_ctx;
};

} // namespace tallyvan

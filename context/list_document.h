#pragma once

#include "core/filed_mark.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

namespace tallyvan {

// One list the user works on (the Master List or Your List) as a document: its title, whether it
// has unsaved changes, the file it is tied to and the history of its steps. Everything that shows
// or follows these (the title labels, the status panel, the recovery copy, the file watcher, the
// menus, printing) reads them here and listens to the signals; nothing reads them back from a
// widget.
class ListDocument : public QObject {
    Q_OBJECT
public:
    enum class Kind { MasterList, YourList };

    // The flag's two values, as the lists' state and their questions have always counted them.
    static constexpr qint16 kSaved = -1;
    static constexpr qint16 kChanged = 0;

    explicit ListDocument(Kind kind, QObject* parent = nullptr);

    Kind kind() const { return m_kind; }

    const QString& title() const { return m_title; }
    void setTitle(const QString& title);

    // -1 (kSaved): no unsaved changes; 0 (kChanged): changed since it was last opened or saved.
    qint16 savedFlag() const { return m_saved; }
    void setSavedFlag(qint16 flag);
    bool isModified() const { return m_saved == kChanged; }
    void markChanged() { setSavedFlag(kChanged); }
    void markSaved() { setSavedFlag(kSaved); }

    // The file the list was last read from or written to, as it was then: Save writes back to it,
    // the watcher follows it, and a change made to it elsewhere is told from the program's own.
    // An empty path when the list is in no file ("Untitled", or cut loose by New or Clear).
    const FiledMark& file() const { return m_file; }
    bool isTied() const { return !m_file.path.isEmpty(); }
    void tieTo(const FiledMark& mark);
    void untie() { tieTo({}); }

    QUndoStack& history() { return m_history; }
    const QUndoStack& history() const { return m_history; }

signals:
    void titleChanged(const QString& title);
    void savedFlagChanged(qint16 flag);
    // The tie moved to another file, or to none.
    void fileTieChanged(const QString& path);
    // The tie or what was marked of its file changed (a save over the same file marks it anew).
    void fileMarkChanged();

private:
    Kind m_kind;
    QString m_title;
    qint16 m_saved = kSaved;
    FiledMark m_file;
    QUndoStack m_history;
};

} // namespace tallyvan

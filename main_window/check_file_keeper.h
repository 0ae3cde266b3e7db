#pragma once

#include "context/main_context.h"

#include <QObject>
#include <QTimer>

namespace tallyvan {

// Keeps Your List's checks in the check file of the list file its document is tied to: a list
// read from a file (opened, reloaded, restored) takes that file's checks, a list saved under a
// new name takes its checks along, and every change of the checks is written soon after. A list
// in no file ("Untitled") keeps its checks for the run only, and takes them into the file it is
// first saved to.
class CheckFileKeeper : public QObject {
    Q_OBJECT

public:
    explicit CheckFileKeeper(MainContext& ctx, QObject* parent = nullptr);

    // The list was saved to `path`: at the tie that follows, its checks go with it.
    void listSavedTo(const QString& path);
    ~CheckFileKeeper() override;

    // Writes a change still waiting for its moment (the program is closing).
    void flush();

    QString checksFolder() const;

private:
    void listReset();
    void tieChanged();
    void checksChanged();
    void write();

    MainContext& m_ctx;
    QString m_tiedPath;
    // The list is being read again and has not yet taken its file's checks: its empty checks
    // are no news for the file it was tied to.
    bool m_suspended = false;
    QString m_savedTo;
    bool m_failureTold = false;
    QTimer m_delay;
};

} // namespace tallyvan

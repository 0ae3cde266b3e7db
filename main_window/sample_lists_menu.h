#pragma once

#include "core/sample_lists.h"

#include <QObject>

class QMenu;

namespace tallyvan {

class MasterListCommands;

// File > Open > Sample lists: the lists shipped to start from, in the program's language (English
// when that language has none). Choosing one opens it as a new, unsaved Master List.
class SampleListsMenu : public QObject {
    Q_OBJECT
public:
    SampleListsMenu(QMenu* openMenu, MasterListCommands& commands, QObject* parent = nullptr);

    // `samplesRoot` holds a folder per language; the entries follow `language`'s.
    void setPlace(const QString& samplesRoot, const QString& language);

    QMenu* menu() const { return m_menu; }
    // The folder the entries come from; empty when there is none.
    const QString& folder() const { return m_folder; }
    const QList<SampleList>& samples() const { return m_samples; }

private:
    void rebuild();

    MasterListCommands& m_commands;
    QMenu* m_menu = nullptr;
    QString m_folder;
    QList<SampleList> m_samples;
};

} // namespace tallyvan

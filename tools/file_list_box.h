#pragma once

#include "platform/list_box.h"

#include <QStringListModel>

namespace tallyvan {

// The names of the ordinary files of one directory that match a wildcard pattern, listed once
// and sorted without regard to letter case, as a person looks for them. The pattern also matches
// without regard to case ("*.unt*" lists METRIC.UNT and old.unt.bak). No name is selected until
// the user picks one.
class FileListBox : public ListBox {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    void fill(const QString& directory, const QString& pattern);
    QStringList names() const { return m_names.stringList(); }
    // The name of the selected file, without folder; empty when none is selected.
    QString selectedName() const;

private:
    QStringListModel m_names;
};

} // namespace tallyvan

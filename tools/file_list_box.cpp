/*
 * Lists the files of one directory that match a pattern in a list box. The names live in a string
 * list model, so filling again replaces the whole list, and the selected row is read back as an
 * index into that same model.
 */
#include "tools/file_list_box.h"

#include <QCollator>
#include <QDir>

#include <algorithm>

namespace tallyvan {

FileListBox::FileListBox(QWidget* parent) : ListBox(parent) {
    setModel(&m_names);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileListBox::fill(const QString& directory, const QString& pattern) {
    QStringList names =
        QDir(directory).entryList({pattern}, QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers, so "list2" comes before "list10".
    collator.setNumericMode(true);
    std::stable_sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    m_names.setStringList(names);
}

QString FileListBox::selectedName() const {
    const int row = listIndex();
    if (row < 0 || row >= count())
        return {};
    return m_names.stringList().at(row);
}

} // namespace tallyvan

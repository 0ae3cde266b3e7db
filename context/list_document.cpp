/*
 * Each setter returns early when the new value equals the one held, so setting it again emits
 * nothing and listeners that write the same value back cause no endless round. The value is stored
 * before its signal goes out, so a slot reading the document already sees the new one.
 */
#include "list_document.h"

namespace tallyvan {

ListDocument::ListDocument(Kind kind, QObject* parent) : QObject(parent), m_kind(kind) {}

void ListDocument::setTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(m_title);
}

void ListDocument::setSavedFlag(qint16 flag) {
    if (flag == m_saved)
        return;
    m_saved = flag;
    emit savedFlagChanged(m_saved);
}

void ListDocument::tieTo(const FiledMark& mark) {
    if (mark == m_file)
        return;
    // Compared before m_file is overwritten, as the old path is gone afterwards. A new mark on the
    // same path emits fileMarkChanged alone.
    const bool moved = mark.path != m_file.path;
    m_file = mark;
    if (moved)
        emit fileTieChanged(m_file.path);
    emit fileMarkChanged();
}

} // namespace tallyvan

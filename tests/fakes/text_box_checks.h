#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace tallyvan {

// The first line of the box that wraps, runs wider than the box or ends outside what it shows;
// empty when every line is shown whole.
inline QString lineNotShownWhole(QPlainTextEdit* box) {
    const QRect viewport = box->viewport()->rect();
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() != 1)
            return block.text();
        const QTextLine line = block.layout()->lineAt(0);
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        if (line.naturalTextWidth() > line.width() || !viewport.contains(box->cursorRect(end)))
            return block.text();
    }
    return {};
}

} // namespace tallyvan

#pragma once

#include "core/your_list.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Your List in the forms other programs read: plain text and a Markdown checklist for notes,
// mails and chats, CSV for spreadsheets, and the text a phone reads from the QR codes.
namespace tallyvan {

// The text on one line: every line break (CR LF, CR, LF, and the Unicode line and paragraph
// separators) becomes one space, so a pasted entry never falls apart into two.
QString onOneLine(const QString& text);

// Each entry's display line on a line of its own, in list order, each line ending in "\n".
QString plainText(const YourList& list);

// Each entry as an open task, "- [ ] " and its display line, with the characters Markdown would
// take for markup escaped so a renderer shows the line as it reads. Grouped as phoneLines groups:
// in list order while every entry is "Uncategorized", otherwise under a "## Category" heading
// per group, the groups in `shopOrder` (alphabetically when it is empty).
QString markdownChecklist(const YourList& list, const QStringList& shopOrder = {});

// A spreadsheet's cell: a text beginning with = + - @, a tab or a carriage return gets a
// leading apostrophe, so no spreadsheet runs it as a formula.
QString spreadsheetCell(const QString& text);

// The header Item, Amount, Unit, Note, Category and one record per entry: UTF-8 with a byte-order
// mark (spreadsheets pick the encoding from it), records ending in CR LF, a field quoted when it
// holds a comma, a quote, a line break or leading or trailing spaces, inner quotes doubled.
// Line breaks inside a text are kept.
QByteArray csvText(const YourList& list);

// The lines a phone shows below the title, grouped as the printout groups them: each display
// line in list order while every entry is "Uncategorized"; otherwise each category on a line of
// its own, alphabetically or in `shopOrder` when it is set, with its entries under it indented by
// two spaces. Every line is on one line (see onOneLine).
QStringList phoneLines(const YourList& list, const QStringList& shopOrder);

// The texts of the QR codes, each at most `capacityBytes` bytes of UTF-8. When the title line
// and every line fit one code, that code is the title and the lines joined by "\n". Otherwise
// each code starts with the title followed by " (k/n)" and holds a whole number of lines; only a
// line too long for a code of its own is cut, between characters, and goes on in the next.
QStringList phoneCodeTexts(const QString& title, const QStringList& lines, qsizetype capacityBytes);

} // namespace tallyvan

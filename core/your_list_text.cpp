/*
 * Turns the list into text for use outside the program: plain lines, a Markdown checklist, CSV
 * bytes, and phone lines that can be packed into several texts of limited UTF-8 size. The
 * line-based forms flatten an entry's line breaks first, since one entry must stay one line; the
 * CSV form keeps them inside quoted fields. The checklist and the phone lines share one rule for
 * grouping: headings appear as soon as one entry has a category other than the default. The
 * functions share no state and leave the list unchanged.
 */
#include "core/your_list_text.h"

#include "core/category_groups.h"
#include "core/sorted_string_list.h"

#include <algorithm>
#include <iterator>

namespace tallyvan {

namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029) ||
           c == QChar(0x0085);
}

// Bytes of `c` in UTF-8, counting a surrogate pair's four bytes at its first half.
qsizetype utf8Bytes(QChar c) {
    // Sizes come from the code units alone, so measuring needs no encoded copy. An "a" counts 1,
    // "é" 2, "€" 3, and an emoji stored as a surrogate pair 4 + 0.
    const char16_t u = c.unicode();
    if (u < 0x80)
        return 1;
    if (u < 0x800)
        return 2;
    if (c.isHighSurrogate())
        return 4;
    if (c.isLowSurrogate())
        return 0;
    return 3;
}

qsizetype utf8Length(QStringView text) {
    qsizetype bytes = 0;
    for (QChar c : text)
        bytes += utf8Bytes(c);
    return bytes;
}

// The longest start of `text` within `budget` UTF-8 bytes that does not part a surrogate pair;
// at least one character, so a cut always moves on.
qsizetype prefixWithin(QStringView text, qsizetype budget) {
    // `text` must not be empty, because the fallback below reads its first character. With a
    // budget of 3, an "a" followed by an emoji stops after the "a": 1 + 4 bytes would be too many.
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype step = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const qsizetype cost = utf8Length(text.mid(i, step));
        if (bytes + cost > budget)
            break;
        bytes += cost;
        i += step;
    }
    // Here the first character alone exceeds the budget. It is taken anyway, since a cut of length
    // 0 would leave the caller's loop on the same text forever.
    if (i == 0)
        i = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return i;
}

void escapeMarkdownLine(const QString& line, QString& out) {
    // Inline markup anywhere in the line; block markers only where the item's text begins.
    static const QString inlineMarks = QStringLiteral("\\`*_[]<~");
    // Digits followed by "." or ")" would open a numbered list, so that mark gets the backslash:
    // "12. eggs" has digits = 2 and becomes "12\. eggs". Markdown takes ASCII digits alone for
    // this, hence the test against 0x80.
    qsizetype digits = 0;
    while (digits < line.size() && line.at(digits).isDigit() && line.at(digits).unicode() < 0x80)
        ++digits;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        const bool blockMark =
            (i == 0 && (c == u'#' || c == u'>' || c == u'-' || c == u'+' || c == u'=')) ||
            (i == digits && digits > 0 && (c == u'.' || c == u')'));
        if (blockMark || inlineMarks.contains(c))
            out += u'\\';
        out += c;
    }
}

bool needsQuotes(const QString& field) {
    if (field.isEmpty())
        return false;
    // Some CSV readers trim outer spaces of an unquoted field.
    if (field.front() == u' ' || field.back() == u' ')
        return true;
    return std::any_of(field.cbegin(), field.cend(),
                       [](QChar c) { return c == u',' || c == u'"' || c == u'\r' || c == u'\n'; });
}

void appendCsvField(const QString& text, QString& out) {
    // The guard against formulas comes before the quoting test, so the quotes enclose the added
    // apostrophe too: "=1,2" is written as "'=1,2" with the double quotes around it.
    const QString cell = spreadsheetCell(text);
    if (!needsQuotes(cell)) {
        out += cell;
        return;
    }
    out += u'"';
    for (QChar c : cell) {
        // A quote inside a quoted field is doubled, or it would end the field early.
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
}

int decimalDigits(qsizetype n) {
    return int(QString::number(n).size());
}

} // namespace

QString onOneLine(const QString& text) {
    // The usual text has no break and is returned as it is, sharing its data instead of being
    // rebuilt.
    if (std::none_of(text.cbegin(), text.cend(), isLineBreak))
        return text;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!isLineBreak(c)) {
            line += c;
            continue;
        }
        // CR LF is one break, so one space.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        line += u' ';
    }
    return line;
}

QString plainText(const YourList& list) {
    QString text;
    for (const YourListEntry& entry : list.entries()) {
        text += onOneLine(entry.displayLine);
        text += u'\n';
    }
    return text;
}

QString markdownChecklist(const YourList& list, const QStringList& shopOrder) {
    const QList<YourListEntry>& entries = list.entries();
    QString text;
    const auto appendTask = [&text](const YourListEntry& entry) {
        text += QLatin1StringView("- [ ] ");
        escapeMarkdownLine(onOneLine(entry.displayLine), text);
        text += u'\n';
    };
    // An empty category differs from the default word too, so a single such entry is enough to
    // switch to headings.
    const bool grouped = std::any_of(entries.cbegin(), entries.cend(), [](const YourListEntry& e) {
        return e.category != uncategorized();
    });
    if (!grouped) {
        for (const YourListEntry& entry : entries)
            appendTask(entry);
        return text;
    }
    // The groups of the printout and the phone text, each under a heading of its own.
    const CategoryGroups groups = groupByCategory(list);
    SortedStringList sorted;
    sorted.setItems(groups.distinct);
    for (const QString& category : inShopOrder(sorted.items(), shopOrder)) {
        // A blank line separates a group from the one before; the first heading gets none.
        if (!text.isEmpty())
            text += u'\n';
        text += QLatin1StringView("## ");
        escapeMarkdownLine(onOneLine(category), text);
        text += u'\n';
        for (int row : groups.rowsOf.value(category))
            appendTask(entries.at(row));
    }
    return text;
}

QString spreadsheetCell(const QString& text) {
    // A spreadsheet drops a leading tab or carriage return and takes what follows as a formula.
    static constexpr char16_t formulaStarts[] = {u'=', u'+', u'-', u'@', u'\t', u'\r'};
    // The apostrophe makes the cell text. This also applies to plain values with a sign: "-5"
    // becomes "'-5".
    if (!text.isEmpty() && std::find(std::begin(formulaStarts), std::end(formulaStarts),
                                     text.front().unicode()) != std::end(formulaStarts))
        return u'\'' + text;
    return text;
}

QByteArray csvText(const YourList& list) {
    QString text = QStringLiteral("Item,Amount,Unit,Note,Category\r\n");
    for (const YourListEntry& entry : list.entries()) {
        appendCsvField(entry.item, text);
        // The order here, after the item, must match the header line above.
        for (const QString* field : {&entry.amount, &entry.unit, &entry.note, &entry.category}) {
            text += u',';
            appendCsvField(*field, text);
        }
        text += QLatin1StringView("\r\n");
    }
    // The byte-order mark lets spreadsheet programs recognise the bytes as UTF-8 instead of
    // assuming a local code page.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QStringList phoneLines(const YourList& list, const QStringList& shopOrder) {
    const QList<YourListEntry>& entries = list.entries();
    QStringList lines;
    const bool grouped = std::any_of(entries.cbegin(), entries.cend(), [](const YourListEntry& e) {
        return e.category != uncategorized();
    });
    if (!grouped) {
        lines.reserve(entries.size());
        for (const YourListEntry& entry : entries)
            lines.append(onOneLine(entry.displayLine));
        return lines;
    }
    const CategoryGroups groups = groupByCategory(list);
    SortedStringList sorted;
    sorted.setItems(groups.distinct);
    lines.reserve(entries.size() + groups.distinct.size());
    const QString indent = QStringLiteral("  ");
    for (const QString& category : inShopOrder(sorted.items(), shopOrder)) {
        // The translation goes into the heading alone; the rows below are looked up by the stored
        // word, which is the key.
        lines.append(onOneLine(categoryShown(category)));
        for (int row : groups.rowsOf.value(category))
            lines.append(indent + onOneLine(entries.at(row).displayLine));
    }
    return lines;
}

// The title is flattened here, but `lines` are taken as they come, so the caller must pass them
// without line breaks.
QStringList phoneCodeTexts(const QString& title, const QStringList& lines,
                           qsizetype capacityBytes) {
    capacityBytes = std::max<qsizetype>(capacityBytes, 16);
    QString titleLine = onOneLine(title);
    qsizetype bytes = utf8Length(titleLine);
    // The extra byte is the line break before the line.
    for (const QString& line : lines)
        bytes += 1 + utf8Length(line);
    // With no lines the title stands alone, without a trailing break.
    if (bytes <= capacityBytes)
        return {lines.isEmpty() ? titleLine : titleLine + u'\n' + lines.join(u'\n')};

    // A title that would crowd the lines out keeps no more than half a code.
    if (utf8Length(titleLine) > capacityBytes / 2)
        titleLine.truncate(prefixWithin(titleLine, capacityBytes / 2));
    const qsizetype titleBytes = utf8Length(titleLine);

    // The numbers in the first lines take room of their own: pack for as many digits as the
    // count needs, and pack again when the count grows by a digit.
    QList<QStringList> parts;
    qsizetype guess = 2;
    for (;;) {
        // " (k/n)" with k and n as wide as n.
        const qsizetype budget = capacityBytes - titleBytes - 4 - 2 * decimalDigits(guess);
        parts = {QStringList()};
        qsizetype used = 0;
        for (const QString& line : lines) {
            QStringView rest(line);
            for (;;) {
                const qsizetype cost = 1 + utf8Length(rest);
                if (used + cost <= budget) {
                    parts.last().append(rest.toString());
                    used += cost;
                    break;
                }
                // The part already holds something, so the same text is tried again in an empty
                // one before it is cut.
                if (used > 0) {
                    parts.append(QStringList());
                    used = 0;
                    continue;
                }
                // Too long for a code of its own.
                const qsizetype cut = prefixWithin(rest, budget - 1);
                parts.last().append(rest.first(cut).toString());
                parts.append(QStringList());
                // The remainder starts the fresh part and may share it with the lines that follow;
                // `used` is still 0 here.
                rest = rest.sliced(cut);
                if (rest.isEmpty())
                    break;
            }
        }
        // A cut that consumed the last line whole leaves an empty part behind, which would become
        // a text without lines.
        if (parts.last().isEmpty() && parts.size() > 1)
            parts.removeLast();
        // Fewer digits than guessed merely leave some room unused. More digits shrink the budget,
        // so the packing starts over; the guess gains a digit with each new round.
        if (decimalDigits(parts.size()) <= decimalDigits(guess))
            break;
        guess = parts.size();
    }

    QStringList texts;
    texts.reserve(parts.size());
    const qsizetype n = parts.size();
    for (qsizetype k = 0; k < n; ++k) {
        // The numbers are filled in before the title is joined on, so a "%1" in the title stays as
        // typed.
        QString text = titleLine + QStringLiteral(" (%1/%2)").arg(k + 1).arg(n);
        for (const QString& line : parts.at(k)) {
            text += u'\n';
            text += line;
        }
        texts.append(text);
    }
    return texts;
}

} // namespace tallyvan

/*
 * Pins down the texts made from a YourList: plain lines, a Markdown checklist, CSV bytes, and
 * title-and-lines texts cut to a byte capacity. The expected results are mostly literals, so a
 * change in spacing, escaping or order shows up as a failed comparison. The awkward entries from
 * one helper feed both the plain text and the CSV tests. The CSV also makes a round trip through a
 * python3 process, which hands its rows back as JSON. The test class has no fields and each test
 * builds its own input, so the tests do not depend on the order they run in.
 */
#include "core/your_list.h"
#include "core/your_list_text.h"
#include "fakes/list_entries.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvan;

namespace {

// Texts a list file can hold and a careless writer breaks: separators, quotes, line breaks,
// spaces at either end, formula starts and scripts other than Latin.
QList<YourListEntry> trickyEntries() {
    // The arguments are amount, unit, item, note and, optionally, category. The position of each
    // entry matters: the plain text test expects this order, and the CSV test picks out the bread
    // and =SUM entries by row number. Add new entries at the end, and extend the expected plain
    // text with them.
    return {
        entryOf("2", "kg", "apples, green", "ripe"),
        entryOf("", "", "12\" pizza", "the \"big\" one"),
        entryOf("1", "", "bread\nwholemeal", "sliced\r\nthin"),
        entryOf("  3", "", " leading spaces", "trailing  "),
        entryOf("-1", "", "=SUM(A1:A2)", "@home", "+cat"),
        entryOf("", "", "Молоко", "свежее", "Напитки"),
        entryOf("1", "個", "豆腐", "絹ごし", "食品"),
        entryOf("", "", "crème brûlée", "", "Desserts"),
        entryOf("", "", "😀 emoji", ""),
    };
}

// Rows as python3's csv module reads the file: a reader that is not the writer.
QList<QStringList> readWithPython(const QByteArray& bytes, QString* error) {
    // The folder is deleted when this object goes out of scope, so it has to outlive the python
    // process that reads the file in it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        *error = QStringLiteral("cannot write ") + path;
        return {};
    }
    // Closing flushes Qt's write buffer. Without it python could open the file before all the
    // bytes are there.
    file.close();
    // A machine without python3 fails the CSV test with this message; the test is not skipped.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        *error = QStringLiteral("python3 is not installed");
        return {};
    }
    QProcess process;
    // newline='' keeps a CR LF inside a quoted cell as it is, and utf-8-sig drops the byte order
    // mark that would otherwise stick to the first header cell. strict=True turns bad quoting into
    // an exception, and so into a non-zero exit code. json.dumps escapes non-ASCII characters by
    // default, so the output does not depend on the console's encoding. With -c, the path arrives
    // as sys.argv[1].
    process.start(python,
                  {QStringLiteral("-c"),
                   QStringLiteral("import csv, json, sys\n"
                                  "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                  "    rows = list(csv.reader(f, strict=True))\n"
                                  "sys.stdout.write(json.dumps(rows))\n"),
                   path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

// Capacities are in bytes, not in QString's UTF-16 units: "ж" is one unit but 2 bytes, "豆" one
// unit but 3 bytes, and "😀" two units but 4 bytes.
qsizetype utf8Size(const QString& text) {
    return text.toUtf8().size();
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is no test itself: it fills the
// table for the slot of the same name, which then runs once per row and reads its columns with
// QFETCH. The column names and types must match on both sides.
class TestYourListText : public QObject {
    Q_OBJECT

private slots:
    void onOneLine_data();
    void onOneLine();
    void plainTextKeepsListOrderOnOneLineEach();
    void markdownChecklist_data();
    void markdownChecklist();
    void markdownChecklistGroupsInShopOrder();
    void spreadsheetCell_data();
    void spreadsheetCell();
    void csvReadsBackThroughAnotherReader();
    void csvBytes();
    void phoneLines_data();
    void phoneLines();
    void oneCodeWhenEverythingFits();
    void splitCodes_data();
    void splitCodes();
    void countGrowingByADigitRepacks();
    void lineTooLongForACodeIsCutBetweenCharacters();
};

void TestYourListText::onOneLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no break") << "2 - kg - apples"
                              << "2 - kg - apples";
    QTest::newRow("LF") << "bread\nwholemeal"
                        << "bread wholemeal";
    QTest::newRow("CR LF is one break") << "bread\r\nwholemeal"
                                        << "bread wholemeal";
    QTest::newRow("CR") << "bread\rwholemeal"
                        << "bread wholemeal";
    // Only CR followed by LF counts as a pair. In the reverse order each character is a break of
    // its own, hence two spaces.
    QTest::newRow("LF CR is two") << "a\n\rb"
                                  << "a  b";
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << "a b";
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << "a b";
    // A break at either end becomes a space like any other; nothing is trimmed.
    QTest::newRow("at the ends") << "\nmilk\n"
                                 << " milk ";
    QTest::newRow("spaces kept") << "  milk  "
                                 << "  milk  ";
}

void TestYourListText::onOneLine() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The namespace must be spelled out here: inside the class, the plain name finds the test slot
    // of the same name, which hides the function under test. The same goes for markdownChecklist,
    // spreadsheetCell and phoneLines.
    QCOMPARE(tallyvan::onOneLine(text), expected);
}

void TestYourListText::plainTextKeepsListOrderOnOneLineEach() {
    YourList list;
    list.appendMany(trickyEntries());
    // An empty amount, unit or note goes together with its separator or brackets, so the emoji
    // entry is just its item. Spaces in the fields stay, which is why "  3" and " leading spaces"
    // give two spaces after the hyphen. Categories do not appear.
    const QString expected = QStringLiteral("2 - kg - apples, green  (ripe)\n"
                                            "12\" pizza  (the \"big\" one)\n"
                                            "1 - bread wholemeal  (sliced thin)\n"
                                            "  3 -  leading spaces  (trailing  )\n"
                                            "-1 - =SUM(A1:A2)  (@home)\n"
                                            "Молоко  (свежее)\n"
                                            "1 - 個 - 豆腐  (絹ごし)\n"
                                            "crème brûlée\n"
                                            "😀 emoji\n");
    QCOMPARE(plainText(list), expected);
    QCOMPARE(plainText(YourList()), QString());
}

void TestYourListText::markdownChecklist_data() {
    QTest::addColumn<QString>("displayLine");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "2 - kg - apples"
                           << "- [ ] 2 - kg - apples";
    QTest::newRow("line break") << "bread\r\nwholemeal"
                                << "- [ ] bread wholemeal";
    QTest::newRow("emphasis marks") << "*big* _red_ apples"
                                    << "- [ ] \\*big\\* \\_red\\_ apples";
    QTest::newRow("link and code") << "[x](y) `z`"
                                   << "- [ ] \\[x\\](y) \\`z\\`";
    // "<" is escaped wherever it stands, but ">" only at the start of a line, where Markdown would
    // read it as a quote; compare the "quote at the start" row.
    QTest::newRow("html and backslash") << "<b> a\\b"
                                        << "- [ ] \\<b> a\\\\b";
    QTest::newRow("heading at the start") << "#1 nails"
                                          << "- [ ] \\#1 nails";
    QTest::newRow("hash inside") << "size #1"
                                 << "- [ ] size #1";
    // Only the first hyphen can start a bullet, so the second one stays bare.
    QTest::newRow("bullet at the start") << "- - apples"
                                         << "- [ ] \\- - apples";
    QTest::newRow("hyphen inside") << "2 - kg"
                                   << "- [ ] 2 - kg";
    QTest::newRow("ordered at the start") << "1. apples"
                                          << "- [ ] 1\\. apples";
    // The dot after leading digits is escaped even when no space follows. Markdown shows "\." as a
    // plain dot, so the amount still reads 1.5.
    QTest::newRow("decimal amount") << "1.5 - kg"
                                    << "- [ ] 1\\.5 - kg";
    QTest::newRow("quote at the start") << "> x"
                                        << "- [ ] \\> x";
    QTest::newRow("strikethrough") << "~~old~~"
                                   << "- [ ] \\~\\~old\\~\\~";
    QTest::newRow("non-Latin") << "Молоко  (свежее)"
                               << "- [ ] Молоко  (свежее)";
}

void TestYourListText::markdownChecklist() {
    QFETCH(QString, displayLine);
    QFETCH(QString, expected);
    YourList list;
    YourListEntry e = entryOf("", "", QStringLiteral("x"), "");
    // Replacing displayLine while the item stays "x" shows that the checklist is built from
    // displayLine: "x" must not turn up in the output. The second entry checks that the next line
    // starts afresh after an escaped one.
    e.displayLine = displayLine;
    list.append(e);
    list.append(entryOf("2", "kg", QStringLiteral("apples"), ""));
    QCOMPARE(tallyvan::markdownChecklist(list), expected + "\n- [ ] 2 - kg - apples\n");
}

void TestYourListText::markdownChecklistGroupsInShopOrder() {
    YourList list;
    YourListEntry apples = entryOf("3", "", QStringLiteral("apples"), "");
    apples.category = QStringLiteral("Fruit");
    YourListEntry milk = entryOf("", "", QStringLiteral("milk"), "");
    milk.category = QStringLiteral("Dairy");
    YourListEntry pears = entryOf("", "", QStringLiteral("pears"), "");
    pears.category = QStringLiteral("Fruit");
    YourListEntry nails = entryOf("", "", QStringLiteral("nails"), "");
    nails.category = QStringLiteral("#1 *DIY*");
    list.appendMany({apples, milk, pears, nails});
    // With no shop order the headings are alphabetical, and "#" sorts before the letters. Apples
    // and pears share one heading in list order although milk stands between them in the list. A
    // blank line parts the groups, with none after the last.
    QCOMPARE(tallyvan::markdownChecklist(list, {}),
             QStringLiteral("## \\#1 \\*DIY\\*\n- [ ] nails\n\n## Dairy\n- [ ] milk\n\n"
                            "## Fruit\n- [ ] 3 - apples\n- [ ] pears\n"));
    // The category named in the order moves to the front, and the two it leaves out follow
    // alphabetically.
    QCOMPARE(tallyvan::markdownChecklist(list, {QStringLiteral("Fruit")}),
             QStringLiteral("## Fruit\n- [ ] 3 - apples\n- [ ] pears\n\n## \\#1 \\*DIY\\*\n"
                            "- [ ] nails\n\n## Dairy\n- [ ] milk\n"));
}

void TestYourListText::spreadsheetCell_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("formula") << "=1+2"
                             << "'=1+2";
    QTest::newRow("plus") << "+49 123"
                          << "'+49 123";
    // A negative number gets the apostrophe too: the first character decides, not whether the rest
    // is a formula.
    QTest::newRow("minus") << "-1"
                           << "'-1";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1)";
    // A spreadsheet drops a leading tab or carriage return and reads what follows as a formula.
    QTest::newRow("tab") << "\t=1+2"
                         << "'\t=1+2";
    QTest::newRow("carriage return") << "\r@SUM(A1)"
                                     << "'\r@SUM(A1)";
    QTest::newRow("tab alone") << "\t"
                               << "'\t";
    QTest::newRow("line feed first") << "\nx"
                                     << "\nx";
    QTest::newRow("inside only") << "a=b-c+d@e"
                                 << "a=b-c+d@e";
    // The first character is the space, so the "=" behind it does not count.
    QTest::newRow("space first") << " =1"
                                 << " =1";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("plain") << "apples"
                           << "apples";
}

void TestYourListText::spreadsheetCell() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(tallyvan::spreadsheetCell(text), expected);
}

void TestYourListText::csvReadsBackThroughAnotherReader() {
    YourList list;
    list.appendMany(trickyEntries());
    QString error;
    const QList<QStringList> rows = readWithPython(csvText(list), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // One row more than the entries, for the header. A line break inside a cell that was not
    // quoted would split its row and raise this number.
    QCOMPARE(rows.size(), list.count() + 1);
    QCOMPARE(rows.first(), (QStringList{"Item", "Amount", "Unit", "Note", "Category"}));
    for (int i = 0; i < list.count(); ++i) {
        const YourListEntry& e = list.at(i);
        // Every text comes back whole, line breaks and spaces included; a formula start comes
        // back behind its apostrophe.
        const QStringList expected = {
            tallyvan::spreadsheetCell(e.item), tallyvan::spreadsheetCell(e.amount),
            tallyvan::spreadsheetCell(e.unit), tallyvan::spreadsheetCell(e.note),
            tallyvan::spreadsheetCell(e.category)};
        QCOMPARE(rows.at(i + 1), expected);
    }
    // The loop takes its expected cells from spreadsheetCell, so a mistake there would pass
    // unseen; these literals catch it. Row 0 is the header, so row 5 is the fifth entry and row 3
    // the third.
    QCOMPARE(rows.at(5), (QStringList{"'=SUM(A1:A2)", "'-1", "", "'@home", "'+cat"}));
    QCOMPARE(rows.at(3).at(0), QStringLiteral("bread\nwholemeal"));
    QCOMPARE(rows.at(3).at(3), QStringLiteral("sliced\r\nthin"));
}

void TestYourListText::csvBytes() {
    YourList list;
    list.appendMany({entryOf("2", "kg", "apples", ""), entryOf("", "", "say \"hi\", ok", " x")});
    // Cells are quoted when they hold a comma or a quote or start with a space, and inner quotes
    // are doubled. Empty cells stay bare. An entry made without a category is written as
    // "Uncategorized".
    const QByteArray expected = "\xEF\xBB\xBF"
                                "Item,Amount,Unit,Note,Category\r\n"
                                "apples,2,kg,,Uncategorized\r\n"
                                "\"say \"\"hi\"\", ok\",,,\" x\",Uncategorized\r\n";
    QCOMPARE(csvText(list), expected);
    // An empty list still gives the byte order mark and the header row. The "\xBF" escape ends
    // where it should because "I" is not a hex digit.
    QCOMPARE(csvText(YourList()), QByteArray("\xEF\xBB\xBFItem,Amount,Unit,Note,Category\r\n"));
}

void TestYourListText::phoneLines_data() {
    QTest::addColumn<QList<YourListEntry>>("entries");
    QTest::addColumn<QStringList>("shopOrder");
    QTest::addColumn<QStringList>("expected");
    const QList<YourListEntry> plain = {entryOf("2", "kg", "apples", ""),
                                        entryOf("", "", "bread\nrye", "")};
    // When no entry has a category of its own there are no headings and no indent.
    QTest::newRow("all uncategorized: list order")
        << plain << QStringList() << QStringList{"2 - kg - apples", "bread rye"};
    QTest::newRow("all uncategorized: an order changes nothing")
        << plain << QStringList{"Fruit"} << QStringList{"2 - kg - apples", "bread rye"};
    // "fruit" is in lower case on purpose: sorted by character code it would come after
    // "Uncategorized", but with case set aside it comes before. "Frozen\nfood" checks that a
    // heading is put on one line and stays a group apart from "Frozen".
    const QList<YourListEntry> grouped = {
        entryOf("", "", "pears", "", "fruit"),  entryOf("", "", "milk", "", "Dairy"),
        entryOf("", "", "peas", "", "Frozen"),  entryOf("", "", "tape", ""),
        entryOf("", "", "apples", "", "fruit"), entryOf("", "", "ice", "", "Frozen\nfood")};
    QTest::newRow("grouped: alphabetical, letter case aside")
        << grouped << QStringList()
        << QStringList{"Dairy", "  milk",  "Frozen",   "  peas",        "Frozen food", "  ice",
                       "fruit", "  pears", "  apples", "Uncategorized", "  tape"};
    // "Gone" matches no entry, so it must not leave an empty heading behind.
    QTest::newRow("grouped: shop order, the rest alphabetical, unknown names passed over")
        << grouped << QStringList{"Frozen", "Gone", "fruit"}
        << QStringList{"Frozen", "  peas",      "fruit", "  pears",       "  apples", "Dairy",
                       "  milk", "Frozen food", "  ice", "Uncategorized", "  tape"};
}

void TestYourListText::phoneLines() {
    QFETCH(QList<YourListEntry>, entries);
    QFETCH(QStringList, shopOrder);
    QFETCH(QStringList, expected);
    YourList list;
    list.appendMany(entries);
    QCOMPARE(tallyvan::phoneLines(list, shopOrder), expected);
}

void TestYourListText::oneCodeWhenEverythingFits() {
    const QStringList lines = {"2 - kg - apples", "Молоко"};
    const QString whole = QStringLiteral("Food\n2 - kg - apples\nМолоко");
    // The whole text is 4 + 1 + 15 + 1 + 12 = 33 bytes, though only 27 UTF-16 units. A capacity of
    // exactly 33 must still give one unnumbered code, and the last check shows that 32 does not.
    QCOMPARE(phoneCodeTexts("Food", lines, utf8Size(whole)), QStringList{whole});
    // Without lines the title stands alone, with no line break after it.
    QCOMPARE(phoneCodeTexts("Food", {}, 100), QStringList{"Food"});
    QCOMPARE(phoneCodeTexts("Fo\nod", {"x"}, 100), QStringList{"Fo od\nx"});
    QVERIFY(phoneCodeTexts("Food", lines, utf8Size(whole) - 1).size() > 1);
}

void TestYourListText::splitCodes_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("capacity");
    QStringList ascii;
    // arg() fills both %1 marks with the same number. The lines are 22 or 24 bytes, so at most
    // four fit in 120 bytes under the title, and forty lines need at least ten codes: the total in
    // the title has two digits.
    for (int i = 0; i < 40; ++i)
        ascii.append(QStringLiteral("%1 - kg - item number %1").arg(i));
    QTest::newRow("ascii") << ascii << 120;
    QStringList scripts;
    // Mixes characters of one to four bytes. The number at the end makes each line different, so a
    // lost or swapped line is noticed. Each line fits a code whole; cutting has its own test
    // below.
    for (int i = 0; i < 30; ++i)
        scripts.append(QStringList{"Молоко", "豆腐 絹ごし", "crème brûlée", "😀"}.at(i % 4) +
                       QString::number(i));
    QTest::newRow("scripts") << scripts << 64;
}

// Every code within the capacity, each a whole number of lines under the numbered title, and the
// lines of all codes together are the text's lines.
void TestYourListText::splitCodes() {
    QFETCH(QStringList, lines);
    QFETCH(int, capacity);
    const QStringList codes = phoneCodeTexts("Food", lines, capacity);
    QVERIFY(codes.size() > 1);
    QStringList joined;
    for (int k = 0; k < codes.size(); ++k) {
        QVERIFY2(utf8Size(codes.at(k)) <= capacity, qPrintable(codes.at(k)));
        QStringList parts = codes.at(k).split(u'\n');
        // Taking the title off leaves just the list lines in parts. The total must be the final
        // number of codes, even in the first title.
        QCOMPARE(parts.takeFirst(), QStringLiteral("Food (%1/%2)").arg(k + 1).arg(codes.size()));
        // A code with a title and nothing under it would waste a scan.
        QVERIFY(!parts.isEmpty());
        joined += parts;
    }
    QCOMPARE(joined, lines);
}

void TestYourListText::countGrowingByADigitRepacks() {
    QStringList lines;
    // Padding to two digits keeps each line at 7 bytes, which the sums below rely on.
    for (int i = 0; i < 30; ++i)
        lines.append(QStringLiteral("line %1").arg(i, 2, 10, QLatin1Char('0')));
    // "T (1/9)" plus two lines is 23 bytes; with ten codes or more the header needs two bytes
    // more and only one line fits.
    const QStringList codes = phoneCodeTexts("T", lines, 23);
    // Two lines a code would make fifteen codes, but "T (1/15)" is 8 bytes, and 8 + 8 + 8 = 24 is
    // over the capacity. So the packing has to settle at one line in each of thirty codes, with
    // titles that name thirty.
    QCOMPARE(codes.size(), 30);
    QCOMPARE(codes.first(), QStringLiteral("T (1/30)\nline 00"));
    QCOMPARE(codes.last(), QStringLiteral("T (30/30)\nline 29"));
    for (const QString& code : codes)
        QVERIFY(utf8Size(code) <= 23);
}

void TestYourListText::lineTooLongForACodeIsCutBetweenCharacters() {
    // 80 + 12 + 3 = 95 bytes. The shortest title, "T (1/9)", and its line break leave 32 of the 40
    // bytes, so the line needs at least three pieces.
    const QString longLine = QString(40, QChar(u'ж')) + QStringLiteral("😀😀😀") + "end";
    const QStringList codes = phoneCodeTexts("T", {"short", longLine, "after"}, 40);
    QString rest;
    QStringList joined;
    for (const QString& code : codes) {
        QVERIFY(utf8Size(code) <= 40);
        // No surrogate pair is parted: the code's text is valid UTF-8 in and out.
        QCOMPARE(QString::fromUtf8(code.toUtf8()), code);
        QStringList parts = code.split(u'\n');
        parts.removeFirst();
        joined += parts;
    }
    QCOMPARE(joined.first(), QStringLiteral("short"));
    QCOMPARE(joined.last(), QStringLiteral("after"));
    // The pieces between the two short lines must join to the exact text: a cut adds no hyphen or
    // space and drops nothing. The checks above it show that the short neighbours stay lines of
    // their own.
    QCOMPARE(joined.mid(1, joined.size() - 2).join(QString()), longLine);
}

// The guiless main starts a QCoreApplication, which is enough for text and a child process, so the
// test needs no display.
QTEST_GUILESS_MAIN(TestYourListText)
#include "tst_core_your_list_text.moc"

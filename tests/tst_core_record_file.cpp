/*
 * Checks quoted, comma-separated record files from both ends: the bytes a writer produces, the
 * fields a reader gets back from clean, classic and damaged bytes, and what a save leaves on disk
 * when it works or fails. Data mostly travels one of two ways: hand-written bytes straight into a
 * reader, or values through a writer and then, in memory or through a temporary folder, back into
 * a reader. Some tests change state of the whole process, such as the default locale, the umask or
 * the file size limit. They put it back before their next check, because a failing check returns
 * from the test at once.
 */
#include "core/file_replace.h"
#include "core/list_files.h"
#include "core/record_file.h"
#include "core/text_encoding.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tallyvan;

namespace {

// Records for a data table: each record a QVariantList of QString, bool or double.
std::vector<FieldValue> toFields(const QVariantList& record) {
    // Turns one table row into writer fields by the type each QVariant holds. An invalid QVariant
    // falls to the default case and becomes an empty text, not an empty field.
    std::vector<FieldValue> fields;
    for (const QVariant& v : record) {
        switch (v.typeId()) {
        case QMetaType::Bool:
            fields.emplace_back(v.toBool());
            break;
        // Int shares the Double case, so a row may say 12 as well as 12.0 and still give a number
        // field.
        case QMetaType::Double:
        case QMetaType::Int:
            fields.emplace_back(v.toDouble());
            break;
        default:
            fields.emplace_back(v.toString());
        }
    }
    return fields;
}

// The rows of a writer table. A braced QVariantList{} holding a single list would be that list
// itself to clang, not a list of one record.
QVariantList recordList(std::initializer_list<QVariant> records) {
    // The parentheses take the initializer list element by element. Two texts() lists passed in
    // give a list of size 2 whose elements are themselves lists, which is the shape toFields() is
    // later fed from.
    return QVariantList(records);
}

// Builds one record from UTF-16 literals, so that characters such as U+0081 arrive exactly as
// written in the table. Each text is read up to its terminating zero, so a text holding a NUL
// cannot be made this way.
QVariantList texts(std::initializer_list<const char16_t*> list) {
    QVariantList record;
    for (const char16_t* t : list)
        record.append(QString::fromUtf16(t));
    return record;
}

// How a read is shown in the reader table: "t:" text, "s:" any-kind text, "b:" Boolean, "n:"
// number, "e:" empty any-kind value, "END" for a read past the end.
QString describeAny(const std::optional<QVariant>& value) {
    // No value at all means the read ran past the end. A present but invalid QVariant is an empty
    // field, which is shown as "e:" further down, so the two cases stay apart in the expected
    // lists.
    if (!value)
        return QStringLiteral("END");
    switch (value->typeId()) {
    case QMetaType::UnknownType:
        return QStringLiteral("e:");
    case QMetaType::Bool:
        return value->toBool() ? QStringLiteral("b:true") : QStringLiteral("b:false");
    case QMetaType::Double:
        // QString::number() keeps six significant digits here: 1e5 shows as "n:100000", while 1e6
        // would show as "n:1e+06". Expected strings have to be written in that form.
        return QStringLiteral("n:") + QString::number(value->toDouble());
    default:
        return QStringLiteral("s:") + value->toString();
    }
}

// Opening for writing only cuts an existing file to nothing first. The file is closed when f goes
// out of scope, so the bytes can be read by another handle once this returns.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty array as an empty file, so only a comparison
// with bytes that are not empty also shows that the file exists.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collects fields until the end. The extra test of the result is needed because atEnd() can be
// false while no field is left: after "a", a line end and two blanks, the blanks are still
// characters, but the next read gives nothing.
QStringList readAllTexts(RecordReader& reader) {
    QStringList fields;
    while (!reader.atEnd()) {
        std::optional<QString> text = reader.readText();
        if (!text)
            break;
        fields.append(*text);
    }
    return fields;
}

// How a save went for a user who may change `file` but not create files in its folder.
enum class LockedSave { Saved, FailedWithMessage, FailedSilently, NotLocked };

// Runs `save` as a user for whom `folder` refuses new files while `file` may be written, or not,
// as `fileWritable` says. Permissions do not stop root, so as root the save runs in a child
// process that has become the unprivileged user "nobody".
LockedSave saveInLockedFolder(const QString& folder, const QString& file, bool fileWritable,
                              const std::function<bool(QString*)>& save) {
    // Does the work under whatever identity the process has when it is called: directly for an
    // ordinary user, in the child process for root. It has to run after the permissions are set,
    // since the probe tests exactly those.
    const auto attempt = [&]() -> LockedSave {
        // The folder must really refuse a new file, or the test would prove nothing.
        if (!QFileInfo::exists(file))
            return LockedSave::NotLocked;
        // A probe that can be created is removed at once and reported as NotLocked, which the
        // calling test turns into a failure with its own message.
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return LockedSave::NotLocked;
        }
        // Starts empty, so that text in it after a failed save can only have been put there by
        // that save.
        QString error;
        if (save(&error))
            return LockedSave::Saved;
        return error.isEmpty() ? LockedSave::FailedSilently : LockedSave::FailedWithMessage;
    };
    const QByteArray folderPath = QFile::encodeName(folder);
    const QByteArray filePath = QFile::encodeName(file);
    // An ordinary user is bound by modes, so changing them is enough. 0555 still allows listing
    // and entering the folder but not adding, renaming or removing entries, and the file's own
    // mode decides on its own whether it can be written in place.
    if (geteuid() != 0) {
        chmod(filePath.constData(), fileWritable ? 0644 : 0444);
        chmod(folderPath.constData(), 0555);
        const LockedSave result = attempt();
        // Write permission has to come back before the caller's QTemporaryDir is destroyed, or the
        // file inside could not be deleted.
        chmod(folderPath.constData(), 0755);
        return result;
    }
    // Serves as user id and group id alike. chown(), setgid() and setuid() take plain numbers, so
    // no account lookup is needed.
    const uid_t nobody = 65534;
    // Root keeps the folder (and the file, when it must stay closed); "nobody" may pass through
    // the temporary folder holding it and owns the file when it may write it.
    chmod(QFile::encodeName(QFileInfo(folder).absolutePath()).constData(), 0755);
    // With 0755 and root as owner, "nobody" falls under the last digit: it may list and enter the
    // folder but not create files in it.
    chmod(folderPath.constData(), 0755);
    if (fileWritable && chown(filePath.constData(), nobody, nobody) != 0)
        return LockedSave::NotLocked;
    // The same mode serves both cases. If the file was handed to "nobody", the owner's 6 lets it
    // write; if root still owns it, "nobody" gets the last 4 and may only read.
    chmod(filePath.constData(), 0644);
    // The child works on a copy of this process's memory. Nothing it sets in a variable reaches
    // the parent; only its exit status and its changes on disk do, which is why the outcome is an
    // enum and not the error text.
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: once setuid() has given up root, the process may no longer change its
        // groups. setgroups() with an empty list drops root's extra groups, which could otherwise
        // still grant access.
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(int(LockedSave::NotLocked));
        // _exit() ends the child here without running exit handlers or flushing buffers copied
        // from the parent. Returning instead would let a second process carry on with the
        // remaining tests and delete the parent's temporary folder. The enum values 0 to 3 fit the
        // eight bits an exit status carries.
        _exit(int(attempt()));
    }
    // A failed fork, a failed wait and a child killed by a signal all count as NotLocked. Exit
    // status 0 means Saved, so a status that was never filled in must not be taken for a result.
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return LockedSave::NotLocked;
    return LockedSave(WEXITSTATUS(status));
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name without the ending, which then runs once for each
// row, so the two names have to change together. The class has no fields, so nothing carries over
// from one test to the next.
class TestRecordFile : public QObject {
    Q_OBJECT

private slots:
    void openedBytesComeBackExactly_data();
    void openedBytesComeBackExactly();
    void writerBytes_data();
    void writerBytes();
    void writerIgnoresLocale();
    void readerFields_data();
    void readerFields();
    void quotedTextsInBothForms_data();
    void quotedTextsInBothForms();
    void readTextsSpansLines();
    void readTextsReportsShortFile();
    void streamedLargeFileMatchesCollected_data();
    void streamedLargeFileMatchesCollected();
    void streamedSaveFailsWhenRecordsChange();
    void roundTrip_data();
    void roundTrip();
    void numbersRoundTrip_data();
    void numbersRoundTrip();
    void anyToTextForms();
    void windows1252MapsEveryByteBothWays();
    void decodeChoosesUtf8OnlyWhenValid_data();
    void decodeChoosesUtf8OnlyWhenValid();
    void saveReplacesFileWhole();
    void failedSaveKeepsOldFile();
    void saveCutShortKeepsOldFile();
    void saveWhereNoFileMayBeCreated_data();
    void saveWhereNoFileMayBeCreated();
    void saveKeepsPermissions();
    void staleScratchFilesAreRemoved();
    void openMissingFileFails();
    void openDirectoryFails();
    void openUnreadableFileFails_data();
    void openUnreadableFileFails();
    void damageStaysWhereItIs_data();
    void damageStaysWhereItIs();
    void oneDamagedByteKeepsEarlierRecords_data();
    void oneDamagedByteKeepsEarlierRecords();
    void writtenFilesNeverReadAsDamaged_data();
    void writtenFilesNeverReadAsDamaged();
    void badInputNeverLosesEarlierFields_data();
    void badInputNeverLosesEarlierFields();
    void tenMegabyteLine_data();
    void tenMegabyteLine();
    void itemListFileSaysWhetherItWasReadToItsEnd_data();
    void itemListFileSaysWhetherItWasReadToItsEnd();
    void itemListFileThatCannotBeOpened();
};

// Pairs a list of records with the complete file expected for it. The rows pin the format: texts
// are quoted even when empty, Booleans and numbers are bare, the last record ends in CR LF like
// the others, and one encoding holds for the whole file.
void TestRecordFile::writerBytes_data() {
    QTest::addColumn<QVariantList>("records");
    QTest::addColumn<QByteArray>("bytes");

    // No records give no bytes at all. A record of one empty text, further down, gives two quotes
    // and a line end, so the two stay different on disk.
    QTest::newRow("no records is an empty file") << QVariantList() << QByteArray();
    QTest::newRow("one text") << recordList({texts({u"milk"})}) << QByteArray("\"milk\"\r\n");
    QTest::newRow("two records") << recordList({texts({u"milk"}), texts({u"eggs"})})
                                 << QByteArray("\"milk\"\r\n\"eggs\"\r\n");
    QTest::newRow("five texts") << recordList({texts({u"2", u"lb", u"apples", u"green", u"Fruit"})})
                                << QByteArray("\"2\",\"lb\",\"apples\",\"green\",\"Fruit\"\r\n");
    QTest::newRow("empty text") << recordList({texts({u""})}) << QByteArray("\"\"\r\n");
    QTest::newRow("comma inside") << recordList({texts({u"salt, fine"})})
                                  << QByteArray("\"salt, fine\"\r\n");
    QTest::newRow("outer spaces kept")
        << recordList({texts({u"  a b  "})}) << QByteArray("\"  a b  \"\r\n");
    QTest::newRow("font record") << recordList(
                                        {QVariantList{QStringLiteral("Arial"), false, true, 12.0}})
                                 << QByteArray("\"Arial\",#FALSE#,#TRUE#,12\r\n");
    QTest::newRow("fraction") << recordList({QVariantList{9.75}}) << QByteArray("9.75\r\n");
    QTest::newRow("large whole number")
        << recordList({QVariantList{100000.0, -3.0, 0.0}}) << QByteArray("100000,-3,0\r\n");
    // The sum is not the double nearest to 0.3, and it takes 17 digits to tell them apart. Written
    // with fewer digits, it would come back as another number.
    QTest::newRow("shortest form of 0.1+0.2")
        << recordList({QVariantList{0.1 + 0.2}}) << QByteArray("0.30000000000000004\r\n");
    // A text that is one quote becomes four on disk: the opening quote, the inner quote doubled,
    // and the closing quote.
    QTest::newRow("inner quotes doubled") << recordList({texts({u"say \"hi\"", u"\""})})
                                          << QByteArray("\"say \"\"hi\"\"\",\"\"\"\"\r\n");
    // All these characters have a Windows-1252 byte, so each takes one: \xe9, \x80, \x96 and \xef.
    // The literal is split after \x80 because a hex escape takes in as many hex digits as follow
    // it, and the 5 would become part of it.
    QTest::newRow("windows-1252 letters")
        << recordList({texts({u"caf\u00e9 \u20ac5 \u2013 na\u00efve"})})
        << QByteArray("\"caf\xe9 \x80"
                      "5 \x96 na\xefve\"\r\n");
    // Windows-1252 assigns no character to bytes 81 and 9D. They stand for the code points of the
    // same number, so such a text still needs only one byte a character.
    QTest::newRow("undefined windows-1252 byte") << recordList({texts({u"a\u0081b\u009d"})})
                                                 << QByteArray("\"a\x81"
                                                               "b\x9d\"\r\n");
    QTest::newRow("one character outside windows-1252 makes the whole file UTF-8")
        << recordList({texts({u"caf\u00e9"}), texts({u"\u4e2d"})})
        << QByteArray("\"caf\xc3\xa9\"\r\n\"\xe4\xb8\xad\"\r\n");
    QTest::newRow("UTF-8 after a number and a Boolean")
        << recordList({QVariantList{true, 1.5, QStringLiteral("\u03a9\"")}})
        << QByteArray("#TRUE#,1.5,\"\xce\xa9\"\"\"\r\n");
    // Two UTF-16 units have to be joined into one code point before encoding: U+1F600 makes four
    // UTF-8 bytes, not two groups of three.
    QTest::newRow("surrogate pair")
        << recordList({texts({u"\U0001F600"})}) << QByteArray("\"\xf0\x9f\x98\x80\"\r\n");
    // As Windows-1252 these two characters would be the bytes C3 A9, which are also valid UTF-8
    // for one é, and a reader that tries UTF-8 first would return that. Writing UTF-8 gives C3 83
    // C2 A9, which reads back as two characters.
    QTest::newRow("windows-1252 bytes that look like UTF-8 are written as UTF-8")
        << recordList({texts({u"\u00c3\u00a9"})}) << QByteArray("\"\xc3\x83\xc2\xa9\"\r\n");
    // Byte 80 is taken by the euro sign, so U+0080 has no byte of its own in Windows-1252 and
    // forces UTF-8.
    QTest::newRow("C1 control without a byte")
        << recordList({texts({u"\u0080"})}) << QByteArray("\"\xc2\x80\"\r\n");
}

// Sends the same records down three paths, encoded(), saveTo() and saveRecords(), and expects
// identical bytes from each.
void TestRecordFile::writerBytes() {
    QFETCH(QVariantList, records);
    QFETCH(QByteArray, bytes);
    RecordWriter writer;
    for (const QVariant& record : records)
        writer.writeRecord(toFields(record.toList()));
    QCOMPARE(writer.encoded(), bytes);
    // Ties isEmpty() to the bytes: a record holding one empty text already makes the writer not
    // empty.
    QCOMPARE(writer.isEmpty(), bytes.isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out"));
    QString error;
    QVERIFY2(writer.saveTo(path, &error), qPrintable(error));
    QCOMPARE(readFile(path), bytes);
    QCOMPARE(QFileInfo(path).size(), qint64(bytes.size()));

    // Streaming the same records straight to the file gives the same bytes.
    const QString streamed = dir.filePath(QStringLiteral("streamed"));
    // saveRecords() may run its producer more than once, so the lambda only reads the fetched
    // table and yields the same records on each call.
    QVERIFY2(saveRecords(
                 streamed,
                 [&](RecordWriter& w) {
                     for (const QVariant& record : records)
                         w.writeRecord(toFields(record.toList()));
                 },
                 &error),
             qPrintable(error));
    QCOMPARE(readFile(streamed), bytes);
}

// German writes 9.75 with a decimal comma. In this format that comma would be a separator and
// split the number into two fields.
void TestRecordFile::writerIgnoresLocale() {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RecordWriter writer;
    writer.writeRecord({QStringLiteral("Arial"), false, false, 9.75});
    RecordReader reader(writer.encoded());
    QLocale::setDefault(saved);
    QCOMPARE(writer.encoded(), QByteArray("\"Arial\",#FALSE#,#FALSE#,9.75\r\n"));
    // These three reads pass over the name and the two Booleans, so that the next one meets the
    // number.
    reader.readAny();
    reader.readAny();
    reader.readAny();
    QCOMPARE(describeAny(reader.readAny()), QStringLiteral("n:9.75"));
}

// Each letter in "targets" stands for one read call, in order, and "expected" holds one entry for
// each of them. "atEndAfter" tells whether characters are left once those reads are done.
void TestRecordFile::readerFields_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("targets"); // T text, A any kind
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("atEndAfter");

    QTest::newRow("two records") << QByteArray("\"milk\"\r\n\"eggs\"\r\n") << "TT"
                                 << QStringList{"t:milk", "t:eggs"} << true;
    QTest::newRow("reading past the end")
        << QByteArray("\"milk\"\r\n") << "TT" << QStringList{"t:milk", "END"} << true;
    QTest::newRow("empty file") << QByteArray() << "T" << QStringList{"END"} << true;
    QTest::newRow("blank line is one empty field")
        << QByteArray("\r\n") << "T" << QStringList{"t:"} << true;
    // Quotes make an empty field a text ("s:"). With nothing between the separators, the same
    // any-kind read gives an empty value ("e:"), as the "any kinds" row shows.
    QTest::newRow("empty quoted text")
        << QByteArray("\"\"\r\n") << "A" << QStringList{"s:"} << true;
    QTest::newRow("five fields read one at a time")
        << QByteArray("\"2\",\"lb\",\"apples\",\"green\",\"Fruit\"\r\n") << "TTTTT"
        << QStringList{"t:2", "t:lb", "t:apples", "t:green", "t:Fruit"} << true;
    // Two reads cross the line end and stop in the middle of the second line; "c" is still unread,
    // so the reader is not at its end.
    QTest::newRow("fields not tied to lines")
        << QByteArray("\"a\"\r\n\"b\",\"c\"\r\n") << "TT" << QStringList{"t:a", "t:b"} << false;
    QTest::newRow("comma inside quotes")
        << QByteArray("\"salt, fine\",x\r\n") << "TT" << QStringList{"t:salt, fine", "t:x"} << true;
    // Two commas separate three fields, all of them empty, so only the fourth read runs past the
    // end.
    QTest::newRow("empty fields") << QByteArray(",,\r\n") << "TTTT"
                                  << QStringList{"t:", "t:", "t:", "END"} << true;
    QTest::newRow("unquoted trimmed at the end, leading blanks skipped")
        << QByteArray(" \t a b  ,def\r\n") << "TT" << QStringList{"t:a b", "t:def"} << true;
    QTest::newRow("spaces around a quoted field")
        << QByteArray("  \"a\"  ,\"b\"\r\n") << "TT" << QStringList{"t:a", "t:b"} << true;
    // The quotes decide the kind: 12 is a number but "12" is a text, and #TRUE# is a Boolean but
    // the same characters in quotes are a text.
    QTest::newRow("any kinds") << QByteArray("\"12\",12,#TRUE#,#FALSE#,,abc,9.75,\"#TRUE#\"\r\n")
                               << "AAAAAAAA" << QStringList{"s:12", "n:12",  "b:true", "b:false",
                                                            "e:",   "s:abc", "n:9.75", "s:#TRUE#"}
                               << true;
    // 9.50 keeps its last zero because a text read hands over the characters and does not pass
    // through a number.
    QTest::newRow("text target takes unquoted fields as they stand")
        << QByteArray("#TRUE#,9.50\r\n") << "TT" << QStringList{"t:#TRUE#", "t:9.50"} << true;
    // inf, nan and 0x10 stay texts although C's strtod() would accept them. So do "1e" and "-",
    // which begin like numbers but are not complete ones.
    QTest::newRow("only plain decimals are numbers")
        << QByteArray("1e5,-2.5,+5,.5,inf,nan,0x10,12abc,1e,-\r\n") << "AAAAAAAAAA"
        << QStringList{"n:100000", "n:-2.5", "n:5",     "n:0.5", "s:inf",
                       "s:nan",    "s:0x10", "s:12abc", "s:1e",  "s:-"}
        << true;
    QTest::newRow("doubled quote reads as one") << QByteArray("\"say \"\"hi\"\"\",x\r\n") << "TT"
                                                << QStringList{"t:say \"hi\"", "t:x"} << true;
    QTest::newRow("text of one quote")
        << QByteArray("\"\"\"\"\r\n") << "T" << QStringList{"t:\""} << true;
    // Read the classic way, the stray characters would swallow the next field and shift every
    // field after it.
    QTest::newRow("stray characters after a closing quote cost only themselves")
        << QByteArray("\"ab\"cd,\"e\"\r\n\"f\"\r\n") << "TTT" << QStringList{"t:ab", "t:e", "t:f"}
        << true;
    QTest::newRow("classic inner quote does not shift the next record")
        << QByteArray("\"a\"b\"\r\n\"next\"\r\n") << "TT" << QStringList{"t:a\"b", "t:next"}
        << true;
    // The last CR only ends the line of "c"; a line end with nothing behind it does not add an
    // empty field.
    QTest::newRow("lone CR ends a line")
        << QByteArray("\"a\"\r\"b\"\rc\r") << "TTT" << QStringList{"t:a", "t:b", "t:c"} << true;
    QTest::newRow("lone LF ends a line")
        << QByteArray("a\nb\n\n") << "TTT" << QStringList{"t:a", "t:b", "t:"} << true;
    // The first CR ends the line of "a". The CR LF behind it ends a second line with nothing on
    // it, which counts as one empty field.
    QTest::newRow("CR CR LF is a line end and a blank line")
        << QByteArray("\"a\"\r\r\n") << "TTT" << QStringList{"t:a", "t:", "END"} << true;
    QTest::newRow("line ends inside quotes belong to the text")
        << QByteArray("\"a\r\nb\",c\r\n") << "TT" << QStringList{"t:a\r\nb", "t:c"} << true;
    // The quote before abc is never closed. Ending that text at its own line end keeps "def" as a
    // field of its own, where it would otherwise be swallowed.
    QTest::newRow("unterminated quote ends at its line end")
        << QByteArray("\"x\",\"abc\r\ndef") << "TTTT" << QStringList{"t:x", "t:abc", "t:def", "END"}
        << true;
    QTest::newRow("trailing blanks are characters but no field")
        << QByteArray("\"a\"\r\n  ") << "T" << QStringList{"t:a"} << false;
    // The failed read uses up the blanks, so the reader is at its end afterwards, unlike in the
    // row above, where the blanks were never asked for.
    QTest::newRow("trailing blanks then a read fails")
        << QByteArray("\"a\"\r\n \t") << "TT" << QStringList{"t:a", "END"} << true;
    // The length 10 is given because a QByteArray built from a plain literal would stop at the
    // first NUL. The count is five characters up to the closing quote, then the comma, c, NUL, CR
    // and LF.
    QTest::newRow("NUL bytes are characters")
        << QByteArray("\"a\0b\",c\0\r\n", 10) << "TT"
        << QStringList{QStringLiteral("t:a") + QChar(0) + "b", QStringLiteral("t:c") + QChar(0)}
        << true;
    QTest::newRow("windows-1252 file")
        << QByteArray("\"caf\xe9 \x80\"\r\n") << "T" << QStringList{"t:caf\u00e9 \u20ac"} << true;
    QTest::newRow("UTF-8 file") << QByteArray("\"caf\xc3\xa9 \xe2\x82\xac\"\r\n") << "T"
                                << QStringList{"t:caf\u00e9 \u20ac"} << true;
    // C3 opens a two-byte UTF-8 character whose second byte is missing, so the byte is taken as
    // the Windows-1252 letter. The open quote does not cost the text either: it ends with the
    // file.
    QTest::newRow("UTF-8 cut short reads as windows-1252")
        << QByteArray("\"caf\xc3") << "T" << QStringList{"t:caf\u00c3"} << true;
    QTest::newRow("byte-order mark skipped")
        << QByteArray("\xef\xbb\xbf\"a\"\r\n") << "T" << QStringList{"t:a"} << true;
}

// Makes the reads in the order the row asks for. atEnd() is compared last, since even a read that
// returns nothing can move the reader to the end.
void TestRecordFile::readerFields() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, targets);
    QFETCH(QStringList, expected);
    QFETCH(bool, atEndAfter);

    RecordReader reader(bytes);
    QStringList got;
    for (QChar target : targets) {
        if (target == u'T') {
            const std::optional<QString> text = reader.readText();
            got.append(text ? QStringLiteral("t:") + *text : QStringLiteral("END"));
        } else {
            got.append(describeAny(reader.readAny()));
        }
    }
    QCOMPARE(got, expected);
    QCOMPARE(reader.atEnd(), atEndAfter);
}

void TestRecordFile::quotedTextsInBothForms_data() {
    // Files this program writes double an inner quote; classic files have it as it is. A file
    // is read the doubled way only when it reads cleanly so; otherwise a quote ends a text only
    // where a separator or the end of the file follows it.
    QTest::addColumn<QByteArray>("bytes");
    // Serves twice in the test: as the number of texts asked for in one read and as the number put
    // in each record when they are written back.
    QTest::addColumn<int>("perRecord");
    QTest::addColumn<QStringList>("fields");

    // Of the three quotes after 27, the first two are one doubled quote and the third closes the
    // text.
    QTest::newRow("doubled: quote at the end of a text")
        << QByteArray("\"Screen 27\"\"\"\r\n\"next\"\r\n") << 1
        << QStringList{"Screen 27\"", "next"};
    QTest::newRow("doubled: a quote alone")
        << QByteArray("\"\"\"\"\r\n\"next\"\r\n") << 1 << QStringList{"\"", "next"};
    QTest::newRow("doubled: two quotes alone")
        << QByteArray("\"\"\"\"\"\"\r\n\"next\"\r\n") << 1 << QStringList{"\"\"", "next"};
    QTest::newRow("doubled: quote inside")
        << QByteArray("\"say \"\"hi\"\" now\"\r\n") << 1 << QStringList{"say \"hi\" now"};
    QTest::newRow("doubled: quote at the end of the file")
        << QByteArray("\"next\"\r\n\"Screen 27\"\"\"") << 1 << QStringList{"next", "Screen 27\""};
    QTest::newRow("doubled: five a line")
        << QByteArray("\"12\"\"\",\"in\",\"Screen 27\"\"\",\"\",\"Tools\"\r\n"
                      "\"1\",\"lb\",\"apples\",\"\",\"Fruit\"\r\n")
        << 5
        << QStringList{"12\"", "in", "Screen 27\"", "", "Tools", "1", "lb", "apples", "", "Fruit"};

    // Only the second quote after 27 has a line end behind it, so it closes the text and the first
    // belongs to it. Taken as a doubled pair, the two would leave the text open and run on into
    // the next line.
    QTest::newRow("classic: quote at the end of a text")
        << QByteArray("\"Screen 27\"\"\r\n\"next\"\r\n") << 1 << QStringList{"Screen 27\"", "next"};
    QTest::newRow("classic: a quote alone")
        << QByteArray("\"\"\"\r\n\"next\"\r\n") << 1 << QStringList{"\"", "next"};
    // The same four quotes mean a single quote in the doubled row above. Here the second line
    // closes only the classic way, and the expected text is two quotes.
    QTest::newRow("classic: two quotes alone")
        << QByteArray("\"\"\"\"\r\n\"Screen 27\"\"\r\n") << 1 << QStringList{"\"\"", "Screen 27\""};
    QTest::newRow("classic: quote inside") << QByteArray("\"tea \"green\" loose\"\r\n\"next\"\r\n")
                                           << 1 << QStringList{"tea \"green\" loose", "next"};
    QTest::newRow("classic: quote at the end of the file")
        << QByteArray("\"next\"\r\n\"Screen 27\"\"") << 1 << QStringList{"next", "Screen 27\""};
    QTest::newRow("classic: quote at the end of the file after a line end")
        << QByteArray("\"next\"\r\n\"Screen 27\"\"\r\n") << 1 << QStringList{"next", "Screen 27\""};
    QTest::newRow("classic: five a line")
        << QByteArray("\"12\"\",\"in\",\"Screen 27\"\",\"\",\"Tools\"\r\n"
                      "\"1\",\"lb\",\"apples\",\"\",\"Fruit\"\r\n")
        << 5
        << QStringList{"12\"", "in", "Screen 27\"", "", "Tools", "1", "lb", "apples", "", "Fruit"};
    // The last field is three quotes at the end of the file: an opening quote, one quote of text,
    // and a closing quote that has only the end of the file behind it.
    QTest::newRow("classic: five a line, quotes inside and at the end of the file")
        << QByteArray("\"2\",\"\",\"Pipe 3/4\" copper\",\"\"\",\"Hardware\"\r\n"
                      "\"1\",\"lb\",\"tea \"green\"\",\"\",\"\"\"")
        << 5 << QStringList{"2", "",   "Pipe 3/4\" copper", "\"", "Hardware",
                            "1", "lb", "tea \"green\"",     "",   "\""};
    // Whatever the rest of the file says, a text that only the classic reading closes is read
    // that way; read the doubled way, all after its first inner quote was lost.
    QTest::newRow("classic: quote inside among more doubled quotes")
        << QByteArray("\"tea \"green\" loose\"\r\n\"say \"\"hi\"\"\"\r\n") << 1
        << QStringList{"tea \"green\" loose", "say \"hi\""};
    // The quote before "fine" comes after a comma and a blank and so looks like the start of a new
    // field, yet it has to stay part of the text.
    QTest::newRow("classic: quote inside after a comma")
        << QByteArray("\"salt, \"fine\" grade\"\r\n\"next\"\r\n") << 1
        << QStringList{"salt, \"fine\" grade", "next"};
}

// Reads the bytes in the form the row holds, then writes the fields anew and reads those. Rows in
// the classic form thus pass through the doubled form in the second half.
void TestRecordFile::quotedTextsInBothForms() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, perRecord);
    QFETCH(QStringList, fields);
    // Read as the state files are: a record at a time while the file has characters left.
    RecordReader reader(bytes);
    QStringList got;
    while (!reader.atEnd()) {
        const std::optional<QStringList> record = reader.readTexts(perRecord);
        QVERIFY2(record.has_value(), qPrintable(got.join(u'|')));
        got.append(*record);
    }
    QCOMPARE(got, fields);

    // Written back by this program, every text comes back exactly.
    RecordWriter writer;
    // mid() cuts the flat field list back into records: ten fields at five a record give the
    // slices starting at 0 and 5.
    for (qsizetype i = 0; i < fields.size(); i += perRecord)
        writer.writeTextRecord(fields.mid(i, perRecord));
    RecordReader again(writer.encoded());
    QCOMPARE(readAllTexts(again), fields);
}

// readTexts() counts fields and not lines: six one-field lines satisfy one call, and one line of
// four fields satisfies two calls.
void TestRecordFile::readTextsSpansLines() {
    RecordReader reader(QByteArray("\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n"));
    QCOMPARE(reader.readTexts(6), QStringList({"1", "2", "3", "4", "5", "6"}));
    QVERIFY(reader.atEnd());

    RecordReader twoPerCall(QByteArray("\"a\",\"b\",\"c\",\"d\"\r\n"));
    QCOMPARE(twoPerCall.readTexts(2), QStringList({"a", "b"}));
    QCOMPARE(twoPerCall.readTexts(2), QStringList({"c", "d"}));
    QVERIFY(twoPerCall.atEnd());
}

void TestRecordFile::readTextsReportsShortFile() {
    RecordReader reader(QByteArray("\"a\",\"b\"\r\n\"c\"\r\n"));
    QCOMPARE(reader.readTexts(2), QStringList({"a", "b"}));
    // Only "c" is left when two texts are asked for. The call reports failure and does not return
    // a short list, but it has used up that field, so the reader is at its end.
    QVERIFY(!reader.readTexts(2).has_value());
    QVERIFY(reader.atEnd());
}

// Texts chosen to be mistaken for parts of the format. Each list is written both as one record and
// as one record for each text, so every entry meets both a comma and a line end as its neighbour
// somewhere.
void TestRecordFile::roundTrip_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("plain") << QStringList{"milk", "eggs", ""};
    QTest::newRow("quotes anywhere")
        << QStringList{"\"", "\"\"", "a\"", "\"a", "say \"hi\" twice\"\"", "\",\""};
    QTest::newRow("separators inside")
        << QStringList{"salt, fine", "a\r\nb", "\r", "\n", ",", " , "};
    QTest::newRow("blanks") << QStringList{" ", "\t", "  lead", "trail  ", "\ttab\t"};
    QTest::newRow("windows-1252") << QStringList{"caf\u00e9", "\u20ac\u201c\u201d", "\u0081"};
    QTest::newRow("beyond windows-1252")
        << QStringList{"\u4e2d\u6587", "\U0001F600", "caf\u00e9", "\u0080"};
    // In Windows-1252 these would be the bytes C3 A9, E2 82 AC and EF BB BF, which are UTF-8 for
    // é, for the euro sign and for the byte-order mark.
    QTest::newRow("windows-1252 that looks like UTF-8")
        << QStringList{"\u00c3\u00a9", "\u00e2\u201a\u00ac", "\u00ef\u00bb\u00bf"};
    // In the file an opening quote comes before the mark, so it is not at the very start and has
    // to be kept as text.
    QTest::newRow("byte-order mark as a character") << QStringList{"\ufeffa", "\ufeff"};
    // The NUL texts are put together from QChar(0) because a conversion from a plain literal would
    // end at the first zero.
    QTest::newRow("control characters")
        << QStringList{QString(QChar(0)), QStringLiteral("a") + QChar(0) + "b", "\x01\x1f\x7f"};
}

// "late" is both the last text and the last field of the closing mixed record, so whatever it
// demands of the encoding shows up only at the end.
void TestRecordFile::streamedLargeFileMatchesCollected_data() {
    QTest::addColumn<QString>("late");
    QTest::newRow("ASCII only") << "plain";
    QTest::newRow("windows-1252 at the end") << "caf\u00e9";
    QTest::newRow("one character beyond windows-1252 at the end") << "\u4e2d";
    QTest::newRow("windows-1252 that looks like UTF-8 at the end") << "\u00c3\u00a9";
}

void TestRecordFile::streamedLargeFileMatchesCollected() {
    // Several buffers' worth of records, the deciding text last, so the encoding is only known
    // after most bytes would have been written.
    QFETCH(QString, late);
    QStringList texts;
    // A line with a five-digit number takes 22 bytes in Windows-1252, line end included, so the
    // whole comes to well over half a megabyte. The é and the inner quotes make every line depend
    // on the encoding and on doubling.
    for (int i = 0; i < 30000; ++i)
        texts.append(QStringLiteral("item %1 \u00e9 \"q\"").arg(i));
    texts.append(late);
    const auto produce = [&](RecordWriter& w) {
        for (const QString& text : texts)
            w.writeTextRecord(text);
        w.writeRecord({true, 9.75, late});
    };
    // Collecting all records in memory gives the reference. The streamed file has to match it byte
    // for byte, whatever was decided while streaming.
    RecordWriter collected;
    produce(collected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big"));
    QVERIFY(saveRecords(path, produce));
    QCOMPARE(readFile(path), collected.encoded());
    RecordReader reader;
    QVERIFY(reader.open(path));
    // Asks for the texts only; the mixed record after them stays unread.
    QCOMPARE(reader.readTexts(int(texts.size())), texts);
}

void TestRecordFile::streamedSaveFailsWhenRecordsChange() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list"));
    QVERIFY(writeFile(path, "\"old\"\r\n"));
    // A producer that gives other records on its second call cannot be written in the encoding
    // its first call chose: the save fails and the old file stays.
    int calls = 0;
    QString error;
    QVERIFY(!saveRecords(
        path,
        [&](RecordWriter& w) {
            w.writeTextRecord(++calls == 1 ? QStringLiteral("plain") : QStringLiteral("\u4e2d"));
        },
        &error));
    // The first call settles the encoding and the second supplies the bytes. "plain" fits one byte
    // a character and U+4E2D does not, so the second call cannot keep to what the first one
    // settled.
    QCOMPARE(calls, 2);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(path), QByteArray("\"old\"\r\n"));
    // Hidden files are listed too, because scratch files have names that begin with a dot.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list"});
}

void TestRecordFile::roundTrip() {
    QFETCH(QStringList, texts);
    RecordWriter oneRecord;
    oneRecord.writeTextRecord(texts);
    RecordWriter onePerRecord;
    for (const QString& t : texts)
        onePerRecord.writeTextRecord(t);

    // Both writers go through a real file, so opening is covered along with parsing. Each gets a
    // folder of its own and cannot pick up the other's file.
    for (RecordWriter* writer : {&oneRecord, &onePerRecord}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("round"));
        QVERIFY(writer->saveTo(path));
        RecordReader reader;
        QVERIFY(reader.open(path));
        QCOMPARE(reader.readTexts(int(texts.size())), texts);
        QVERIFY(reader.atEnd());
    }
}

// Gives each value with its exact written form. A million is written in plain digits, while very
// small and very large values get an exponent of at least two digits, as in 1.5e-07.
void TestRecordFile::numbersRoundTrip_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("12") << 12.0 << "12";
    QTest::newRow("9.75") << 9.75 << "9.75";
    QTest::newRow("negative") << -0.125 << "-0.125";
    QTest::newRow("million") << 1e6 << "1000000";
    QTest::newRow("tiny") << 1.5e-7 << "1.5e-07";
    QTest::newRow("huge") << 1e300 << "1e+300";
    QTest::newRow("third") << 1.0 / 3 << "0.3333333333333333";
}

void TestRecordFile::numbersRoundTrip() {
    QFETCH(double, value);
    QFETCH(QString, written);
    QCOMPARE(formatRecordNumber(value), written);
    RecordWriter writer;
    writer.writeRecord({value});
    QCOMPARE(writer.encoded(), written.toLatin1() + "\r\n");
    RecordReader reader(writer.encoded());
    const std::optional<QVariant> back = reader.readAny();
    QVERIFY(back.has_value());
    // The kind is Double even for 12, so callers do not have to deal with a separate integer type.
    QCOMPARE(back->typeId(), int(QMetaType::Double));
    // QCOMPARE allows doubles a tiny difference, so the exact digits are pinned by the comparison
    // of the written form above and not by this line.
    QCOMPARE(back->toDouble(), value);
}

void TestRecordFile::anyToTextForms() {
    // An empty value becomes an empty text. QString counts null and empty as equal, so this does
    // not tell the two apart.
    QCOMPARE(anyToText(QVariant()), QString());
    QCOMPARE(anyToText(QVariant(true)), QStringLiteral("True"));
    QCOMPARE(anyToText(QVariant(false)), QStringLiteral("False"));
    QCOMPARE(anyToText(QVariant(9.75)), QStringLiteral("9.75"));
    QCOMPARE(anyToText(QVariant(100000.0)), QStringLiteral("100000"));
    QCOMPARE(anyToText(QVariant(QStringLiteral("x"))), QStringLiteral("x"));

    RecordReader reader(QByteArray("#TRUE#,12,,\"a\"\r\n"));
    QCOMPARE(reader.readAnyAsText(), std::optional<QString>(QStringLiteral("True")));
    QCOMPARE(reader.readAnyAsText(), std::optional<QString>(QStringLiteral("12")));
    // The field between the two commas gives a text that is present but empty. The last read below
    // gives no value at all, which is how a caller tells an empty field from the end.
    QCOMPARE(reader.readAnyAsText(), std::optional<QString>(QString()));
    QCOMPARE(reader.readAnyAsText(), std::optional<QString>(QStringLiteral("a")));
    QCOMPARE(reader.readAnyAsText(), std::nullopt);
}

// Runs all 256 byte values through decoding and back, so no two bytes may share a character and
// none may be lost.
void TestRecordFile::windows1252MapsEveryByteBothWays() {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decodeWindows1252(all);
    QCOMPARE(text.size(), 256);
    // 80 and 9F lie in the range where Windows-1252 departs from Latin-1. 8D is one of its
    // undefined bytes and keeps its own number, and E9 is the same in both.
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x9F), QChar(0x0178));
    QCOMPARE(text.at(0x8D), QChar(0x008D));
    QCOMPARE(text.at(0xE9), QChar(0x00E9));
    QCOMPARE(encodeWindows1252(text), std::optional<QByteArray>(all));
    // Characters without a byte make the whole conversion fail; nothing is replaced by a question
    // mark. U+0080 is one of them because byte 80 already means the euro sign.
    QCOMPARE(encodeWindows1252(u"\u0100"), std::nullopt);
    QCOMPARE(encodeWindows1252(u"\u0080"), std::nullopt);
}

void TestRecordFile::decodeChoosesUtf8OnlyWhenValid_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("abc") << "abc";
    QTest::newRow("UTF-8") << QByteArray("\xc3\xa9\xe2\x82\xac") << "\u00e9\u20ac";
    QTest::newRow("lone high byte") << QByteArray("\xe9") << "\u00e9";
    // C0 AF would spell "/" in two bytes where one is enough. UTF-8 forbids such forms, so the
    // bytes are read as two Windows-1252 characters.
    QTest::newRow("overlong form") << QByteArray("\xc0\xaf") << "\u00c0\u00af";
    // ED A0 80 would be the code point D800, half of a surrogate pair, which UTF-8 does not allow
    // on its own.
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << "\u00ed\u00a0\u20ac";
    // The first two bytes are a good é, but with FF behind them all three bytes are read as
    // Windows-1252, one character each.
    QTest::newRow("valid then invalid") << QByteArray("\xc3\xa9\xff") << "\u00c3\u00a9\u00ff";
}

void TestRecordFile::decodeChoosesUtf8OnlyWhenValid() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeRecordBytes(bytes), text);
    // Only the text has to survive the way back. The encoder chooses the encoding itself, so the
    // bytes may differ from those in the row.
    QCOMPARE(decodeRecordBytes(encodeRecordText(text)), text);
}

void TestRecordFile::saveReplacesFileWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list"));
    // The old file is far longer than the 8 bytes that replace it, so anything left of it would
    // show up in the comparison.
    QVERIFY(writeFile(path, QByteArray(1000, 'x')));
    RecordWriter writer;
    writer.writeTextRecord(QStringLiteral("milk"));
    QVERIFY(writer.saveTo(path));
    QCOMPARE(readFile(path), QByteArray("\"milk\"\r\n"));
    // No temporary file is left behind next to it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list"});

    RecordWriter empty;
    // Saving a writer without records succeeds and leaves an empty file; it neither fails nor
    // keeps the old list.
    QVERIFY(empty.saveTo(path));
    QCOMPARE(QFileInfo(path).size(), 0);
}

// Tries targets that cannot be written, for different reasons: a missing folder, a path that is
// itself a folder, a regular file used as a folder, and a folder without write permission.
void TestRecordFile::failedSaveKeepsOldFile() {
    QTemporaryDir dir;
    RecordWriter writer;
    writer.writeTextRecord(QStringLiteral("new"));
    QString error;
    QVERIFY(!writer.saveTo(dir.filePath(QStringLiteral("missing/list")), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!writer.saveTo(dir.path(), &error));
    // A folder that is a regular file stops the write whoever runs it.
    const QString plain = dir.filePath(QStringLiteral("plain"));
    QVERIFY(writeFile(plain, "keep"));
    // Cleared so that the next check cannot be satisfied by the message of an earlier failure.
    error.clear();
    QVERIFY(!writer.saveTo(plain + QStringLiteral("/list"), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(plain), QByteArray("keep"));

    if (geteuid() == 0)
        QSKIP("running as root: a read-only directory does not stop the write");
    const QString sub = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(sub));
    const QString path = sub + QStringLiteral("/list");
    QVERIFY(writeFile(path, "\"old\"\r\n"));
    // Neither a new file nor a write in place is allowed.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    // The execute permission stays so that the path can still be looked up; without it the old
    // file could not even be reached.
    QVERIFY(QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner));
    error.clear();
    const bool saved = writer.saveTo(path, &error);
    // Restored before the checks, because a failing check leaves the function at once and
    // QTemporaryDir could then not empty the folder.
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(path), QByteArray("\"old\"\r\n"));
}

void TestRecordFile::saveCutShortKeepsOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list"));
    QVERIFY(writeFile(path, "\"old\"\r\n"));
    RecordWriter writer;
    // 5000 lines of at most 13 bytes come to about 64 KB, some sixteen times the limit set below,
    // so the write has to break off in the middle.
    for (int i = 0; i < 5000; ++i)
        writer.writeTextRecord(QStringLiteral("item %1").arg(i));

    // Files may not grow past 4 KB, as on a disk that fills up: the write stops part-way. Root
    // is bound by this limit too. Nothing may fail between setting and restoring it.
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    // Only the soft limit is lowered. The hard limit stays as it was, since a process without
    // privileges could not raise that one again.
    rlimit small = before;
    small.rlim_cur = 4096;
    // By default SIGXFSZ ends the process that writes past the limit. Ignored, it makes the write
    // return an error, which is what the save has to notice.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const bool limited = setrlimit(RLIMIT_FSIZE, &small) == 0;
    QString error;
    const bool saved = writer.saveTo(path, &error);
    QString streamError;
    const bool streamed = saveRecords(
        path,
        [](RecordWriter& w) {
            for (int i = 0; i < 5000; ++i)
                w.writeTextRecord(QStringLiteral("item %1").arg(i));
        },
        &streamError);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    // Checked first: without the limit in force both saves would simply succeed, and the checks
    // that follow would point at the wrong cause.
    QVERIFY(limited);
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QVERIFY(!streamed);
    QVERIFY(!streamError.isEmpty());
    QCOMPARE(readFile(path), QByteArray("\"old\"\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list"});
    // Without the limit the same save goes through whole.
    QVERIFY(writer.saveTo(path));
    // The same writer is used again, so a failed save must also leave its records as they were.
    QCOMPARE(readFile(path), writer.encoded());
}

// Crosses the two ways of saving, a filled writer and a producer, with a file that may or may not
// be written in place.
void TestRecordFile::saveWhereNoFileMayBeCreated_data() {
    QTest::addColumn<bool>("streamed");
    QTest::addColumn<bool>("fileWritable");
    QTest::newRow("collected, file writable") << false << true;
    QTest::newRow("streamed, file writable") << true << true;
    QTest::newRow("collected, file read-only") << false << false;
    QTest::newRow("streamed, file read-only") << true << false;
}

void TestRecordFile::saveWhereNoFileMayBeCreated() {
    // A shared folder may let a user change a file but not create one, so the temporary file of
    // an atomic save cannot be made there: the file is then written in place. When even that is
    // refused, the save fails with its reason and the file keeps what it held.
    QFETCH(bool, streamed);
    QFETCH(bool, fileWritable);
    QTemporaryDir dir;
    // A subfolder is used because the helper changes the modes of both the folder and its parent,
    // and the parent is then the temporary folder and nothing outside it.
    const QString folder = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/list");
    // At 16 bytes the old content is longer than the 7 that replace it, so a write in place also
    // has to cut off the rest, or the end of the "older" record would remain.
    QVERIFY(writeFile(path, "\"old\"\r\n\"older\"\r\n"));
    RecordWriter writer;
    writer.writeTextRecord(QStringLiteral("new"));
    // When the tests run as root this lambda is called in the child process, on that process's
    // copy of the writer. The file on disk is what the checks below can see of its work.
    const LockedSave result = saveInLockedFolder(folder, path, fileWritable, [&](QString* error) {
        if (!streamed)
            return writer.saveTo(path, error);
        return saveRecords(
            path, [](RecordWriter& w) { w.writeTextRecord(QStringLiteral("new")); }, error);
    });
    QVERIFY2(result != LockedSave::NotLocked, "could not make a folder that refuses new files");
    if (fileWritable) {
        QCOMPARE(result, LockedSave::Saved);
        QCOMPARE(readFile(path), QByteArray("\"new\"\r\n"));
    } else {
        QCOMPARE(result, LockedSave::FailedWithMessage);
        QCOMPARE(readFile(path), QByteArray("\"old\"\r\n\"older\"\r\n"));
    }
    // Neither the helper's probe nor a scratch file may remain, whichever way the save went.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"list"});
}

void TestRecordFile::saveKeepsPermissions() {
    QTemporaryDir dir;
    RecordWriter writer;
    writer.writeTextRecord(QStringLiteral("new"));
    // Keeps only the permission bits of the mode and drops the file type. A failed stat() gives 0,
    // which matches none of the modes expected below.
    const auto modeOf = [](const QString& path) {
        struct stat info {};
        return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0u;
    };
    // A file the user made private (or shared) stays so.
    const QString existing = dir.filePath(QStringLiteral("Private.drl"));
    QVERIFY(writeFile(existing, "\"old\"\r\n"));
    // 0604 is not a mode a usual umask would produce, so finding it again after the save means it
    // was carried over from the old file.
    QVERIFY(chmod(QFile::encodeName(existing).constData(), 0604) == 0);
    QVERIFY(writer.saveTo(existing));
    QCOMPARE(modeOf(existing), 0604u);
    QCOMPARE(readFile(existing), QByteArray("\"new\"\r\n"));

    // A new file gets what the umask leaves of read and write for everybody.
    const mode_t before = umask(027);
    const bool saved = writer.saveTo(dir.filePath(QStringLiteral("New.drl")));
    umask(before);
    QVERIFY(saved);
    QCOMPARE(modeOf(dir.filePath(QStringLiteral("New.drl"))), 0640u);
}

void TestRecordFile::staleScratchFilesAreRemoved() {
    QTemporaryDir dir;
    // One moment is used both to age the files and as the "now" passed to the cleanup, so the ages
    // are exact however slowly the test runs.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct Left {
        QString name;
        int ageSeconds;
        bool removed;
    };
    // Two things have to hold for removal: the name starts with ".tallyvan-", and the file is old
    // enough. A file of 61 seconds goes and one of 10 stays. The names that lack the leading dot
    // or the dash are kept at an hour old.
    const QList<Left> files{
        {QStringLiteral(".tallyvan-Food_drl-Ab12Cd"), 3600, true},
        {QStringLiteral(".tallyvan-Memory-x9Y8z7"), 61, true},
        // Perhaps a save that is running right now.
        {QStringLiteral(".tallyvan-UnitY-Qw3Er4"), 10, false},
        // The user's own files, however old and whatever they look like.
        {QStringLiteral("Food.drl.backup"), 3600, false},
        {QStringLiteral("Food.drl.XyZ123"), 3600, false},
        {QStringLiteral("tallyvan-Food_drl-Ab12Cd"), 3600, false},
        {QStringLiteral(".tallyvan"), 3600, false},
    };
    for (const Left& left : files) {
        const QString path = dir.filePath(left.name);
        QVERIFY(writeFile(path, "\"kept?\"\r\n"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time is set after the content is written, because writing would make the file look
        // new again.
        QVERIFY(file.setFileTime(now.addSecs(-left.ageSeconds), QFileDevice::FileModificationTime));
    }
    // A folder with the prefix is not a scratch file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral(".tallyvan-folder")));

    // The result is the number of files removed, here the two rows marked so; the loop below then
    // checks them by name.
    QCOMPARE(removeStaleSaveScratchFiles(dir.path(), now), 2);
    for (const Left& left : files)
        QVERIFY2(QFileInfo::exists(dir.filePath(left.name)) != left.removed, qPrintable(left.name));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral(".tallyvan-folder"))).isDir());
}

void TestRecordFile::openMissingFileFails() {
    QTemporaryDir dir;
    // The reader starts out with content so that the test can show a failed open() drops it.
    // Otherwise a caller that went on reading would get fields of an earlier file.
    RecordReader reader(QByteArray("\"stale\"\r\n"));
    QString error;
    QVERIFY(!reader.open(dir.filePath(QStringLiteral("nothing")), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(reader.atEnd());
    QCOMPARE(reader.readText(), std::nullopt);
}

// A path that exists but is a folder has to fail like a missing one, with a message and nothing to
// read.
void TestRecordFile::openDirectoryFails() {
    QTemporaryDir dir;
    RecordReader reader;
    QString error;
    QVERIFY(!reader.open(dir.path(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(reader.atEnd());
}

void TestRecordFile::openUnreadableFileFails_data() {
    QTest::addColumn<bool>("readError");
    QTest::newRow("no read permission") << false;
    // The kernel refuses every read of this file at offset 0, also for root.
    QTest::newRow("read error after opening") << true;
}

void TestRecordFile::openUnreadableFileFails() {
    QFETCH(bool, readError);
    // Only the permission row is skipped for root; the read error row works for any user.
    if (!readError && geteuid() == 0)
        QSKIP("running as root: file permissions do not stop reading");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("secret"));
    if (readError) {
        // link() makes a symbolic link, so opening the path succeeds and the failure comes with
        // the first read. open() has to report that too, and not pass it off as an empty file.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
    } else {
        QVERIFY(writeFile(path, "\"a\"\r\n"));
        // An empty set of permissions is mode 000, which shuts out the owner as well.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    }
    RecordReader reader(QByteArray("\"stale\"\r\n"));
    QString error;
    QVERIFY(!reader.open(path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(reader.atEnd());
}

// Gives damaged bytes with all the fields that must still come out, and whether the reader should
// call the file damaged. The clean rows guard against reporting damage where there is none.
void TestRecordFile::damageStaysWhereItIs_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("damaged");

    // The doubled quote in "32"" screen" matters: this file reads cleanly only in the doubled
    // form, so damage elsewhere must not tip it into the classic reading.
    const QByteArray memory("\"1\",\"lb\",\"apples\",\"32\"\" screen\",\"Fruit\"\r\n"
                            "\"2\",\"kg\",\"rice\",\"\",\"Dry\"\r\n");
    const QStringList memoryFields{"1",  "lb",   "apples", "32\" screen", "Fruit", "2",
                                   "kg", "rice", "",       "Dry"};
    QTest::newRow("clean doubled file") << memory << memoryFields << false;
    QByteArray stray = memory;
    // indexOf() finds the opening quote of "rice", and its six characters, quotes included, lead
    // to the spot right behind the closing quote.
    stray.insert(stray.indexOf("\"rice\"") + 6, '\xff');
    QTest::newRow("stray byte after a closing quote") << stray << memoryFields << true;
    QByteArray strayNoQuotes(
        "\"1\",\"lb\",\"apples\"\r\n\"2\",\"kg\",\"rice\"\xff,\"x\"\r\n\"3\"\r\n");
    QTest::newRow("stray byte in a file without inner quotes")
        << strayNoQuotes << QStringList{"1", "lb", "apples", "2", "kg", "rice", "x", "3"} << true;
    QTest::newRow("last line cut off with its quote open")
        << memory + QByteArray("\"3\",\"g\",\"sal") << memoryFields + QStringList{"3", "g", "sal"}
        << true;
    QTest::newRow("cut off inside a doubled quote")
        << memory + QByteArray("\"4\",\"32\"\"") << memoryFields + QStringList{"4", "32\""} << true;

    // One byte that is not UTF-8 costs its own characters only; every other accent stays.
    QTest::newRow("one invalid byte in a UTF-8 file")
        << QByteArray("\"caf\xc3\xa9\"\r\n\"cr\xc3\xa8me\"\r\n\"x\xff\"\r\n\"th\xc3\xa9\"\r\n")
        << QStringList{"caf\u00e9", "cr\u00e8me", "x\u00ff", "th\u00e9"} << true;
    // Accents in single bytes are the normal state of a classic file and are not counted as
    // damage.
    QTest::newRow("classic file with accents") << QByteArray("\"caf\xe9\"\r\n\"cr\xe8me\"\r\n")
                                               << QStringList{"caf\u00e9", "cr\u00e8me"} << false;
    // Six NUL bytes after the last line end make one more field of six characters. They are kept
    // and not cut off, but the file counts as damaged.
    QTest::newRow("NUL tail") << QByteArray("\"milk\"\r\n") + QByteArray(6, '\0')
                              << QStringList{"milk", QString(6, QChar(0))} << true;
}

// Checks the fields before the flag: calling a file damaged is no excuse for losing what can still
// be read.
void TestRecordFile::damageStaysWhereItIs() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QFETCH(bool, damaged);
    RecordReader reader(bytes);
    QCOMPARE(readAllTexts(reader), fields);
    QCOMPARE(reader.damaged(), damaged);
}

void TestRecordFile::oneDamagedByteKeepsEarlierRecords_data() {
    // Files this program wrote, then damaged by one byte in a later record. Each case once
    // changed how the whole file was read, earlier records included.
    QTest::addColumn<QByteArray>("bytes");
    // Holds just the texts that come before the damage. What the damaged record itself turns into
    // is left open.
    QTest::addColumn<QStringList>("before");

    // A byte inside a UTF-8 character cuts its run of high bytes into two invalid halves, which
    // outvoted the one valid run before them: "caf\xc3\xa9" came back as "caf\u00c3\u00a9".
    QTest::newRow("byte added inside a two-byte character")
        << QByteArray("\"caf\xc3\xa9\"\r\n\"\xc2\xa5\xc2x\xa5\"\r\n") << QStringList{"caf\u00e9"};
    QTest::newRow("line end added inside a two-byte character")
        << QByteArray("\"caf\xc3\xa9\"\r\n\"\xc2\xa5\xc2\r\xa5\xc2\xa5\"\r\n")
        << QStringList{"caf\u00e9"};
    QTest::newRow("byte changed inside a three-byte character")
        << QByteArray("\"caf\xc3\xa9\"\r\n\"\xe2\x82\xac\xe2x\xac\"\r\n")
        << QStringList{"caf\u00e9"};
    // A last line that only the classic reading closes outweighed a text with two quotes.
    QTest::newRow("quote added at the end of the last text")
        << QByteArray("\"say \"\"hi\"\"\"\r\n\"Screen 27\"\"\r\n") << QStringList{"say \"hi\""};
    // The CR of the last line end became a second quote, leaving a lone LF, so that line now
    // closes only in the classic form.
    QTest::newRow("last line end changed into a quote")
        << QByteArray("\"say \"\"hi\"\"\"\r\n\"Screen 27\"\"\n") << QStringList{"say \"hi\""};
    // A classic-looking text made by the damage was weighed, and then the next text from the
    // middle, where each quoted word looked classic too.
    QTest::newRow("quote changed into a text ending on a comma")
        << QByteArray("\"say \"\"hi\"\"\"\r\n\"a\"c,\"\r\n\"\"\"q, \"\"r\"\", \"\"s\"\"\"\r\n")
        << QStringList{"say \"hi\""};
    // ... or a text holding a line break, which the classic reading cut in two.
    QTest::newRow("last character changed into a quote after a line break")
        << QByteArray("\"a\r\nb\"\r\n\"2\"\"\r\n") << QStringList{"a\r\nb"};
}

// Reads as many fields as there are undamaged ones and no further. A read that gives nothing is
// entered as "END", so it shows up as a difference in the list.
void TestRecordFile::oneDamagedByteKeepsEarlierRecords() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, before);
    RecordReader reader(bytes);
    QStringList got;
    for (qsizetype i = 0; i < before.size(); ++i)
        got.append(reader.readText().value_or(QStringLiteral("END")));
    QCOMPARE(got, before);
}

// The counterpart of the damage tables: texts whose bytes look suspicious although nothing is
// wrong with them.
void TestRecordFile::writtenFilesNeverReadAsDamaged_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("classic accents") << QStringList{"caf\u00e9", "cr\u00e8me"};
    // Windows-1252 bytes that happen to be valid UTF-8 next to ones that are not.
    QTest::newRow("mojibake beside an accent") << QStringList{"\u00c3\u00a9", "caf\u00e9"};
    // In Windows-1252 these would be C3 A9, valid as UTF-8, beside a lone E9 and a lone E8, which
    // are not. Whichever encoding the writer picks, the reader has to recover the texts without
    // suspecting damage.
    QTest::newRow("mojibake beside two accents")
        << QStringList{"\u00c3\u00a9", "caf\u00e9", "cr\u00e8me"};
    QTest::newRow("inner quotes and a line break")
        << QStringList{"32\" screen", "a\r\nb", "\"", "\"\""};
    QTest::newRow("beyond Windows-1252") << QStringList{"\u20ac", "\u4e2d", "caf\u00e9"};
}

// Holds writer and reader to each other: what one chooses, the other must recognise as undamaged.
// If this broke, a list the program had just saved would be reported as damaged when it is next
// read.
void TestRecordFile::writtenFilesNeverReadAsDamaged() {
    QFETCH(QStringList, texts);
    RecordWriter writer;
    for (const QString& text : texts)
        writer.writeTextRecord(text);
    RecordReader reader(writer.encoded());
    QCOMPARE(readAllTexts(reader), texts);
    QVERIFY(!reader.damaged());
}

void TestRecordFile::badInputNeverLosesEarlierFields_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("truncated in a quoted field")
        << QByteArray("\"milk\"\r\n\"eggs\"\r\n\"bre") << QStringList{"milk", "eggs", "bre"};
    // The opening quote alone already starts a field, so an empty text comes back and not the end
    // of the file.
    QTest::newRow("truncated after the opening quote")
        << QByteArray("\"milk\"\r\n\"") << QStringList{"milk", ""};
    // The CR that is left is a line end by itself, so cutting off the LF costs nothing and adds no
    // field.
    QTest::newRow("truncated in the line end")
        << QByteArray("\"milk\"\r\n\"eggs\"\r") << QStringList{"milk", "eggs"};
    QTest::newRow("NUL bytes only") << QByteArray(4, '\0') << QStringList{QString(4, QChar(0))};
    QTest::newRow("invalid UTF-8 after records")
        << QByteArray("\"milk\"\r\n\xff\xfe\r\n") << QStringList{"milk", "\u00ff\u00fe"};
    // What follows a closing quote on its line is dropped, whatever it is.
    QTest::newRow("stray quotes") << QByteArray("\"a\"\"\"b\"\"c\r\n\"d\"\r\n")
                                  << QStringList{"a\"", "d"};
}

// Goes through a file so that open() is covered as well: it has to succeed on bad content, since
// only a file that cannot be read counts as a failure.
void TestRecordFile::badInputNeverLosesEarlierFields() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad"));
    QVERIFY(writeFile(path, bytes));
    RecordReader reader;
    QVERIFY(reader.open(path));
    QCOMPARE(readAllTexts(reader), fields);
    QVERIFY(reader.atEnd());
    // Reading again at the end keeps giving nothing, so a caller may ask once too often.
    QCOMPARE(reader.readText(), std::nullopt);
}

void TestRecordFile::tenMegabyteLine_data() {
    QTest::addColumn<bool>("quoted");
    QTest::newRow("quoted") << true;
    QTest::newRow("unquoted") << false;
}

void TestRecordFile::tenMegabyteLine() {
    QFETCH(bool, quoted);
    // 10 * 1024 * 1024 is 10,485,760 characters in one field, with no separator or line end inside
    // it.
    const QByteArray big(10 * 1024 * 1024, 'x');
    const QByteArray bytes = (quoted ? '"' + big + '"' : big) + "\r\n\"after\"\r\n";
    RecordReader reader(bytes);
    const std::optional<QString> first = reader.readText();
    QVERIFY(first.has_value());
    QCOMPARE(first->size(), big.size());
    // The second record shows that the long field ended in the right place: one character too many
    // or too few would spoil this text.
    QCOMPARE(reader.readText(), std::optional<QString>(QStringLiteral("after")));
    QVERIFY(reader.atEnd());
}

// "complete" tells whether the items account for the whole file. A caller needs it to know that
// writing the items back would lose nothing.
void TestRecordFile::itemListFileSaysWhetherItWasReadToItsEnd_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("complete");
    QTest::newRow("one field a record")
        << QByteArray("\"kg\"\r\n\"g\"\r\n") << QStringList{"kg", "g"} << true;
    // A last record without a line end is still complete; the end of the file closes it.
    QTest::newRow("two fields in a record, no last line end")
        << QByteArray("\"kg\",\"g\"\r\n\"lb\"") << QStringList{"kg", "g", "lb"} << true;
    QTest::newRow("empty file") << QByteArray() << QStringList() << true;
    // Both items are read, but the blanks behind them are characters that belong to no field, so
    // the file was not read to its end.
    QTest::newRow("blanks after the last record")
        << QByteArray("\"kg\"\r\n\"g\"\r\n \t ") << QStringList{"kg", "g"} << false;
    QTest::newRow("blanks alone") << QByteArray("   ") << QStringList() << false;
}

void TestRecordFile::itemListFileSaysWhetherItWasReadToItsEnd() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    QFETCH(bool, complete);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.unt"));
    QVERIFY(writeFile(path, bytes));
    const std::optional<ItemListFileContents> contents = readItemListFile(path);
    // An incomplete file still gives contents; whether it was read to its end is reported in the
    // flag alone.
    QVERIFY(contents.has_value());
    QCOMPARE(contents->items, items);
    QCOMPARE(contents->complete, complete);
}

// A missing file and a folder both give no value. That differs from an empty file, which gives an
// empty list that is complete.
void TestRecordFile::itemListFileThatCannotBeOpened() {
    QTemporaryDir dir;
    QString error;
    QVERIFY(!readItemListFile(dir.filePath(QStringLiteral("missing.unt")), &error).has_value());
    QVERIFY(!error.isEmpty());
    QVERIFY(!readItemListFile(dir.path(), &error).has_value());
}

void TestRecordFile::openedBytesComeBackExactly_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("UTF-8") << QByteArray("\"cr\xC3\xA8me\"\r\n\"\xE2\x82\xAC 2\"\r\n") << false;
    // Reading skips the mark, but bytes() has to return it, since a copy without it would not be
    // the same file.
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF\"tea\"\r\n") << false;
    QTest::newRow("Windows-1252, undefined bytes too")
        << QByteArray("\"cr\xE8me\"\r\n\"\x80\x81\x8D\x9D\xFF\"\r\n") << false;
    // The explicit length keeps the NUL bytes in the array; built from the plain literal, it would
    // end at the first of them.
    QTest::newRow("NUL bytes") << QByteArray("\"a\"\r\n\"\0\0\"\r\n", 12) << true;
    QTest::newRow("a stray byte after a text, UTF-8")
        << QByteArray("\"r\xC3\xA9sum\xC3\xA9\"x,\"Dry\"\r\n") << true;
    QTest::newRow("a stray byte after a text, Windows-1252")
        << QByteArray("\"r\xE9sum\xE9\"x,\"Dry\"\r\n") << true;
    // Three good accents surround one FF. The bytes asked for afterwards must hold that FF itself,
    // not a replacement character in UTF-8.
    QTest::newRow("UTF-8 with a damaged byte")
        << QByteArray("\"\xC3\xA9t\xC3\xA9\"\r\n\"caf\xC3\xA9\"\r\n\"\xFF\"\r\n") << true;
    QTest::newRow("a text cut off") << QByteArray("\"tea\"\r\n\"cof") << true;
}

void TestRecordFile::openedBytesComeBackExactly() {
    // What a damaged copy keeps: the file's own bytes, whichever way it was read.
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.drl"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closing flushes what QFile still buffers, so the reader below sees the complete file.
    file.close();
    RecordReader reader;
    QVERIFY(reader.open(path));
    // The loop body is empty because only the reading matters: the whole file is gone through
    // before the flag and the bytes are compared. The second condition stops the loop when
    // characters are left but no field is.
    while (!reader.atEnd() && reader.readText()) {
    }
    QCOMPARE(reader.damaged(), damaged);
    QCOMPARE(reader.bytes(), bytes);
    // The second request guards against an accessor that hands its buffer away or converts it in
    // place on the first.
    QCOMPARE(reader.bytes(), bytes); // asked again
}

// The guiless main creates a QCoreApplication, so the tests need no display. The .moc include
// below is needed because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_core_record_file.moc"

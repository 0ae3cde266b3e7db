// The shipped sample lists and how a language folder is found and read.
#include "core/list_files.h"
#include "core/sample_lists.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvan;

namespace {

// The macro has to expand to a string literal, since QStringLiteral takes nothing else.
const QString shipped = QStringLiteral(TALLYVAN_SAMPLES_DIR);

// Makes missing parent folders first, so a test can name a file in a language folder that doesn't
// exist yet. A short write counts as failure.
bool write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A sample folder of one language holding one sample "week" (and what `index` names).
void makeLanguage(const QString& root, const QString& language, const QByteArray& index) {
    // QVERIFY returns from the function it stands in, so a failure in here marks the test as
    // failed but the calling test still runs on.
    const QDir dir(QDir(root).filePath(language));
    QVERIFY(write(dir.filePath(QStringLiteral("Samples")), index));
    QVERIFY(write(dir.filePath(QStringLiteral("week.drl")), "\"milk\"\r\n\"bread\"\r\n"));
    QVERIFY(write(dir.filePath(QStringLiteral("week.ctg")), "\"Dairy\"\r\n"));
    QVERIFY(write(dir.filePath(QStringLiteral("week.unt")), "\"l\"\r\n"));
}

// A set keeps equal texts once: "l", "kg", "l" gives 2 entries against 3 in the list. The
// comparison is case-sensitive, so "Milk" and "milk" are no duplicates.
bool hasDuplicates(const QStringList& list) {
    return QSet<QString>(list.cbegin(), list.cend()).size() != list.size();
}

} // namespace

// The first two tests read the shipped folder and change nothing there; the other three build
// their own folders in a temporary directory. Qt Test pairs each test with its rows through the
// _data suffix, so the two names must change together.
class TestCoreSampleLists : public QObject {
    Q_OBJECT
private slots:
    void everyLanguageShipsTheSameSamples_data();
    void everyLanguageShipsTheSameSamples();
    void shippedFilesAreInTheOriginalFormat();
    void languageFolderOrEnglish_data();
    void languageFolderOrEnglish();
    void indexLeavesOutWhatNamesNoFileBesideIt();
    void sampleIsReadWholeOrNotAtAll_data();
    void sampleIsReadWholeOrNotAtAll();
};

void TestCoreSampleLists::everyLanguageShipsTheSameSamples_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Each language has the four samples in the same order, each read whole, without duplicates,
// and with a category and a unit list to go with it.
void TestCoreSampleLists::everyLanguageShipsTheSameSamples() {
    QFETCH(QString, language);
    const QString folder = sampleFolderFor(shipped, language);
    // A language without samples falls back to English, so without this comparison a missing "de"
    // folder would pass unnoticed on the English lists.
    QCOMPARE(folder, QDir(shipped).filePath(language));
    const QList<SampleList> index = readSampleIndex(folder);
    QStringList names;
    QSet<QChar> keys;
    for (const SampleList& sample : index) {
        names.append(sample.name);
        // Each caption has its own access key.
        const qsizetype amp = sample.caption.indexOf(QLatin1Char('&'));
        // The second condition refuses a caption that ends in "&", where reading the next
        // character would run past the end.
        QVERIFY2(amp >= 0 && amp + 1 < sample.caption.size(), qPrintable(sample.caption));
        // Lower case makes "&Party" and "&party" clash on the same key, "p".
        const QChar key = sample.caption.at(amp + 1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(sample.caption));
        keys.insert(key);
    }
    // Compares order as well as content, so moving a record in one language's index fails here.
    QCOMPARE(names, (QStringList{"weekly-shop", "camping-trip", "holiday-packing", "party"}));
    for (const SampleList& sample : index) {
        QString error;
        const std::optional<SampleListContents> contents =
            readSampleList(folder, sample.name, &error);
        QVERIFY2(contents, qPrintable(sample.name + ": " + error));
        // These are lower limits for each sample; the exact sizes are checked only for the weekly
        // shop, further down.
        QVERIFY2(contents->items.size() >= 20, qPrintable(sample.name));
        QVERIFY2(contents->categories.size() >= 5, qPrintable(sample.name));
        QVERIFY2(contents->units.size() >= 5, qPrintable(sample.name));
        for (const QStringList* list :
             {&contents->items, &contents->categories, &contents->units}) {
            QVERIFY2(!hasDuplicates(*list), qPrintable(sample.name));
            QVERIFY2(!list->contains(QString()), qPrintable(sample.name));
        }
    }
    // The weekly shop is a real week's shopping.
    const std::optional<SampleListContents> week = readSampleList(folder, "weekly-shop");
    QVERIFY(week);
    // Exact sizes, the same for each language: adding an item to one weekly shop means adding it
    // to the others and changing this number.
    QCOMPARE(week->items.size(), 40);
    QCOMPARE(week->categories.size(), 8);
    QCOMPARE(week->units.size(), 9);
}

// What the program itself writes: one quoted text a record, CR LF, Windows-1252 where the text
// fits, so any copy of the program reads them as they are meant.
void TestCoreSampleLists::shippedFilesAreInTheOriginalFormat() {
    const QStringList languages = QDir(shipped).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // QDir sorts by name unless told otherwise, hence this order. A new language folder fails here
    // until it is listed, and it needs its own row in the test above too.
    QCOMPARE(languages, (QStringList{"de", "en", "fr"}));
    for (const QString& language : languages) {
        const QDir dir(QDir(shipped).filePath(language));
        for (const QString& name : dir.entryList(QDir::Files)) {
            const QString path = dir.filePath(name);
            std::optional<ItemListFileContents> contents = readItemListFile(path);
            // Getting contents back is not enough, since the reader reports an unfinished or
            // damaged file through these two flags.
            QVERIFY2(contents && contents->complete && !contents->damaged, qPrintable(path));
            QVERIFY2(!contents->items.isEmpty(), qPrintable(path));
            // The index holds a name and a caption in each record, so the one-text-a-record form
            // rebuilt below doesn't fit it. It has no extension either.
            if (name == QLatin1String("Samples"))
                continue;
            // Takes the text after the last dot, so "party.drl" gives "drl".
            QCOMPARE(name.section(QLatin1Char('.'), -1).size(), 3);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray expected;
            for (const QString& item : contents->items) {
                // A fresh encoder for each item keeps an error from one text out of the next. The
                // encoding runs when its result is turned into a QByteArray, so hasError() can
                // only be asked after that.
                QStringEncoder cp1252("Windows-1252");
                expected += '"' + QByteArray(cp1252.encode(item)) + "\"\r\n";
                QVERIFY2(!cp1252.hasError(), qPrintable(item));
            }
            // Compares raw bytes, as the file is opened without text translation. The unit "l"
            // must take exactly five bytes: quote, letter, quote, CR and LF. A missing last line
            // end or a stray blank fails.
            QCOMPARE(file.readAll(), expected);
        }
    }
}

void TestCoreSampleLists::languageFolderOrEnglish_data() {
    QTest::addColumn<QStringList>("folders"); // languages with a sample
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("found"); // the language folder found, empty for none
    QTest::newRow("own language") << QStringList{"en", "de"} << "de"
                                  << "de";
    QTest::newRow("none of its own") << QStringList{"en", "de"} << "es"
                                     << "en";
    QTest::newRow("English") << QStringList{"en", "de"} << "en"
                             << "en";
    // A folder in some other language is no substitute: "de" is there, but the result stays empty.
    QTest::newRow("no English either") << QStringList{"de"} << "fr" << QString();
    // The samples folder is not quite bare in this row, as the test always adds an "it" folder
    // with an empty index.
    QTest::newRow("nothing shipped") << QStringList{} << "en" << QString();
    // A language is a folder name, never a way out of the samples folder.
    QTest::newRow("a path for a language") << QStringList{"en"} << "../en"
                                           << "en";
}

void TestCoreSampleLists::languageFolderOrEnglish() {
    QFETCH(QStringList, folders);
    QFETCH(QString, language);
    QFETCH(QString, found);
    QTemporaryDir root;
    for (const QString& folder : folders)
        makeLanguage(root.path(), folder, "\"week\",\"&Week\"\r\n");
    // A folder whose index names nothing is no language.
    makeLanguage(root.path(), QStringLiteral("it"), QByteArray());
    // The empty case is handled apart because joining an empty name to the root would give the
    // root's own path instead of an empty result.
    QCOMPARE(sampleFolderFor(root.path(), language),
             found.isEmpty() ? QString() : root.filePath(found));
    // The "it" folder and its three list files exist, so this shows that the index decides, not
    // the folder. With "en" and "de" made the answer is "en"; with "de" alone it is empty.
    QCOMPARE(sampleFolderFor(root.path(), QStringLiteral("it")),
             folders.contains(QStringLiteral("en")) ? root.filePath(QStringLiteral("en"))
                                                    : QString());
    // No samples folder at all gives an empty result, even for a language that was found above.
    QCOMPARE(sampleFolderFor(QString(), language), QString());
}

void TestCoreSampleLists::indexLeavesOutWhatNamesNoFileBesideIt() {
    QTemporaryDir root;
    // Two good records stand among five bad ones: two names with a path in them, an empty name, an
    // empty caption, and a record with no caption.
    makeLanguage(root.path(), QStringLiteral("en"),
                 "\"week\",\"&Week\"\r\n"
                 "\"../party\",\"&Party\"\r\n"
                 "\"sub/camp\",\"&Camp\"\r\n"
                 "\"\",\"&Nothing\"\r\n"
                 "\"trip\",\"\"\r\n"
                 "\"holiday\",\"&Holiday\"\r\n"
                 "\"odd\"\r\n");
    // The good records keep their order, and a bad one doesn't end the reading, as "holiday" comes
    // after four of them. "holiday" is listed although no list files were made for it, so the
    // index is judged by its text alone.
    const QList<SampleList> index = readSampleIndex(root.filePath(QStringLiteral("en")));
    QCOMPARE(index, (QList<SampleList>{{"week", "&Week"}, {"holiday", "&Holiday"}}));
    // A folder that doesn't exist reads as an empty index.
    QVERIFY(readSampleIndex(root.filePath(QStringLiteral("none"))).isEmpty());
}

void TestCoreSampleLists::sampleIsReadWholeOrNotAtAll_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // empty: the file is removed
    // An empty file name leaves the sample untouched, which makes this the one row that must read.
    QTest::newRow("as made") << QString() << QByteArray();
    QTest::newRow("no units file") << "week.unt" << QByteArray();
    QTest::newRow("no categories file") << "week.ctg" << QByteArray();
    QTest::newRow("no Master List file") << "week.drl" << QByteArray();
    // Only blanks after the last record: the reader stops short of the end.
    QTest::newRow("cut short") << "week.drl" << QByteArray("\"milk\"\r\n  ");
}

void TestCoreSampleLists::sampleIsReadWholeOrNotAtAll() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QTemporaryDir root;
    makeLanguage(root.path(), QStringLiteral("en"), "\"week\",\"&Week\"\r\n");
    const QDir dir(root.filePath(QStringLiteral("en")));
    if (!file.isEmpty()) {
        // Removing comes first in both cases; a row with bytes then puts a new file in its place.
        QFile::remove(dir.filePath(file));
        if (!bytes.isEmpty())
            QVERIFY(write(dir.filePath(file), bytes));
    }
    QString error;
    const std::optional<SampleListContents> contents =
        readSampleList(dir.path(), QStringLiteral("week"), &error);
    if (file.isEmpty()) {
        // Has to come before the comparisons, which look inside the optional.
        QVERIFY2(contents, qPrintable(error));
        QCOMPARE(contents->items, (QStringList{"milk", "bread"}));
        QCOMPARE(contents->categories, QStringList{"Dairy"});
        QCOMPARE(contents->units, QStringList{"l"});
    } else {
        QVERIFY(!contents);
        // The error must name the file at fault, such as "week.ctg", so that one of three can be
        // told from the others.
        QVERIFY2(error.contains(file), qPrintable(error));
    }
    // From this folder the path leads back to the same "week". In the untouched row all its files
    // are there, so the refusal can only come from the form of the name.
    QVERIFY(!readSampleList(dir.path(), QStringLiteral("../en/week")));
}

QTEST_GUILESS_MAIN(TestCoreSampleLists)
#include "tst_core_sample_lists.moc"

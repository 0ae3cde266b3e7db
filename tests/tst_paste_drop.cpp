// Paste, drop and input method text into every text field of every window. Registered to run on
// an X server of its own (Xvfb) where one can be started: a clipboard without an owner there is
// data without a single format, what the user has right after logging in or once the program that
// copied has closed. The offscreen platform's empty clipboard is no data at all, which never
// reaches a text box.
#include "fakes/every_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <limits>
#include <memory>

using namespace tallyvan;

namespace {

enum class Holding { Nothing, ImageOnly, HugeText };

// About 10 MB of text as copied from a document: lines of words with tabs and accents.
const QString& hugeText() {
    static const QString text = [] {
        const QString line = QStringLiteral("2 kg apples\tfresh, Grüße aus Köln; dairy & fruit\n");
        constexpr qsizetype size = 10 * 1024 * 1024;
        QString t;
        t.reserve(size + line.size());
        while (t.size() < size)
            t += line;
        return t;
    }();
    return text;
}

QString textHeld(Holding holding) {
    return holding == Holding::HugeText ? hugeText() : QString();
}

QMimeData* mimeDataHolding(Holding holding) {
    auto* data = new QMimeData;
    if (holding == Holding::ImageOnly) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        data->setImageData(image);
    } else if (holding == Holding::HugeText) {
        data->setText(hugeText());
    }
    return data;
}

// Every line edit (a drop-down box's edit part too) and every text box in the window.
QList<QWidget*> textFields(QWidget* window) {
    QList<QWidget*> fields;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QTextEdit*>(w))
            fields << w;
    return fields;
}

QString describe(const QWidget* field) {
    const QWidget* named =
        field->objectName().isEmpty() && field->parentWidget() ? field->parentWidget() : field;
    return QStringLiteral("%1 (%2)").arg(named->objectName(),
                                         QString::fromLatin1(field->metaObject()->className()));
}

QString textOf(const QWidget* field) {
    if (auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(field))
        return plain->toPlainText();
    return qobject_cast<const QTextEdit*>(field)->toPlainText();
}

bool readOnly(const QWidget* field) {
    if (auto* line = qobject_cast<const QLineEdit*>(field))
        return line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(field))
        return plain->isReadOnly();
    return qobject_cast<const QTextEdit*>(field)->isReadOnly();
}

// A line edit's length limit; a text box has none.
qsizetype limitOf(const QWidget* field) {
    if (auto* line = qobject_cast<const QLineEdit*>(field))
        return line->maxLength();
    return std::numeric_limits<qsizetype>::max();
}

// Gives an empty field a text of its own, so a paste that wipes it shows, and puts the cursor
// after its text.
void prepare(QWidget* field) {
    const QString start = QStringLiteral("Start");
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        if (line->text().isEmpty())
            line->setText(start);
        line->end(false);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        if (plain->toPlainText().isEmpty())
            plain->setPlainText(start);
        plain->moveCursor(QTextCursor::End);
    } else if (auto* rich = qobject_cast<QTextEdit*>(field)) {
        if (rich->toPlainText().isEmpty())
            rich->setPlainText(start);
        rich->moveCursor(QTextCursor::End);
    }
}

// What `before` becomes when `inserted` goes in at `at`, cut to what the field's limit leaves room
// for; a read-only field keeps its text.
QString expectedText(const QWidget* field, const QString& before, const QString& inserted,
                     qsizetype at) {
    if (readOnly(field))
        return before;
    const qsizetype room = std::max<qsizetype>(0, limitOf(field) - before.size());
    QString after = before;
    return after.insert(at, inserted.left(room));
}

// A scroll area takes drops on its viewport.
QWidget* dropTarget(QWidget* field) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(field))
        return area->viewport();
    return field;
}

// Drags `data` onto the top-left corner of the field as a drag from another program does:
// enter, move, and drop only where the field took the drag. True when the field took the drop.
bool dragAndDrop(QWidget* field, const QMimeData* data) {
    QWidget* target = dropTarget(field);
    const QPoint at(1, 1);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Rows of every window with every kind of data, and whether the window holds text fields.
void addWindowRows(const QList<QPair<const char*, Holding>>& kinds) {
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<bool>("hasFields");
    QTest::addColumn<Holding>("holding");
    const QStringList withoutFields = {QStringLiteral("shop order"), QStringLiteral("about"),
                                       QStringLiteral("splash"), QStringLiteral("send to phone")};
    for (const auto& [name, make] : everyWindow())
        for (const auto& [kind, holding] : kinds)
            QTest::addRow("%s, %s", name, kind)
                << make << !withoutFields.contains(QString::fromLatin1(name)) << holding;
}

} // namespace

Q_DECLARE_METATYPE(Holding)

class TestPasteDrop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pasteKeepsFieldsSane_data();
    void pasteKeepsFieldsSane();
    void dropKeepsFieldsSane_data();
    void dropKeepsFieldsSane();
    void inputMethodCommitKeepsFieldsSane_data();
    void inputMethodCommitKeepsFieldsSane();
    void dragWithoutDataLeavesTextBoxesAlone();
};

void TestPasteDrop::initTestCase() {
#ifdef TALLYVAN_PASTE_PLATFORM
    // Registered for X11: running elsewhere would quietly skip the clipboard that holds nothing.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral(TALLYVAN_PASTE_PLATFORM));
#endif
    qInfo("platform: %s", qPrintable(QGuiApplication::platformName()));
}

void TestPasteDrop::cleanup() {
    QGuiApplication::clipboard()->clear();
}

void TestPasteDrop::pasteKeepsFieldsSane_data() {
    addWindowRows({{"empty clipboard", Holding::Nothing},
                   {"image-only clipboard", Holding::ImageOnly},
                   {"10 MB text clipboard", Holding::HugeText}});
}

void TestPasteDrop::pasteKeepsFieldsSane() {
    QFETCH(WindowMaker, make);
    QFETCH(bool, hasFields);
    QFETCH(Holding, holding);
    ShownWindow shown(make);
    const QList<QWidget*> fields = textFields(shown.window);
    QCOMPARE(!fields.isEmpty(), hasFields);

    QClipboard* clipboard = QGuiApplication::clipboard();
    if (holding == Holding::Nothing) {
        clipboard->clear();
        // Null on some platforms, a clipboard without a single format on X11.
        const QMimeData* held = clipboard->mimeData();
        QVERIFY(!held || held->formats().isEmpty());
    } else {
        clipboard->setMimeData(mimeDataHolding(holding));
    }

    for (QWidget* field : fields) {
        prepare(field);
        const QString before = textOf(field);
        QElapsedTimer took;
        took.start();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        const qint64 ms = took.elapsed();
        const QString after = textOf(field);
        QVERIFY2(after == expectedText(field, before, textHeld(holding), before.size()),
                 qPrintable(QStringLiteral("%1: %2 characters before, %3 after")
                                .arg(describe(field))
                                .arg(before.size())
                                .arg(after.size())));
        // A field with a limit takes only what fits, at once.
        if (limitOf(field) < std::numeric_limits<qsizetype>::max())
            QVERIFY2(ms < 5000, qPrintable(describe(field) + QStringLiteral(": %1 ms").arg(ms)));
    }
}

void TestPasteDrop::dropKeepsFieldsSane_data() {
    addWindowRows({{"drop without data", Holding::Nothing},
                   {"image-only drop", Holding::ImageOnly},
                   {"10 MB text drop", Holding::HugeText}});
}

void TestPasteDrop::dropKeepsFieldsSane() {
    QFETCH(WindowMaker, make);
    QFETCH(bool, hasFields);
    QFETCH(Holding, holding);
    ShownWindow shown(make);
    const QList<QWidget*> fields = textFields(shown.window);
    QCOMPARE(!fields.isEmpty(), hasFields);
    const std::unique_ptr<QMimeData> data(mimeDataHolding(holding));

    for (QWidget* field : fields) {
        prepare(field);
        const QString before = textOf(field);
        const bool taken = dragAndDrop(field, data.get());
        const QString after = textOf(field);
        // Only a field that can change takes a drop, and only of text.
        QCOMPARE(taken, holding == Holding::HugeText && !readOnly(field));
        QVERIFY2(after == expectedText(field, before, textHeld(holding), 0),
                 qPrintable(QStringLiteral("%1: %2 characters before, %3 after")
                                .arg(describe(field))
                                .arg(before.size())
                                .arg(after.size())));
    }
}

void TestPasteDrop::inputMethodCommitKeepsFieldsSane_data() {
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    for (const auto& [name, make] : everyWindow()) {
        QTest::addRow("%s, composed word", name) << make << QString() << QStringLiteral("Grüße");
        QTest::addRow("%s, still composing", name) << make << QStringLiteral("gr") << QString();
        QTest::addRow("%s, 10 MB at once", name) << make << QString() << hugeText();
    }
}

void TestPasteDrop::inputMethodCommitKeepsFieldsSane() {
    QFETCH(WindowMaker, make);
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    ShownWindow shown(make);
    for (QWidget* field : textFields(shown.window)) {
        prepare(field);
        const QString before = textOf(field);
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QApplication::sendEvent(field, &event);
        const QString after = textOf(field);
        // Text still being composed is shown beside the field's text, never put into it.
        QVERIFY2(after == expectedText(field, before, commit, before.size()),
                 qPrintable(QStringLiteral("%1: %2 characters before, %3 after")
                                .arg(describe(field))
                                .arg(before.size())
                                .arg(after.size())));
    }
}

void TestPasteDrop::dragWithoutDataLeavesTextBoxesAlone() {
    // A drag carries no data only when a program hands one over half made; a text box refuses it
    // as it refuses data without text.
    int boxes = 0;
    for (const auto& [name, make] : everyWindow()) {
        ShownWindow shown(make);
        for (QWidget* field : textFields(shown.window)) {
            if (!qobject_cast<QAbstractScrollArea*>(field))
                continue;
            ++boxes;
            prepare(field);
            const QString before = textOf(field);
            QWidget* target = dropTarget(field);
            QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, nullptr, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QVERIFY2(!enter.isAccepted(), name);
            QDropEvent drop(QPointF(1, 1), Qt::CopyAction, nullptr, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            QVERIFY2(!drop.isAccepted(), name);
            QCOMPARE(textOf(field), before);
        }
    }
    // The Add-in Item and Help windows' boxes at least.
    QVERIFY(boxes >= 2);
}

QTEST_MAIN(TestPasteDrop)
#include "tst_paste_drop.moc"

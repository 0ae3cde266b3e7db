#include "fakes/every_window.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

#include <memory>

using namespace tallyvan;

namespace {

// What a screen reader would call the widget: its accessible name, a buddy label's text, or
// whatever the widget's accessible interface makes of it.
QString spokenName(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString spokenValue(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Value) : QString();
}

QString describe(const QWidget* widget) {
    return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                         QString::fromLatin1(widget->metaObject()->className()));
}

QComboBox* ownerBox(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* box = qobject_cast<QComboBox*>(p))
            return box;
    return nullptr;
}

// Every control the user can tab or click into: it takes focus, and it is not put away for good.
// Pages of a tab control are hidden while another page is up, so only the control's own hidden
// flag counts; a control that hands its focus to another is reached through that one. The lists
// that drop down from boxes are walked too.
QList<QWidget*> reachableControls(QWidget* window) {
    QList<QWidget*> controls{window}; // announced when it opens, by its title or its name
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || w->isHidden() || w->focusProxy())
            continue;
        if (auto* box = ownerBox(w); box && box->isHidden())
            continue; // the list of a box put away is put away with it
        controls << w;
    }
    return controls;
}

// The text a label shows, as a reader would get it: markup and mnemonic marks taken out.
QString shownText(const QLabel* label) {
    QString text = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    if (label->buddy())
        text.remove(QLatin1Char('&'));
    return text.simplified();
}

// A box and the parts inside it (its edit part, its drop-down list) are one control to the user.
QWidget* wholeControl(QWidget* widget) {
    QComboBox* box = ownerBox(widget);
    return box ? box : widget;
}

// Builds a window of `make` over a main window whose boxes, lists and file names are filled, so
// a control that speaks its text, a box whose items are hidden, or a label that hides its value
// is caught.
struct WalkedWindow : ShownWindow {
    explicit WalkedWindow(const WindowMaker& make)
        : ShownWindow(make, [](MainWindowHarness& h) {
              h.ui().unitBox->setText(QStringLiteral("kg"));
              h.ui().noteBox->setText(QStringLiteral("fresh"));
              h.ui().categoryBox->setText(QStringLiteral("dairy"));
              // The category view lies over both lists when asked for; walk it too.
              h.ui().categoryViewBox->show();
          }) {}
};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyReachableControlHasASpokenName_data();
    void everyReachableControlHasASpokenName();
    void noTwoReachableControlsShareAName_data();
    void noTwoReachableControlsShareAName();
    void labelsSpeakWhatTheyShow_data();
    void labelsSpeakWhatTheyShow();
    void everyBoxExposesItsItems_data();
    void everyBoxExposesItsItems();
    void panelsAreNotWindowFrames_data();
    void panelsAreNotWindowFrames();
    void clockPanelsKeepTheirNames();
    void progressPanelIsAProgressBar();
    void mainWindowFieldsSayWhatTheyAreFor();
    void listsDescribeThemselvesWithTheirTooltip();
};

void TestAccessibility::everyReachableControlHasASpokenName_data() {
    QTest::addColumn<WindowMaker>("make");
    for (const auto& [name, make] : everyWindow())
        QTest::newRow(name) << make;
}

void TestAccessibility::everyReachableControlHasASpokenName() {
    QFETCH(WindowMaker, make);
    WalkedWindow walked(make);
    QWidget* window = walked.window;
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const QList<QWidget*> controls = reachableControls(window);
    QVERIFY(controls.size() > 1 || qobject_cast<SplashWindow*>(window));
    QStringList silent;
    for (QWidget* control : controls) {
        const QString name = spokenName(control).trimmed();
        const QString value = spokenValue(control).trimmed();
        if (name.isEmpty())
            silent << describe(control) + QStringLiteral(": no name");
        else if (qobject_cast<QComboBox*>(control) && name == value)
            silent << describe(control) + QStringLiteral(": speaks its text \"%1\"").arg(name);
    }
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral("; "))));
}

void TestAccessibility::noTwoReachableControlsShareAName_data() {
    everyReachableControlHasASpokenName_data();
}

void TestAccessibility::noTwoReachableControlsShareAName() {
    QFETCH(WindowMaker, make);
    WalkedWindow walked(make);
    QVERIFY(QTest::qWaitForWindowExposed(walked.window));
    QMap<QString, QWidget*> named;
    QStringList shared;
    for (QWidget* control : reachableControls(walked.window)) {
        const QString name = spokenName(control).trimmed();
        if (name.isEmpty())
            continue; // told by everyReachableControlHasASpokenName
        QWidget* whole = wholeControl(control);
        QWidget* other = named.value(name);
        if (other && other != whole)
            shared
                << QStringLiteral("\"%1\": %2 and %3").arg(name, describe(other), describe(whole));
        else
            named.insert(name, whole);
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
}

void TestAccessibility::labelsSpeakWhatTheyShow_data() {
    everyReachableControlHasASpokenName_data();
}

// A label that shows a value (a file name, a title, the time) must let a reader hear that value,
// as its name or as its value; a caption names its field through its buddy, not by its words.
void TestAccessibility::labelsSpeakWhatTheyShow() {
    QFETCH(WindowMaker, make);
    WalkedWindow walked(make);
    QVERIFY(QTest::qWaitForWindowExposed(walked.window));
    int heard = 0;
    QStringList unheard;
    for (QLabel* label : walked.window->findChildren<QLabel*>()) {
        const QString text = shownText(label);
        if (text.isEmpty() || label->isHidden())
            continue;
        const QString name = spokenName(label).simplified();
        const QString value = spokenValue(label).simplified();
        if (name == text || value == text)
            ++heard;
        else
            unheard << QStringLiteral("%1 shows \"%2\" but speaks \"%3\" (value \"%4\")")
                           .arg(describe(label), text, name, value);
    }
    QVERIFY2(unheard.isEmpty(), qPrintable(unheard.join(QStringLiteral("; "))));
    QVERIFY(heard > 0 || qobject_cast<SplashWindow*>(walked.window) ||
            qobject_cast<AboutWindow*>(walked.window) || qobject_cast<HelpWindow*>(walked.window));
}

void TestAccessibility::everyBoxExposesItsItems_data() {
    everyReachableControlHasASpokenName_data();
}

void TestAccessibility::everyBoxExposesItsItems() {
    QFETCH(WindowMaker, make);
    WalkedWindow walked(make);
    QVERIFY(QTest::qWaitForWindowExposed(walked.window));
    QStringList hidden;
    for (QComboBox* box : walked.window->findChildren<QComboBox*>()) {
        if (box->isHidden())
            continue;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box);
        QVERIFY(spoken);
        QAccessibleInterface* list = nullptr;
        for (int i = 0; i < spoken->childCount(); ++i)
            if (QAccessibleInterface* child = spoken->child(i);
                child && child->object() == box->view())
                list = child;
        QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
        QStringList items;
        for (int row = 0; table && row < table->rowCount(); ++row)
            if (QAccessibleInterface* cell = table->cellAt(row, 0))
                items << cell->text(QAccessible::Name);
        QStringList expected;
        for (int row = 0; row < box->count(); ++row)
            expected << box->itemText(row);
        if (!list || items != expected)
            hidden << QStringLiteral("%1 exposes [%2] of [%3]")
                          .arg(describe(box), items.join(QLatin1Char(',')),
                               expected.join(QLatin1Char(',')));
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
}

void TestAccessibility::panelsAreNotWindowFrames_data() {
    everyReachableControlHasASpokenName_data();
}

// Qt presents a plain frame with the role a reader calls a window's frame; a panel inside a
// window is no window.
void TestAccessibility::panelsAreNotWindowFrames() {
    QFETCH(WindowMaker, make);
    WalkedWindow walked(make);
    QVERIFY(QTest::qWaitForWindowExposed(walked.window));
    QStringList frames;
    for (QWidget* widget : walked.window->findChildren<QWidget*>()) {
        if (widget->isHidden() || widget->isWindow())
            continue;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
        if (spoken && spoken->role() == QAccessible::Border)
            frames << describe(widget);
    }
    QVERIFY2(frames.isEmpty(), qPrintable(frames.join(QStringLiteral("; "))));
}

// A reader announces every change of a name; the clock must not announce itself every minute.
// Qt's label raises that change with each new text unless the label has a name of its own (the
// offscreen platform used here delivers no accessibility events to watch directly).
void TestAccessibility::clockPanelsKeepTheirNames() {
    MainWindowHarness h;
    const struct {
        QLabel* panel;
        const char* name;
        const char* shown;
    } panels[] = {{h.ui().panels[0], "time", "12:01"}, {h.ui().panels[1], "date", "01/02/2027"}};
    for (const auto& p : panels) {
        QCOMPARE(spokenName(p.panel), QString::fromLatin1(p.name));
        QCOMPARE(spokenValue(p.panel), p.panel->text());
        QVERIFY(!p.panel->text().isEmpty()); // the clock has filled it
        p.panel->setText(QString::fromLatin1(p.shown));
        QCOMPARE(p.panel->accessibleName(), QString::fromLatin1(p.name));
        QCOMPARE(spokenName(p.panel), QString::fromLatin1(p.name));
        QCOMPARE(spokenValue(p.panel), QString::fromLatin1(p.shown));
        // Screen readers on Linux read the text, not the value.
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(p.panel)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QString::fromLatin1(p.shown));
    }
}

void TestAccessibility::progressPanelIsAProgressBar() {
    MainWindowHarness h;
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(h.ui().printProgress);
    QVERIFY(panel);
    QCOMPARE(panel->role(), QAccessible::ProgressBar);
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Print progress"));
    QAccessibleValueInterface* value = panel->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 100);
    h.ui().printProgress->setPercent(40);
    QCOMPARE(value->currentValue().toInt(), 40);
    QCOMPARE(panel->text(QAccessible::Value), QStringLiteral("40%"));
}

void TestAccessibility::mainWindowFieldsSayWhatTheyAreFor() {
    MainWindowHarness h;
    h.ui().unitBox->setText(QStringLiteral("kg"));
    const struct {
        QWidget* control;
        const char* name;
    } expected[] = {
        {h.ui().itemField, "item"}, {h.ui().amountBox, "amount"},     {h.ui().unitBox, "unit"},
        {h.ui().noteBox, "note"},   {h.ui().categoryBox, "category"},
    };
    for (const auto& e : expected)
        QCOMPARE(spokenName(e.control), QString::fromLatin1(e.name));
    // The box still tells its text, as its value.
    QCOMPARE(spokenValue(h.ui().unitBox), QStringLiteral("kg"));
    // A label that names a field leads to it (Alt+letter, the screen reader's "labelled by").
    QCOMPARE(h.ui().unitCaption->buddy(), h.ui().unitBox);
    QCOMPARE(h.ui().itemCaption->buddy(), h.ui().itemField);
    // The progress panel is announced with what it shows.
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(h.ui().printProgress);
    QVERIFY(panel);
    QVERIFY(!panel->text(QAccessible::Name).isEmpty());
}

void TestAccessibility::listsDescribeThemselvesWithTheirTooltip() {
    MainWindowHarness h;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(h.ui().masterListBox);
    QVERIFY(list);
    QVERIFY(!h.ui().masterListBox->toolTip().isEmpty());
    // While it is empty it also tells where the sample lists are.
    QCOMPARE(list->text(QAccessible::Description), h.ui().masterListBox->toolTip() +
                                                       QLatin1Char(' ') +
                                                       h.ui().masterListBox->emptyHint());
    h.state().masterList.insert(QStringLiteral("milk"));
    QCOMPARE(list->text(QAccessible::Description), h.ui().masterListBox->toolTip());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

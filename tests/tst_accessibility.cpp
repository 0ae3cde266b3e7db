#include "fakes/every_window.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>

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

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyReachableControlHasASpokenName_data();
    void everyReachableControlHasASpokenName();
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
    MainWindowHarness h;
    // Boxes hold text, so a box that speaks its text in place of its name is caught.
    h.ui().unitBox->setText(QStringLiteral("kg"));
    h.ui().noteBox->setText(QStringLiteral("fresh"));
    h.ui().categoryBox->setText(QStringLiteral("dairy"));
    // The category view lies over both lists when asked for; walk it too.
    h.ui().categoryViewBox->show();
    QWidget* window = make(h);
    std::unique_ptr<QWidget> owned(window == &h.window ? nullptr : window);
    window->show();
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
    QCOMPARE(list->text(QAccessible::Description), h.ui().masterListBox->toolTip());
    QVERIFY(!h.ui().masterListBox->toolTip().isEmpty());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

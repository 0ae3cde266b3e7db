#include "platform/spoken_panels.h"

#include <QAccessibleWidget>

namespace tallyvan {

namespace {

// The shown text is the value, and also the text a reader reads out (screen readers on Linux see
// only a name and a text, not a value): read-only, nothing to select.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ValueLabelAccessible(ValueLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

private:
    QString shown() const { return static_cast<ValueLabel*>(widget())->text(); }
};

QAccessibleInterface* spokenPanelAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(ValueLabel::staticMetaObject.className()))
        return new ValueLabelAccessible(static_cast<ValueLabel*>(object));
    if (className == QLatin1String(ToolbarPanel::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<ToolbarPanel*>(object), QAccessible::ToolBar);
    return nullptr;
}

void installSpokenPanels() {
    static const bool installed = [] {
        QAccessible::installFactory(spokenPanelAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

ValueLabel::ValueLabel(const QString& spokenName, QWidget* parent) : QLabel(parent) {
    installSpokenPanels();
    // Set before any text: with a name of its own, a new text raises no change of name.
    setAccessibleName(spokenName);
}

ToolbarPanel::ToolbarPanel(QWidget* parent) : QFrame(parent) {
    installSpokenPanels();
}

} // namespace tallyvan

#include "platform/spoken_panels.h"

#include <QAccessibleWidget>

namespace tallyvan {

namespace {

class ValueLabelAccessible : public QAccessibleWidget {
public:
    explicit ValueLabelAccessible(ValueLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return static_cast<ValueLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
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

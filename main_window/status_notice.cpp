#include "status_notice.h"

#include <QAccessible>
#include <QLabel>
#include <QStatusBar>

namespace tallyvan {

StatusNotice::StatusNotice(QStatusBar* bar, QList<QLabel*> panels, QObject* parent)
    : QObject(parent), m_bar(bar), m_panels(std::move(panels)) {
    connect(m_bar, &QStatusBar::messageChanged, this, &StatusNotice::messageChanged);
}

void StatusNotice::show(const QString& text, int timeoutMs) {
    for (QLabel* panel : std::as_const(m_panels))
        panel->hide();
    m_panelsHidden = true;
    m_bar->showMessage(text, timeoutMs);
    // The bar speaks the notice as its name while it shows; the alert makes a screen reader say
    // it without the user going there.
    m_bar->setAccessibleName(text);
    QAccessibleEvent alert(m_bar, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void StatusNotice::messageChanged(const QString& text) {
    if (!text.isEmpty() || !m_panelsHidden)
        return;
    m_panelsHidden = false;
    m_bar->setAccessibleName(QString());
    for (QLabel* panel : std::as_const(m_panels))
        panel->show();
}

} // namespace tallyvan

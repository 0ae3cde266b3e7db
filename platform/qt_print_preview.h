#pragma once

#include "platform/services.h"

#include <QPointer>
#include <QWidget>

class QPrinter;

namespace tallyvan {

// Qt's print preview on the printer the printouts use: its pages are drawn by QtPrinter, the
// code that draws the printouts, and its print button prints on that printer.
class QtPrintPreview : public PrintPreview {
public:
    QtPrintPreview(QPrinter& printer, QWidget* parent = nullptr)
        : m_printer(printer), m_parent(parent) {}

    PreviewOutcome show(const DrawDocument& draw) override;

    // The window the preview is shown over (the main window once it exists).
    void setParent(QWidget* parent) { m_parent = parent; }

private:
    QPrinter& m_printer;
    QPointer<QWidget> m_parent;
};

} // namespace tallyvan

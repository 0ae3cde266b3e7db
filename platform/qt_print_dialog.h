#pragma once

#include "platform/services.h"

#include <QPointer>
#include <QWidget>

class QPrinter;

namespace tallyvan {

// The print dialog on the printer the printouts use: the printer chosen in it is the one the
// next printout goes to.
class QtPrintDialog : public PrintDialog {
public:
    QtPrintDialog(QPrinter& printer, QWidget* parent = nullptr)
        : m_printer(printer), m_parent(parent) {}

    bool choosePrinter() override;

    // Copies and page range back to one whole copy: of the dialog's choices only the printer
    // counts.
    static void keepOnlyThePrinter(QPrinter& printer);

    // The window the dialog is shown over (the main window once it exists).
    void setParent(QWidget* parent) { m_parent = parent; }

private:
    QPrinter& m_printer;
    QPointer<QWidget> m_parent;
};

} // namespace tallyvan

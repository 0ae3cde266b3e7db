#include "platform/qt_print_dialog.h"

#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>

namespace tallyvan {

bool QtPrintDialog::choosePrinter() {
    QPrintDialog dialog(&m_printer, m_parent);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    keepOnlyThePrinter(m_printer);
    return chosen;
}

// The dialog writes its copies and page range into the printer, where they would stay for every
// later printout of the run; each printout is one whole copy.
void QtPrintDialog::keepOnlyThePrinter(QPrinter& printer) {
    printer.setCopyCount(1);
    printer.setCollateCopies(true);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    printer.setFromTo(0, 0);
}

} // namespace tallyvan

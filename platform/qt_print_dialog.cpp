#include "platform/qt_print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace tallyvan {

bool QtPrintDialog::choosePrinter() {
    QPrintDialog dialog(&m_printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tallyvan

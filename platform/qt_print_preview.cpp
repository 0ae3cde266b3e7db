#include "platform/qt_print_preview.h"

#include "platform/qt_print_dialog.h"
#include "platform/qt_printer.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tallyvan {

PreviewOutcome QtPrintPreview::show(const DrawDocument& draw) {
    const QPrinter::OutputFormat formatBefore = m_printer.outputFormat();
    const QString fileBefore = m_printer.outputFileName();
    PreviewOutcome outcome;

    // Over the window that asked for it (the Print Options window), never behind it.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = m_parent.data();
    QPrintPreviewDialog dialog(&m_printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&draw, &outcome](QPrinter* device) {
                         QtPrinter target(*device);
                         const bool previewing = target.drawingPreview();
                         const bool drawn = draw(target);
                         const QString why = target.errorString();
                         if (!drawn)
                             target.abortDocument();
                         if (previewing)
                             return;
                         outcome = drawn ? PreviewOutcome{PreviewOutcome::End::Printed, {}}
                                         : PreviewOutcome{PreviewOutcome::End::PrintFailed, why};
                     });
    dialog.exec();

    // The preview's print dialog writes copies and ranges into the printer as the print dialog
    // does; only the printer counts for later printouts.
    QtPrintDialog::keepOnlyThePrinter(m_printer);
    // Without a printer the preview asks for a PDF file of its own; that name served its print
    // only, and the next printout asks again (or goes to the file chosen as its printer).
    if (formatBefore == QPrinter::PdfFormat && m_printer.outputFormat() == QPrinter::PdfFormat)
        m_printer.setOutputFileName(fileBefore);
    return outcome;
}

} // namespace tallyvan

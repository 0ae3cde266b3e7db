#include "platform/qt_printer.h"

#include "platform/qt_font_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace tallyvan {

namespace {

// Qt does not check its writes to a PDF file: on a full disk the painter ends as if all went well
// and leaves a cut file behind. A whole file ends with the PDF end-of-file marker.
bool pdfIsWhole(const QString& fileName) {
    QFile file(fileName);
    const qint64 tail = 32;
    if (!file.open(QIODevice::ReadOnly) || file.size() < tail || !file.seek(file.size() - tail))
        return false;
    return file.read(tail).trimmed().endsWith("%%EOF");
}

} // namespace

QtPrinter::QtPrinter(QPrinter& printer)
    : m_printer(&printer), m_font(QtFontDialog::toQFont(PrintFont{})) {}

QtPrinter::QtPrinter(const PdfOutput& output)
    : m_ownPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_printer(m_ownPrinter.get()), m_font(QtFontDialog::toQFont(PrintFont{})) {
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(output.fileName);
}

QtPrinter::~QtPrinter() {
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

QString QtPrinter::noPrinterName() {
    return QStringLiteral("no printer: PDF file");
}

QString QtPrinter::deviceName() const {
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        if (m_printer->outputFileName().isEmpty() || m_usingOutputFile)
            return noPrinterName();
        return m_printer->outputFileName();
    }
    return m_printer->printerName();
}

// Qt falls back to PDF output when the system offers no printer; without a file name chosen
// (in the print dialog's "Print to File" or for this printout) there is nowhere to print.
bool QtPrinter::needsOutputFile() const {
    return m_printer->outputFormat() == QPrinter::PdfFormat &&
           (m_printer->outputFileName().isEmpty() || m_usingOutputFile);
}

void QtPrinter::setOutputFile(const QString& fileName) {
    m_outputFile = fileName;
}

void QtPrinter::setFont(const PrintFont& font) {
    m_font = QtFontDialog::toQFont(font);
    if (m_painter && m_painter->isActive())
        m_painter->setFont(QFont(m_font, m_printer));
}

void QtPrinter::fail(const QString& why) {
    m_failed = true;
    if (m_error.isEmpty())
        m_error = why;
}

bool QtPrinter::beginDocument() {
    if (m_painter && m_painter->isActive())
        return true;
    if (m_failed)
        return false;
    m_error.clear();
    if (needsOutputFile()) {
        if (m_outputFile.isEmpty()) {
            fail(QStringLiteral("There is no printer, and no file was chosen for the PDF."));
            return false;
        }
        m_printer->setOutputFileName(m_outputFile);
        m_usingOutputFile = true;
    }
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer)) {
        // Qt gives no reason of its own; say which output could not be opened.
        if (m_printer->outputFormat() == QPrinter::PdfFormat)
            fail(QStringLiteral("The file %1 could not be written.")
                     .arg(QFileInfo(m_printer->outputFileName()).absoluteFilePath()));
        else
            fail(QStringLiteral("The printer %1 could not be started.")
                     .arg(m_printer->printerName()));
        m_painter.reset();
        forgetOutputFile();
        return false;
    }
    m_painter->setFont(QFont(m_font, m_printer));
    m_y = 0;
    m_pages = 1;
    return true;
}

void QtPrinter::printLine(const QString& text) {
    if (!beginDocument())
        return;
    const QFontMetricsF metrics(m_painter->font(), m_printer);
    const double pageHeight =
        m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
    if (m_y > 0 && m_y + metrics.height() > pageHeight) {
        if (!m_printer->newPage()) {
            fail(QStringLiteral("The printer %1 could not start a new page.").arg(deviceName()));
            return;
        }
        ++m_pages;
        m_y = 0;
    }
    m_painter->drawText(QPointF(0, m_y + metrics.ascent()), text);
    m_y += metrics.lineSpacing();
}

bool QtPrinter::endDocument() {
    bool printed = !m_failed;
    if (m_painter && m_painter->isActive()) {
        const bool ended = m_painter->end();
        printed = printed && ended && m_printer->printerState() != QPrinter::Error;
        if (printed && m_printer->outputFormat() == QPrinter::PdfFormat &&
            !pdfIsWhole(m_printer->outputFileName())) {
            fail(QStringLiteral("The file %1 could not be written.")
                     .arg(QFileInfo(m_printer->outputFileName()).absoluteFilePath()));
            printed = false;
        }
    }
    m_painter.reset();
    if (!printed && m_error.isEmpty())
        m_error = QStringLiteral("The printer %1 reported an error.").arg(deviceName());
    // The reason stays readable until the next document begins.
    m_failed = false;
    forgetOutputFile();
    return printed;
}

void QtPrinter::abortDocument() {
    if (m_painter && m_painter->isActive()) {
        m_printer->abort();
        m_painter->end();
    }
    m_painter.reset();
    m_failed = false;
    m_error.clear();
    forgetOutputFile();
}

// A file named for one printout is not used by the next: that one asks again.
void QtPrinter::forgetOutputFile() {
    if (m_usingOutputFile)
        m_printer->setOutputFileName(QString());
    m_usingOutputFile = false;
    m_outputFile.clear();
}

} // namespace tallyvan

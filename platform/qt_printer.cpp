#include "platform/qt_printer.h"

#include "platform/qt_font_dialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

#include <algorithm>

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

// Qt hands a finished job to the print system and keeps its answer to itself: a job sent to a
// print server that has stopped ends as if it had been printed. A printer the print system no
// longer knows right after the job is the one sign left that the job went nowhere.
bool printerReachable(const QString& name) {
    return !QPrinterInfo::printerInfo(name).isNull();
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
    return QCoreApplication::translate("tallyvan::QtPrinter", "no printer: PDF file");
}

QString QtPrinter::deviceName() const {
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        if (m_printer->outputFileName().isEmpty() || m_usingOutputFile)
            return noPrinterName();
        return m_printer->outputFileName();
    }
    return m_printer->printerName();
}

// A print preview swaps the printer's engine for one that records pictures of the pages; nothing
// reaches a printer or a file then, so neither has to be there.
bool QtPrinter::drawingPreview() const {
    const QPaintEngine* engine = m_printer->paintEngine();
    return engine && engine->type() == QPaintEngine::Picture;
}

// Qt falls back to PDF output when the system offers no printer; without a file name chosen
// (in the print dialog's "Print to File" or for this printout) there is nowhere to print.
bool QtPrinter::needsOutputFile() const {
    return !drawingPreview() && m_printer->outputFormat() == QPrinter::PdfFormat &&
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

// Home printers cannot print right up to the edge; a PDF printed at actual size on one must not
// lose its first letters either. Never inside what the printer itself cannot reach.
void QtPrinter::setMargins() {
    QPageLayout layout = m_printer->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    const QMarginsF margins(
        std::max(least.left(), kLeastMarginMm), std::max(least.top(), kLeastMarginMm),
        std::max(least.right(), kLeastMarginMm), std::max(least.bottom(), kLeastMarginMm));
    m_printer->setFullPage(false);
    m_printer->setPageMargins(margins, QPageLayout::Millimeter);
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
            fail(QCoreApplication::translate(
                "tallyvan::QtPrinter", "There is no printer, and no file was chosen for the PDF."));
            return false;
        }
        m_printer->setOutputFileName(m_outputFile);
        m_usingOutputFile = true;
    }
    setMargins();
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer)) {
        // Qt gives no reason of its own; say which output could not be opened.
        if (m_printer->outputFormat() == QPrinter::PdfFormat)
            fail(QCoreApplication::translate("tallyvan::QtPrinter",
                                             "The file %1 could not be written.")
                     .arg(QFileInfo(m_printer->outputFileName()).absoluteFilePath()));
        else
            fail(QCoreApplication::translate("tallyvan::QtPrinter",
                                             "The printer %1 could not be started.")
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

// Starts a new page when a line of `height` no longer fits under the lines printed so far.
bool QtPrinter::makeRoomFor(double height) {
    const double pageHeight =
        m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
    if (m_y > 0 && m_y + height > pageHeight) {
        if (!m_printer->newPage()) {
            fail(QCoreApplication::translate("tallyvan::QtPrinter",
                                             "The printer %1 could not start a new page.")
                     .arg(deviceName()));
            return false;
        }
        ++m_pages;
        m_y = 0;
    }
    return true;
}

void QtPrinter::printLine(const QString& text) {
    if (!beginDocument())
        return;
    const QFontMetricsF metrics(m_painter->font(), m_printer);
    const double width = m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width();

    // The page reads left to right whatever the script: left alone, a right-to-left entry would
    // take its leading spaces to its right end and lose its indent.
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, m_painter->font(), m_printer);
    layout.setTextOption(option);

    // A line wider than the paper goes on under its own indent rather than off the edge.
    qsizetype spaces = 0;
    while (spaces < text.size() && text.at(spaces) == QLatin1Char(' '))
        ++spaces;
    const double indent = std::min(metrics.horizontalAdvance(text.left(spaces)), width / 2);

    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const bool first = lines.isEmpty();
        line.setLineWidth(first ? width : width - indent);
        line.setPosition(QPointF(first ? 0 : indent, lines.size() * metrics.lineSpacing()));
        lines.append(line);
    }
    layout.endLayout();

    if (lines.isEmpty()) { // an empty text still takes one line of the font
        if (makeRoomFor(metrics.height()))
            m_y += metrics.lineSpacing();
        return;
    }
    for (const QTextLine& line : lines) {
        if (!makeRoomFor(metrics.height()))
            return;
        line.draw(m_painter.get(), QPointF(0, m_y - line.y()));
        m_y += metrics.lineSpacing();
    }
}

bool QtPrinter::endDocument() {
    bool printed = !m_failed;
    if (m_painter && m_painter->isActive()) {
        const bool ended = m_painter->end();
        printed = printed && ended && m_printer->printerState() != QPrinter::Error;
        const bool output = !drawingPreview();
        if (printed && output && m_printer->outputFormat() == QPrinter::PdfFormat &&
            !pdfIsWhole(m_printer->outputFileName())) {
            fail(QCoreApplication::translate("tallyvan::QtPrinter",
                                             "The file %1 could not be written.")
                     .arg(QFileInfo(m_printer->outputFileName()).absoluteFilePath()));
            printed = false;
        }
        if (printed && output && m_printer->outputFormat() == QPrinter::NativeFormat &&
            !printerReachable(m_printer->printerName())) {
            fail(QCoreApplication::translate("tallyvan::QtPrinter",
                                             "The printer %1 could not be reached.")
                     .arg(deviceName()));
            printed = false;
        }
    }
    m_painter.reset();
    if (!printed && m_error.isEmpty())
        m_error =
            QCoreApplication::translate("tallyvan::QtPrinter", "The printer %1 reported an error.")
                .arg(deviceName());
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

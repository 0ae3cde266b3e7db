#include "platform/qt_printer.h"

#include "platform/qt_font_dialog.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace tallyvan {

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

QString QtPrinter::deviceName() const {
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        return m_printer->outputFileName();
    return m_printer->printerName();
}

void QtPrinter::setFont(const PrintFont& font) {
    m_font = QtFontDialog::toQFont(font);
    if (m_painter && m_painter->isActive())
        m_painter->setFont(QFont(m_font, m_printer));
}

bool QtPrinter::beginDocument() {
    if (m_painter && m_painter->isActive())
        return true;
    if (m_failed)
        return false;
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer)) {
        // No printer, or an output file that cannot be written: the lines go nowhere and
        // endDocument() reports it.
        m_failed = true;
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
        m_printer->newPage();
        ++m_pages;
        m_y = 0;
    }
    m_painter->drawText(QPointF(0, m_y + metrics.ascent()), text);
    m_y += metrics.lineSpacing();
}

bool QtPrinter::endDocument() {
    const bool failed = m_failed;
    m_failed = false;
    if (!m_painter || !m_painter->isActive())
        return !failed;
    const bool ended = m_painter->end();
    m_painter.reset();
    return ended && m_printer->printerState() != QPrinter::Error;
}

} // namespace tallyvan

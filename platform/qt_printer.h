#pragma once

#include "platform/services.h"

#include <QFont>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;

namespace tallyvan {

// Prints lines of text one under the other in the current font, starting a new page when the
// next line would not fit. A line wider than the page goes on in further lines under its own
// indent (its leading spaces). Every page keeps margins of at least kLeastMarginMm. The document
// starts with the first line and ends with endDocument(); a document without lines prints nothing.
// On a QPrinter that a print preview is drawing on, the same lines make the preview's pages.
class QtPrinter : public Printer {
public:
    // Prints on `printer`, which the print dialog may have pointed at another device.
    explicit QtPrinter(QPrinter& printer);
    // Prints into the PDF file `pdfFile` instead of on a printer.
    struct PdfOutput {
        QString fileName;
    };
    explicit QtPrinter(const PdfOutput& output);
    ~QtPrinter() override;

    QString deviceName() const override;
    void setFont(const PrintFont& font) override;
    void printLine(const QString& text) override;
    [[nodiscard]] bool endDocument() override;
    bool needsOutputFile() const override;
    void setOutputFile(const QString& fileName) override;
    QString errorString() const override { return m_error; }
    void abortDocument() override;

    int pagesStarted() const { return m_pages; }
    // True while a print preview, not a printout, takes the lines.
    bool drawingPreview() const;

    static constexpr double kLeastMarginMm = 15;

    // What the printer box shows when there is no printer.
    static QString noPrinterName();

private:
    bool beginDocument();
    void setMargins();
    bool makeRoomFor(double height);
    void fail(const QString& why);
    void forgetOutputFile();

    std::unique_ptr<QPrinter> m_ownPrinter;
    QPrinter* m_printer = nullptr;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    bool m_failed = false; // the document could not be started
    QString m_error;
    QString m_outputFile;           // the PDF file named for the next document
    bool m_usingOutputFile = false; // the document in progress goes to m_outputFile
    double m_y = 0;                 // top of the next line, in device pixels
    int m_pages = 0;
};

} // namespace tallyvan

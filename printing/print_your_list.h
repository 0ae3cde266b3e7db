#pragma once

#include "context/main_context.h"
#include "printing/print_options_window.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace tallyvan {

// What a printout prints, taken from the program once as each drawing starts: the drawing reads
// nothing else of its state.
struct PrintSource {
    QString title;                // Your List's, from its document
    QList<YourListEntry> entries; // a shared copy: taking it copies nothing
    QStringList shopOrder;
    PrintFont font; // as printableFont() makes it
};

// The Print Your List command (printButton; the menus run the same button): the Print Options
// window first, then Your List on the printer, plainly or, as soon as one entry carries a
// category other than "Uncategorized", grouped under sorted category headings.
class PrintYourList : public QObject {
    Q_OBJECT
public:
    // `categoryViewCommand` switches the category view; it is run to hide the view before a
    // printout.
    PrintYourList(MainContext& ctx, std::function<void()> categoryViewCommand,
                  QObject* parent = nullptr);
    ~PrintYourList() override;

    void run();

    // The Print Options window while it is loaded (shown, or hidden after "Print"), else null.
    PrintOptionsWindow* optionsWindow() const { return m_options; }

    // The font a printout uses for the settings: without a name the application's font, without
    // a size 10 points, so a first printout never asks for an empty font at size 0.
    static PrintFont printableFont(const PrintFont& settings);
    // The progress step for n entries: 100 / (n - 1), remainder dropped; 100 for one entry.
    static int progressStep(int count);

private:
    // The printout and its preview are drawn by the same steps; only the printout moves the
    // progress bar and keeps its category headings.
    enum class Drawing { Printout, Preview };

    bool showOptions();
    void preview();
    bool chooseOutputFile();
    bool isGrouped() const;
    bool drawPrintout(Printer& printer, Drawing drawing);
    PrintSource source() const;
    bool printPlain(Printer& printer, const PrintSource& source);
    bool printGrouped(Printer& printer, const PrintSource& source);
    bool printLine(Printer& printer, const QString& text, const PrintFont& font);
    void startProgress(int step);
    void advanceProgress(int step, int times = 1);
    void finish(bool emptyCategories);

    MainContext& m_ctx;
    std::function<void()> m_categoryViewCommand;
    QPointer<PrintOptionsWindow> m_options;
    int m_progress = 0;
    Drawing m_drawing = Drawing::Printout;
    bool m_printedFromPreview = false; // the command's printout came from the preview
};

} // namespace tallyvan

#include "printing/print_your_list.h"

#include "core/category_groups.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "printing/print_options_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tallyvan {

PrintYourList::PrintYourList(MainContext& ctx, std::function<void()> categoryViewCommand,
                             QObject* parent)
    : QObject(parent), m_ctx(ctx), m_categoryViewCommand(std::move(categoryViewCommand)) {
    connect(m_ctx.ui.printButton, &QPushButton::clicked, this, &PrintYourList::run);
}

PrintYourList::~PrintYourList() {
    delete m_options.data();
}

PrintFont PrintYourList::printableFont(const PrintFont& settings) {
    PrintFont font = settings;
    if (font.family.isEmpty())
        font.family = QApplication::font().family();
    if (font.pointSize <= 0)
        font.pointSize = 10;
    font.underline = false;
    return font;
}

int PrintYourList::progressStep(int count) {
    return count > 1 ? 100 / (count - 1) : 100;
}

void PrintYourList::run() {
    const Services& services = m_ctx.services;
    if (m_ctx.state.yourList.count() == 0) {
        services.messages->inform(tr("there's no items in Your List to print."));
        services.cursor->setWaiting(false);
        return;
    }
    m_printedFromPreview = false;
    if (!showOptions() || m_printedFromPreview)
        return;
    if (!chooseOutputFile())
        return;

    services.cursor->setWaiting(true);
    if (!m_ctx.ui.categoryViewBox->isHidden())
        m_categoryViewCommand();
    services.pump->pump();
    m_ctx.state.scratchCategories.clear();

    // Queued events ran before the printout; they may have emptied Your List.
    if (m_ctx.state.yourList.count() == 0) {
        m_ctx.ui.printProgress->setPercent(0);
        services.messages->inform(tr("there's no items in Your List to print."));
        services.cursor->setWaiting(false);
        return;
    }
    const bool grouped = isGrouped();
    if (drawPrintout(*services.printer, Drawing::Printout)) {
        finish(!grouped);
        return;
    }
    const QString why = services.printer->errorString();
    services.printer->abortDocument();
    finish(true);
    services.messages->inform(tr("Your List was not printed. %1").arg(why));
}

// The Print Options window stays open over the preview. A print from the preview is the
// printout: it ends the command as "Print" would, and the window is left as "Print" leaves it.
void PrintYourList::preview() {
    const PreviewOutcome outcome = m_ctx.services.preview->show(
        [this](Printer& printer) { return drawPrintout(printer, Drawing::Preview); });
    switch (outcome.end) {
    case PreviewOutcome::End::Closed:
        return;
    case PreviewOutcome::End::PrintFailed:
        finish(true);
        m_ctx.services.messages->inform(tr("Your List was not printed. %1").arg(outcome.error));
        return;
    case PreviewOutcome::End::Printed:
        break;
    }
    m_printedFromPreview = true;
    if (m_options)
        m_options->print();
    if (!m_ctx.ui.categoryViewBox->isHidden())
        m_categoryViewCommand();
    const bool grouped = isGrouped();
    if (grouped)
        m_ctx.state.scratchCategories.setItems(groupByCategory(m_ctx.state.yourList).distinct);
    finish(!grouped);
}

bool PrintYourList::isGrouped() const {
    const QList<YourListEntry>& entries = m_ctx.state.yourList.entries();
    return std::any_of(entries.begin(), entries.end(),
                       [](const YourListEntry& e) { return e.category != uncategorized(); });
}

PrintSource PrintYourList::source() const {
    const MainWindowState& state = m_ctx.state;
    return {state.yourListDocument.title(), state.yourList.entries(), state.shopOrder,
            printableFont(state.printFont)};
}

bool PrintYourList::drawPrintout(Printer& printer, Drawing drawing) {
    m_drawing = drawing;
    return isGrouped() ? printGrouped(printer, source()) : printPlain(printer, source());
}

// Shows the window as it was left after "Print", or loads it afresh. False when cancelled; the
// cancelled window is unloaded.
bool PrintYourList::showOptions() {
    if (!m_options) {
        m_options = new PrintOptionsWindow(m_ctx, m_ctx.window);
        connect(m_options, &PrintOptionsWindow::previewRequested, this, &PrintYourList::preview);
    }
    m_options->exec();
    if (m_ctx.state.PrintCancel == -1) {
        delete m_options.data();
        return false;
    }
    return true;
}

// Without a printer the printout becomes a PDF file, named by the user like any saved list.
bool PrintYourList::chooseOutputFile() {
    Printer& printer = *m_ctx.services.printer;
    if (!printer.needsOutputFile())
        return true;
    FileDialogRequest request;
    request.fileName = m_ctx.state.yourListDocument.title() + QStringLiteral(".pdf");
    // Only the description is the reader's; the pattern is what the dialog matches names with.
    request.filter = tr("PDF file") + QStringLiteral("(*.pdf)|*.pdf");
    request.dialogConfirmsOverwrite = true; // nothing else asks before the file is replaced
    const std::optional<FileChoice> choice = m_ctx.services.files->getSaveFile(request);
    if (!choice)
        return false;
    printer.setOutputFile(choice->fullName);
    return true;
}

bool PrintYourList::printLine(Printer& printer, const QString& text, const PrintFont& font) {
    printer.setFont(font);
    printer.printLine(text);
    return printer.errorString().isEmpty();
}

void PrintYourList::startProgress(int step) {
    if (m_drawing != Drawing::Printout)
        return;
    m_progress = std::min(2 * step, 100);
    m_ctx.ui.printProgress->setPercent(m_progress);
}

void PrintYourList::advanceProgress(int step, int times) {
    // Adding the step `times` times, never past 100, in one go.
    if (m_drawing != Drawing::Printout || times <= 0 || step <= 0)
        return;
    m_progress = int(std::min<qint64>(100, m_progress + qint64(step) * times));
    m_ctx.ui.printProgress->setPercent(m_progress);
}

void PrintYourList::finish(bool emptyCategories) {
    m_ctx.ui.yourListBox->setFocus();
    m_ctx.services.cursor->setWaiting(false);
    m_progress = 0;
    m_ctx.ui.printProgress->setPercent(0);
    if (emptyCategories)
        m_ctx.state.scratchCategories.clear();
}

bool PrintYourList::printPlain(Printer& printer, const PrintSource& source) {
    if (m_drawing == Drawing::Printout)
        m_ctx.ui.printProgress->setPercent(0);
    const PrintFont& settings = source.font;
    const double size = settings.pointSize;
    PrintFont title = settings;
    title.pointSize = size + 5;
    title.bold = true;
    title.underline = true;
    if (!printLine(printer, source.title, title))
        return false;
    PrintFont gap = settings;
    gap.pointSize = size + 5;
    if (!printLine(printer, QString(), gap))
        return false;

    const int step = progressStep(int(source.entries.size()));
    startProgress(step);
    for (const YourListEntry& entry : source.entries) {
        if (!printLine(printer, entry.displayLine, settings))
            return false;
        advanceProgress(step);
    }
    return printer.endDocument();
}

bool PrintYourList::printGrouped(Printer& printer, const PrintSource& source) {
    const CategoryGroups groups = groupByCategory(source.entries);
    SortedStringList categories;
    categories.setItems(groups.distinct);
    // A preview leaves the program's lists alone; only the printout keeps its headings.
    if (m_drawing == Drawing::Printout) {
        m_ctx.state.scratchCategories.setItems(categories);
        m_ctx.ui.printProgress->setPercent(0);
    }

    const PrintFont& settings = source.font;
    const double size = settings.pointSize;
    PrintFont title = settings;
    title.pointSize = size + 5;
    title.bold = true;
    title.underline = true;
    // The title is the list's own name; only the word around it is the reader's language.
    //: The heading of a printout grouped by category; %1 is the list's title.
    if (!printLine(printer, tr("%1 List").arg(source.title), title))
        return false;

    const int n = int(source.entries.size());
    const int step = progressStep(n);
    startProgress(step);
    PrintFont gap = settings;
    gap.pointSize = size + 5; // the gap under the title is one line of the title's size
    PrintFont heading = settings;
    heading.pointSize = size + 2;
    heading.bold = true;
    const QString indent = QStringLiteral("  ");
    for (const QString& category : inShopOrder(categories.items(), source.shopOrder)) {
        if (!printLine(printer, QString(), gap))
            return false;
        gap.pointSize = size;
        if (!printLine(printer, categoryShown(category), heading))
            return false;
        // The bar moves on for every entry of Your List, printed under this heading or not.
        int passed = 0;
        for (int i : groups.rowsOf.value(category)) {
            advanceProgress(step, i - passed);
            if (!printLine(printer, indent + source.entries.at(i).displayLine, settings))
                return false;
            advanceProgress(step);
            passed = i + 1;
        }
        advanceProgress(step, n - passed);
    }
    return printer.endDocument();
}

} // namespace tallyvan

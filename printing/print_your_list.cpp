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

namespace {
const QString kNothingToPrint = QStringLiteral("there's no items in Your List to print.");
} // namespace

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
        services.messages->inform(kNothingToPrint);
        services.cursor->setWaiting(false);
        return;
    }
    if (!showOptions())
        return;
    if (!chooseOutputFile())
        return;

    services.cursor->setWaiting(true);
    if (!m_ctx.ui.categoryViewBox->isHidden())
        m_categoryViewCommand();
    services.pump->pump();
    m_ctx.state.scratchCategories.clear();

    const QList<YourListEntry>& entries = m_ctx.state.yourList.entries();
    const bool grouped = std::any_of(entries.begin(), entries.end(), [](const YourListEntry& e) {
        return e.category != uncategorized();
    });
    const bool printed = grouped ? printGrouped() : printPlain();
    if (!printed) {
        const QString why = services.printer->errorString();
        services.printer->abortDocument();
        finish(true);
        services.messages->inform(QStringLiteral("Your List was not printed. %1").arg(why));
    }
}

// Shows the window as it was left after "Print", or loads it afresh. False when cancelled; the
// cancelled window is unloaded.
bool PrintYourList::showOptions() {
    if (!m_options)
        m_options = new PrintOptionsWindow(m_ctx, m_ctx.window);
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
    request.fileName = m_ctx.ui.yourListTitle->text() + QStringLiteral(".pdf");
    request.filter = QStringLiteral("PDF file(*.pdf)|*.pdf");
    request.dialogConfirmsOverwrite = true; // nothing else asks before the file is replaced
    const std::optional<FileChoice> choice = m_ctx.services.files->getSaveFile(request);
    if (!choice)
        return false;
    printer.setOutputFile(choice->fullName);
    return true;
}

bool PrintYourList::failed() const {
    return !m_ctx.services.printer->errorString().isEmpty();
}

bool PrintYourList::printLine(const QString& text, const PrintFont& font) {
    Printer& printer = *m_ctx.services.printer;
    printer.setFont(font);
    printer.printLine(text);
    return !failed();
}

void PrintYourList::startProgress(int step) {
    m_progress = std::min(2 * step, 100);
    m_ctx.ui.printProgress->setPercent(m_progress);
}

void PrintYourList::advanceProgress(int step, int times) {
    // Adding the step `times` times, never past 100, in one go.
    if (times <= 0 || step <= 0)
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

bool PrintYourList::printPlain() {
    const YourList& list = m_ctx.state.yourList;
    m_ctx.ui.printProgress->setPercent(0);
    // Queued events ran before the printout; they may have emptied Your List.
    if (list.count() == 0) {
        m_ctx.services.messages->inform(kNothingToPrint);
        m_ctx.services.cursor->setWaiting(false);
        return true;
    }
    const PrintFont settings = printableFont(m_ctx.state.printFont);
    const double size = settings.pointSize;
    PrintFont title = settings;
    title.pointSize = size + 5;
    title.bold = true;
    title.underline = true;
    if (!printLine(m_ctx.ui.yourListTitle->text(), title))
        return false;
    PrintFont gap = settings;
    gap.pointSize = size + 5;
    if (!printLine(QString(), gap))
        return false;

    const int step = progressStep(list.count());
    startProgress(step);
    for (const YourListEntry& entry : list.entries()) {
        if (!printLine(entry.displayLine, settings))
            return false;
        advanceProgress(step);
    }
    if (!m_ctx.services.printer->endDocument())
        return false;
    finish(true);
    return true;
}

bool PrintYourList::printGrouped() {
    const YourList& list = m_ctx.state.yourList;
    const CategoryGroups groups = groupByCategory(list);
    SortedStringList& categories = m_ctx.state.scratchCategories;
    categories.setItems(groups.distinct);
    m_ctx.ui.printProgress->setPercent(0);

    const PrintFont settings = printableFont(m_ctx.state.printFont);
    const double size = settings.pointSize;
    PrintFont title = settings;
    title.pointSize = size + 5;
    title.bold = true;
    title.underline = true;
    if (!printLine(m_ctx.ui.yourListTitle->text() + QStringLiteral(" List"), title))
        return false;

    const int n = list.count();
    const int step = progressStep(n);
    startProgress(step);
    PrintFont gap = settings;
    gap.pointSize = size + 5; // the gap under the title is one line of the title's size
    PrintFont heading = settings;
    heading.pointSize = size + 2;
    heading.bold = true;
    const QString indent = QStringLiteral("  ");
    for (const QString& category : inShopOrder(categories.items(), m_ctx.state.shopOrder)) {
        if (!printLine(QString(), gap))
            return false;
        gap.pointSize = size;
        if (!printLine(category, heading))
            return false;
        // The bar moves on for every entry of Your List, printed under this heading or not.
        int passed = 0;
        for (int i : groups.rowsOf.value(category)) {
            advanceProgress(step, i - passed);
            if (!printLine(indent + list.at(i).displayLine, settings))
                return false;
            advanceProgress(step);
            passed = i + 1;
        }
        advanceProgress(step, n - passed);
    }
    if (!m_ctx.services.printer->endDocument())
        return false;
    finish(false);
    return true;
}

} // namespace tallyvan

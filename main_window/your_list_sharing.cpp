/*
 * Hands the current Your List to other programs as clipboard content, an exported file or QR
 * codes. The commands read the list from the shared state in m_ctx and stop early when it is
 * empty, with a beep or a message. Functions declared elsewhere build the texts; the code here
 * picks the format, delivers the result and reports failure. Export and sending to a phone end
 * with the focus on the list box on every path, while copying leaves the focus alone.
 */
#include "your_list_sharing.h"

#include "core/regular_file.h"
#include "core/your_list_text.h"
#include "main_window_text.h"
#include "platform/list_box.h"
#include "platform/qr_code.h"
#include "windows/send_to_phone_window.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QSaveFile>

namespace tallyvan {

namespace {

enum class ExportKind { PlainText, Markdown, Csv };

// The filters in the order of ExportKind; the first is the one the dialog starts with. Only the
// descriptions are translated, where they are used: the patterns pick the kind of file.
QString exportFilter() {
    // Descriptions and patterns alternate between the '|' signs, so a new kind needs a pair here
    // and its number in exportKindFor().
    return MainWindowText::tr("Plain text") + QStringLiteral("(*.txt)|*.txt|") +
           MainWindowText::tr("Markdown checklist") + QStringLiteral("(*.md)|*.md|") +
           MainWindowText::tr("CSV for spreadsheets") + QStringLiteral("(*.csv)|*.csv");
}

ExportKind exportKindFor(const FileChoice& choice) {
    // Only the part after the last dot counts, in any case: "food.v2.MD" gives "md" and is written
    // as Markdown even with the CSV filter chosen.
    const QString suffix = QFileInfo(choice.fullName).suffix().toLower();
    if (suffix == QLatin1String("txt"))
        return ExportKind::PlainText;
    if (suffix == QLatin1String("md") || suffix == QLatin1String("markdown"))
        return ExportKind::Markdown;
    if (suffix == QLatin1String("csv"))
        return ExportKind::Csv;
    // The extension said nothing, so the filter decides. Its index counts from 1, not from 0 as
    // ExportKind does: "food.bak" with filter 3 becomes CSV, and an unexpected index falls back to
    // plain text.
    switch (choice.filterIndex) {
    case 2:
        return ExportKind::Markdown;
    case 3:
        return ExportKind::Csv;
    default:
        return ExportKind::PlainText;
    }
}

// The shop order shapes only the Markdown checklist; plain text and CSV are built from the list
// alone.
QByteArray exportBytes(ExportKind kind, const YourList& list, const QStringList& shopOrder) {
    switch (kind) {
    case ExportKind::Markdown:
        return markdownChecklist(list, shopOrder).toUtf8();
    case ExportKind::Csv:
        return csvText(list);
    case ExportKind::PlainText:
        break;
    }
    return plainText(list).toUtf8();
}

} // namespace

YourListSharing::YourListSharing(MainContext& ctx, QObject* parent) : QObject(parent), m_ctx(ctx) {}

void YourListSharing::copyYourList() {
    const YourList& list = m_ctx.state.yourList;
    if (list.count() == 0) {
        m_ctx.services.beep->beep();
        return;
    }
    // Both forms go into one object because each setMimeData() replaces the whole clipboard. The
    // clipboard takes ownership, so nothing is deleted here.
    auto* data = new QMimeData;
    data->setText(plainText(list));
    data->setData(QStringLiteral("text/markdown"),
                  markdownChecklist(list, m_ctx.state.shopOrder).toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

void YourListSharing::exportYourList() {
    const Services& services = m_ctx.services;
    const YourList& list = m_ctx.state.yourList;
    if (list.count() == 0) {
        services.messages->inform(MainWindowText::tr("There are no items in Your List to export."));
        m_ctx.ui.yourListBox->setFocus();
        return;
    }
    FileDialogRequest request;
    request.fileName = m_ctx.state.yourListDocument.title() + QStringLiteral(".txt");
    request.filter = exportFilter();
    // Counted from 1: the plain text filter, matching the suggested ".txt".
    request.filterIndex = 1;
    // "Save As" would read as if Your List itself moved to the new file; an export leaves it.
    request.caption = MainWindowText::tr("Export Your List");
    // Nothing else asks before a file is replaced.
    request.dialogConfirmsOverwrite = true;
    const std::optional<FileChoice> choice = services.files->getSaveFile(request);
    // A cancelled dialog gives no choice and passes without a message.
    if (choice) {
        // QSaveFile writes to a temporary file and puts it in place of the target only at
        // commit().
        QSaveFile file(choice->fullName);
        QString error;
        bool written = file.open(QIODevice::WriteOnly);
        if (!written)
            error = file.errorString();
        // A write that took only part of the bytes must not be committed: the file there (an
        // earlier export, maybe) would be replaced by a cut one.
        written = written &&
                  writeWhole(file, exportBytes(exportKindFor(*choice), list, m_ctx.state.shopOrder),
                             &error);
        // Even with all bytes written, commit() can still fail, so its result and error text count
        // as well.
        if (written) {
            written = file.commit();
            if (!written)
                error = file.errorString();
        } else {
            // Also reached when open() failed; there is then nothing to cancel and the call does
            // nothing.
            file.cancelWriting();
        }
        if (!written)
            services.messages->inform(MainWindowText::tr("Your List was not exported to %1. %2")
                                          .arg(choice->fullName, error));
    }
    m_ctx.ui.yourListBox->setFocus();
}

QStringList YourListSharing::phoneCodes() const {
    return phoneCodeTexts(m_ctx.state.yourListDocument.title(),
                          phoneLines(m_ctx.state.yourList, m_ctx.state.shopOrder),
                          qrCapacityBytes());
}

void YourListSharing::sendToPhone() {
    const Services& services = m_ctx.services;
    if (m_ctx.state.yourList.count() == 0) {
        services.messages->inform(MainWindowText::tr("There are no items in Your List to send."));
        m_ctx.ui.yourListBox->setFocus();
        return;
    }
    // The wait cursor covers making the codes and building the window. It must be off before
    // exec(), which does not return until the window is closed.
    services.cursor->setWaiting(true);
    SendToPhoneWindow window(phoneCodes(), m_ctx.window);
    services.cursor->setWaiting(false);
    if (window.allEncoded())
        window.exec();
    else
        services.messages->inform(MainWindowText::tr("Your List could not be made into QR codes."));
    m_ctx.ui.yourListBox->setFocus();
}

} // namespace tallyvan

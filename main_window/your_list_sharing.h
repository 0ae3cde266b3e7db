#pragma once

#include "context/main_context.h"

#include <QObject>
#include <QStringList>

namespace tallyvan {

// Your List carried to other programs: on the clipboard, in a text, Markdown or CSV file, and
// to a phone as QR codes.
class YourListSharing : public QObject {
    Q_OBJECT
public:
    explicit YourListSharing(MainContext& ctx, QObject* parent = nullptr);

    // The categories in the user's walking order (the main window's, kept in its state); empty
    // for alphabetical order.
    void setShopOrder(const QStringList& order) { m_ctx.state.shopOrder = order; }
    const QStringList& shopOrder() const { return m_ctx.state.shopOrder; }

    // "Copy Your List": plain text and a Markdown checklist on the clipboard.
    void copyYourList();
    // "Export Your List…": the file's kind follows its extension, else the filter chosen.
    void exportYourList();
    // "Send to phone": the window with the list's QR codes.
    void sendToPhone();

    // The texts of the codes "Send to phone" shows.
    QStringList phoneCodes() const;

private:
    MainContext& m_ctx;
};

} // namespace tallyvan

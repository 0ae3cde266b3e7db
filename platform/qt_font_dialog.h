#pragma once

#include "platform/services.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

namespace tallyvan {

// The font dialog, started from the print font; the chosen name, bold, italic and size come
// back, the underline stays as it was.
class QtFontDialog : public FontDialog {
public:
    explicit QtFontDialog(QWidget* parent = nullptr) : m_parent(parent) {}

    std::optional<PrintFont> chooseFont(const PrintFont& start) override;

    static QFont toQFont(const PrintFont& font);
    static PrintFont fromQFont(const QFont& font, const PrintFont& start);

    // The window the dialog is shown over (the main window once it exists).
    void setParent(QWidget* parent) { m_parent = parent; }

private:
    QPointer<QWidget> m_parent;
};

} // namespace tallyvan

#pragma once

#include "context/main_context.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tallyvan {

// The "Print Options" window: the printer and the print font before Your List is printed. Creating
// it is loading it: the printer's name, the font from "DefFont", the preview, PrintCancel = 0.
// "Print" only hides it, so it keeps what the user chose for the next printout; "Cancel" (or
// Escape) sets PrintCancel to -1, and its owner then unloads it. "Preview" asks its owner to show
// the printout as it would be printed; the window stays open over it for "Print" or "Cancel".
class PrintOptionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrintOptionsWindow(MainContext& ctx, QWidget* parent = nullptr);

    void changePrinter();   // "change" beside the printer
    void changeFont();      // "change" beside the font
    void setAsDefault();    // "set as default"
    void preview();         // "Preview"
    void print();           // "Print"
    void reject() override; // "Cancel", Escape

signals:
    void previewRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void showFont();
    void showPrinter();
    void placeOnScreen();

    MainContext& m_ctx;
    QLabel* m_printerLabel = nullptr;
    QLineEdit* m_printerField = nullptr;
    QPushButton* m_changePrinterButton = nullptr;
    QLabel* m_fontLabel = nullptr;
    QLineEdit* m_fontField = nullptr;
    QPushButton* m_changeFontButton = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QLineEdit* m_sizeField = nullptr;
    QPushButton* m_setAsDefaultButton = nullptr;
    QLabel* m_previewLabel = nullptr;
    QLineEdit* m_previewField = nullptr; // "Example" in the chosen font
    QPushButton* m_previewButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace tallyvan

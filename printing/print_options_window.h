#pragma once

#include "context/main_context.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tallyvan {

// Form8, "Print Options": the printer and the print font before Your List is printed. Creating
// it is loading it: the printer's name, the font from "DefFont", the preview, PrintCancel = 0.
// "Print" only hides it, so it keeps what the user chose for the next printout; "Cancel" (or
// Escape) sets PrintCancel to -1, and its owner then unloads it.
class PrintOptionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrintOptionsWindow(MainContext& ctx, QWidget* parent = nullptr);

    void changePrinter();   // SSCommand5
    void changeFont();      // SSCommand1
    void setAsDefault();    // SSCommand2
    void print();           // SSCommand3
    void reject() override; // SSCommand4, Escape

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void showFont();
    void placeOnScreen();

    MainContext& m_ctx;
    QLabel* m_label2 = nullptr;
    QLineEdit* m_text4 = nullptr; // printer box
    QPushButton* m_ssCommand5 = nullptr;
    QLabel* m_label4 = nullptr;
    QLineEdit* m_text1 = nullptr; // font box
    QPushButton* m_ssCommand1 = nullptr;
    QLabel* m_label1 = nullptr;
    QLineEdit* m_text3 = nullptr; // size box
    QPushButton* m_ssCommand2 = nullptr;
    QLabel* m_label3 = nullptr;
    QLineEdit* m_text2 = nullptr; // preview box
    QPushButton* m_ssCommand3 = nullptr;
    QPushButton* m_ssCommand4 = nullptr;
};

} // namespace tallyvan

#include "printing/print_options_window.h"

#include "core/record_file.h"
#include "platform/arial_font.h"
#include "platform/twips.h"
#include "printing/def_font_file.h"

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace tallyvan {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, Qt::Alignment alignment,
              const QRect& rect) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(rect);
    l->setFont(arialFont(8.25, true));
    l->setAlignment(alignment | Qt::AlignTop);
    return l;
}

// A locked text box: the user can read and select its text, not change it.
QLineEdit* lockedBox(QWidget* parent, const char* name, QLabel* buddy, const QRect& rect) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(rect);
    box->setReadOnly(true);
    buddy->setBuddy(box);
    QString spoken = buddy->text();
    spoken.remove(QLatin1Char(':'));
    box->setAccessibleName(spoken);
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& spoken, const QRect& rect) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(rect);
    // No button is pressed by Enter from elsewhere in the window: the window has no default
    // button, and Enter presses only the button that has the focus (see keyPressEvent).
    b->setAutoDefault(false);
    b->setAccessibleName(spoken);
    return b;
}

} // namespace

PrintOptionsWindow::PrintOptionsWindow(MainContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Print Options"));
    // Fixed border with a title and no buttons of its own: "Print" and "Cancel" are the ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(arialFont(8, false));
    buildControls();
    setFixedSize(twips(0, 0, 4020, 3915).size());
    placeOnScreen();

    // Loading; a step that fails leaves its box as it was and the next one runs.
    m_text4->setText(m_ctx.services.printer->deviceName());
    m_ctx.state.printFont = readDefFont(m_ctx.state.dataDir);
    showFont();
    m_ctx.state.PrintCancel = 0;
}

void PrintOptionsWindow::buildControls() {
    m_label2 = label(this, "Label2", QStringLiteral("Printer:"), Qt::AlignRight,
                     twips(240, 120, 735, 255));
    m_text4 = lockedBox(this, "Text4", m_label2, twips(1080, 120, 1815, 285));
    m_ssCommand5 = button(this, "SSCommand5", QStringLiteral("change"),
                          QStringLiteral("change printer"), twips(3000, 120, 855, 285));

    m_label4 =
        label(this, "Label4", QStringLiteral("Font:"), Qt::AlignRight, twips(240, 600, 735, 375));
    m_text1 = lockedBox(this, "Text1", m_label4, twips(1080, 600, 1815, 285));
    m_ssCommand1 = button(this, "SSCommand1", QStringLiteral("change"),
                          QStringLiteral("change font"), twips(3000, 600, 855, 285));

    m_label1 = label(this, "Label1", QStringLiteral("Font Size:"), Qt::AlignHCenter,
                     twips(130, 1080, 855, 255));
    m_text3 = lockedBox(this, "Text3", m_label1, twips(1080, 1080, 495, 285));
    m_ssCommand2 = button(this, "SSCommand2", QStringLiteral("set as default"),
                          QStringLiteral("set as default"), twips(1080, 1560, 1455, 285));

    m_label3 = label(this, "Label3", QStringLiteral("Preview:"), Qt::AlignLeft,
                     twips(240, 2040, 855, 255));
    m_text2 = lockedBox(this, "Text2", m_label3, twips(1080, 2040, 2775, 1335));
    m_text2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_ssCommand3 = button(this, "SSCommand3", QStringLiteral("Print"), QStringLiteral("Print"),
                          twips(1080, 3480, 1095, 375));
    m_ssCommand4 = button(this, "SSCommand4", QStringLiteral("Cancel"), QStringLiteral("Cancel"),
                          twips(2760, 3480, 1095, 375));

    const QList<QWidget*> chain = {m_text4,      m_ssCommand5, m_text1,      m_ssCommand1, m_text3,
                                   m_ssCommand2, m_text2,      m_ssCommand3, m_ssCommand4};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    connect(m_ssCommand5, &QPushButton::clicked, this, &PrintOptionsWindow::changePrinter);
    connect(m_ssCommand1, &QPushButton::clicked, this, &PrintOptionsWindow::changeFont);
    connect(m_ssCommand2, &QPushButton::clicked, this, &PrintOptionsWindow::setAsDefault);
    connect(m_ssCommand3, &QPushButton::clicked, this, &PrintOptionsWindow::print);
    connect(m_ssCommand4, &QPushButton::clicked, this, &PrintOptionsWindow::reject);
}

// Centred on the screen rather than on the main window; once moved, Qt leaves the place alone.
void PrintOptionsWindow::placeOnScreen() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(),
                             screen->availableGeometry())
             .topLeft());
}

void PrintOptionsWindow::showFont() {
    const PrintFont& settings = m_ctx.state.printFont;
    m_text1->setText(settings.family);
    m_text3->setText(formatRecordNumber(settings.pointSize));
    // A font the box cannot take (no name, no size) leaves that part of the preview as it was.
    QFont preview = m_text2->font();
    if (!settings.family.isEmpty())
        preview.setFamily(settings.family);
    if (settings.pointSize > 0)
        preview.setPointSizeF(settings.pointSize);
    preview.setBold(settings.bold);
    preview.setItalic(settings.italic);
    m_text2->setFont(preview);
    m_text2->setText(QStringLiteral("Example"));
    m_text2->setCursorPosition(0);
}

void PrintOptionsWindow::changePrinter() {
    m_ctx.services.printDialog->choosePrinter();
    m_text4->setText(m_ctx.services.printer->deviceName());
    m_text4->setCursorPosition(0);
}

void PrintOptionsWindow::changeFont() {
    if (const std::optional<PrintFont> chosen =
            m_ctx.services.fonts->chooseFont(m_ctx.state.printFont)) {
        PrintFont& settings = m_ctx.state.printFont;
        settings.family = chosen->family;
        settings.bold = chosen->bold;
        settings.italic = chosen->italic;
        settings.pointSize = chosen->pointSize;
    }
    showFont();
}

void PrintOptionsWindow::setAsDefault() {
    QString error;
    if (!writeDefFont(m_ctx.state.dataDir, m_ctx.state.printFont, &error))
        m_ctx.services.messages->inform(
            QStringLiteral("The default font could not be saved in %1: %2")
                .arg(QDir::toNativeSeparators(defFontPath(m_ctx.state.dataDir)), error));
}

void PrintOptionsWindow::print() {
    accept(); // hidden, not unloaded: the choices stay for the next printout
}

void PrintOptionsWindow::reject() {
    m_ctx.state.PrintCancel = -1;
    QDialog::reject();
}

// Enter presses the button that has the focus, as Space does, and nothing else: in a box it
// must not print or open a dialog behind the user's back.
void PrintOptionsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tallyvan

#include "printing/print_options_window.h"

#include "core/record_file.h"
#include "platform/arial_font.h"
#include "platform/line_field.h"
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

QLabel* boldLabel(QWidget* parent, const char* name, const QString& text, Qt::Alignment alignment,
                  const QRect& rect) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setFont(arialFont(8.25, true));
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

// A locked text box: the user can read and select its text, not change it. It is spoken by a
// name of its own: a caption may be cut short to fit its place in a longer language.
QLineEdit* lockedField(QWidget* parent, const char* name, QLabel* caption, const QString& spoken,
                       const QRect& rect) {
    auto* field = new LineField(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(rect);
    field->setReadOnly(true);
    caption->setBuddy(field);
    field->setAccessibleName(spoken);
    return field;
}

// A field scrolls to its cursor, which setText() leaves at the end: a name longer than the field
// would show its tail ("ein Drucker" of "kein Drucker"). The start says what it is.
void showFromStart(QLineEdit* field, const QString& text) {
    field->setText(text);
    field->setCursorPosition(0);
}

QPushButton* plainButton(QWidget* parent, const char* name, const QString& caption,
                         const QString& spoken, const QRect& rect) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    // No button is pressed by Enter from elsewhere in the window: the window has no default
    // button, and Enter presses only the button that has the focus (see keyPressEvent).
    button->setAutoDefault(false);
    button->setAccessibleName(spoken);
    return button;
}

} // namespace

PrintOptionsWindow::PrintOptionsWindow(MainContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(tr("Print Options"));
    // Fixed border with a title and no buttons of its own: "Print" and "Cancel" are the ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(arialFont(8, false));
    buildControls();
    setFixedSize(twips(0, 0, 4020, 3915).size());
    placeOnScreen();

    // Loading; a step that fails leaves its box as it was and the next one runs.
    showPrinter();
    m_ctx.state.printFont = readDefFont(m_ctx.state.dataDir);
    showFont();
    m_ctx.state.PrintCancel = 0;
}

void PrintOptionsWindow::buildControls() {
    m_printerLabel =
        boldLabel(this, "Label2", tr("Printer:"), Qt::AlignRight, twips(240, 120, 735, 255));
    m_printerField =
        lockedField(this, "Text4", m_printerLabel, tr("Printer"), twips(1080, 120, 1815, 285));
    m_changePrinterButton = plainButton(this, "SSCommand5", tr("change"), tr("change printer"),
                                        twips(3000, 120, 855, 285));

    m_fontLabel = boldLabel(this, "Label4", tr("Font:"), Qt::AlignRight, twips(240, 600, 735, 375));
    m_fontField = lockedField(this, "Text1", m_fontLabel, tr("Font"), twips(1080, 600, 1815, 285));
    m_changeFontButton = plainButton(this, "SSCommand1", tr("change"), tr("change font"),
                                     twips(3000, 600, 855, 285));

    m_sizeLabel =
        boldLabel(this, "Label1", tr("Font Size:"), Qt::AlignHCenter, twips(130, 1080, 855, 255));
    m_sizeField =
        lockedField(this, "Text3", m_sizeLabel, tr("Font Size"), twips(1080, 1080, 495, 285));
    m_setAsDefaultButton =
        plainButton(this, "SSCommand2", tr("set as default"), tr("set as default", "spoken"),
                    twips(1080, 1560, 1455, 285));

    m_previewLabel =
        boldLabel(this, "Label3", tr("Preview:"), Qt::AlignLeft, twips(240, 2040, 855, 255));
    m_previewField =
        lockedField(this, "Text2", m_previewLabel, tr("Preview"), twips(1080, 2040, 2775, 1335));
    m_previewField->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // In the free place left of "Print", so the window keeps its size and every other control
    // its place. Alt+V: no other control of the window has an access key to clash with.
    m_previewButton = plainButton(this, "previewButton", tr("Pre&view"), tr("Print preview"),
                                  twips(120, 3480, 855, 375));
    m_printButton =
        plainButton(this, "SSCommand3", tr("Print"), tr("Print"), twips(1080, 3480, 1095, 375));
    m_cancelButton =
        plainButton(this, "SSCommand4", tr("Cancel"), tr("Cancel"), twips(2760, 3480, 1095, 375));

    const QList<QWidget*> chain = {m_printerField,     m_changePrinterButton, m_fontField,
                                   m_changeFontButton, m_sizeField,           m_setAsDefaultButton,
                                   m_previewField,     m_previewButton,       m_printButton,
                                   m_cancelButton};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    connect(m_changePrinterButton, &QPushButton::clicked, this, &PrintOptionsWindow::changePrinter);
    connect(m_changeFontButton, &QPushButton::clicked, this, &PrintOptionsWindow::changeFont);
    connect(m_setAsDefaultButton, &QPushButton::clicked, this, &PrintOptionsWindow::setAsDefault);
    connect(m_previewButton, &QPushButton::clicked, this, &PrintOptionsWindow::preview);
    connect(m_printButton, &QPushButton::clicked, this, &PrintOptionsWindow::print);
    connect(m_cancelButton, &QPushButton::clicked, this, &PrintOptionsWindow::reject);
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
    showFromStart(m_fontField, settings.family);
    showFromStart(m_sizeField, formatRecordNumber(settings.pointSize));
    // A font the box cannot take (no name, no size) leaves that part of the preview as it was.
    QFont preview = m_previewField->font();
    if (!settings.family.isEmpty())
        preview.setFamily(settings.family);
    if (settings.pointSize > 0)
        preview.setPointSizeF(settings.pointSize);
    preview.setBold(settings.bold);
    preview.setItalic(settings.italic);
    m_previewField->setFont(preview);
    showFromStart(m_previewField, tr("Example"));
}

void PrintOptionsWindow::showPrinter() {
    showFromStart(m_printerField, m_ctx.services.printer->deviceName());
}

void PrintOptionsWindow::changePrinter() {
    m_ctx.services.printDialog->choosePrinter();
    showPrinter();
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
            tr("The default font could not be saved in %1: %2")
                .arg(QDir::toNativeSeparators(defFontPath(m_ctx.state.dataDir)), error));
}

void PrintOptionsWindow::preview() {
    emit previewRequested();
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

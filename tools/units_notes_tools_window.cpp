#include "tools/units_notes_tools_window.h"

#include "core/sorted_string_list.h"
#include "platform/combo_box.h"
#include "tools/file_list_box.h"
#include "tools/tool_controls.h"
#include "tools/tool_state_files.h"
#include "windows/save_target.h"
#include "windows/window_placement.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tallyvan {

namespace {

constexpr int kWidthTwips = 7305;
constexpr int kHeightTwips = 3810;

ComboBox* removeBox(QWidget* parent, const char* name, SortedStringList* items, const QRect& rect,
                    QObject* wheelGuard) {
    auto* box = placeControl(new ComboBox(parent), name, rect);
    box->setModel(items);
    box->setCurrentIndex(-1);
    box->setText(QString());
    box->setFont(arialFont(8.25));
    box->installEventFilter(wheelGuard);
    return box;
}

QLabel* titleLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect,
                   const QFont& font) {
    QLabel* label = toolLabel(parent, name, text, rect);
    label->setFont(font);
    return label;
}

QLabel* messageLabel(QWidget* parent, const char* name, const QRect& rect) {
    QLabel* label = toolLabel(parent, name, QString(), rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

UnitsNotesToolsWindow::UnitsNotesToolsWindow(const Services& services, const QString& dataDir,
                                             const UnitsNotesLists& lists, QWidget* parent)
    : QDialog(parent), m_services(services), m_dataDir(dataDir), m_lists(lists),
      m_unitsCopy(std::make_unique<SortedStringList>()),
      m_notesCopy(std::make_unique<SortedStringList>()) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("units/notes tools"));
    // Fixed dialog border without minimise and maximise buttons; a dialog with a parent stays
    // out of the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(arialFont(8));
    setFixedSize(twips(0, 0, kWidthTwips, kHeightTwips).size());
    // The application workspace colour, as Qt's workspace paints it.
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);

    // Loading: the copies take the main window's items, and nothing is unsaved yet.
    m_unitsCopy->setItems(*m_lists.units.items);
    m_notesCopy->setItems(*m_lists.notes.items);

    buildWindow();

    const auto tabShower = [this](int tab) { showTab(tab); };
    m_units = std::make_unique<WordListEditor>(WordListKind::units(), m_services, m_dataDir,
                                               m_lists.units, m_unitsUi, tabShower);
    m_notes = std::make_unique<WordListEditor>(WordListKind::notes(), m_services, m_dataDir,
                                               m_lists.notes, m_notesUi, tabShower);

    connect(findChild<QPushButton*>(QStringLiteral("SSCommand1")), &QPushButton::clicked,
            m_units.get(), &WordListEditor::add);
    connect(findChild<QPushButton*>(QStringLiteral("SSCommand3")), &QPushButton::clicked,
            m_units.get(), &WordListEditor::remove);
    connect(findChild<QPushButton*>(QStringLiteral("SSCommand4")), &QPushButton::clicked,
            m_notes.get(), &WordListEditor::add);
    connect(findChild<QPushButton*>(QStringLiteral("SSCommand5")), &QPushButton::clicked,
            m_notes.get(), &WordListEditor::remove);
    connect(findChild<QPushButton*>(QStringLiteral("SSCommand6")), &QPushButton::clicked,
            m_units.get(), &WordListEditor::open);
    connect(m_unitsUi.fileList, &ListBox::doubleClick, m_units.get(), &WordListEditor::open);
    connect(findChild<QPushButton*>(QStringLiteral("SSCommand8")), &QPushButton::clicked,
            m_notes.get(), &WordListEditor::open);
    connect(m_notesUi.fileList, &ListBox::doubleClick, m_notes.get(), &WordListEditor::open);
    connect(findChild<QPushButton*>(QStringLiteral("SSCommand7")), &QPushButton::clicked,
            m_units.get(), &WordListEditor::save);
    connect(findChild<QPushButton*>(QStringLiteral("SSCommand9")), &QPushButton::clicked,
            m_notes.get(), &WordListEditor::save);
    connect(findChild<QPushButton*>(QStringLiteral("SSCommand10")), &QPushButton::clicked,
            m_units.get(), &WordListEditor::newList);
    connect(findChild<QPushButton*>(QStringLiteral("SSCommand11")), &QPushButton::clicked,
            m_notes.get(), &WordListEditor::newList);
    connect(SSCommand2, &QPushButton::clicked, this, &UnitsNotesToolsWindow::closeClicked);

    Label11->setText(*m_lists.unitsFileLabel);
    Label12->setText(*m_lists.notesFileLabel);
}

UnitsNotesToolsWindow::~UnitsNotesToolsWindow() {
    // The boxes show the copies: let the controls go first.
    delete m_tabs;
}

QWidget* UnitsNotesToolsWindow::page(int tab) {
    return m_tabs->widget(tab);
}

void UnitsNotesToolsWindow::buildWindow() {
    auto* guard = new ClosedComboWheelGuard(this);

    m_tabs = placeControl(new QTabWidget(this), "SSTab1", twips(120, 120, 7095, 3135));
    m_tabs->setAutoFillBackground(true);
    m_tabs->setBackgroundRole(QPalette::Window);
    const QString captions[4] = {
        QStringLiteral("Units Open/Save"), QStringLiteral("Units Add/Remove"),
        QStringLiteral("Notes Open/Save"), QStringLiteral("Notes Add/Remove")};
    for (int tab = 0; tab < 4; ++tab) {
        auto* p = new QWidget;
        p->setObjectName(QStringLiteral("SSTab1Page%1").arg(tab));
        m_tabs->addTab(p, captions[tab]);
    }
    // Places inside the tab control are measured from its own corner, tab row included. The
    // pages begin below the tab row, which is known only once the control is laid out: the
    // controls are placed as if the pages began at the corner and moved up when first shown.
    const auto inTab = [](int left, int top, int width, int height) {
        return twips(left, top, width, height);
    };

    // 0 "Units Open/Save"
    QWidget* p = page(UnitsOpenSave);
    QLabel* label8 = titleLabel(p, "Label8", QStringLiteral("Saved Units lists:"),
                                inTab(240, 600, 1695, 255), arialFont(9.75, true));
    m_unitsUi.fileList = placeControl(new FileListBox(p), "File1", inTab(240, 840, 2175, 1845));
    m_unitsUi.fileList->fill(m_dataDir, WordListKind::units().pattern);
    nameField(label8, m_unitsUi.fileList);
    QLabel* label5 = toolLabel(p, "Label5", QStringLiteral("Units file currently open:"),
                               inTab(2880, 585, 1815, 255));
    Label11 = borderedToolLabel(p, "Label11", QString(), inTab(2880, 840, 2655, 255));
    Label11->setAlignment(Qt::AlignCenter);
    nameField(label5, Label11);
    toolButton(p, "SSCommand6", QStringLiteral("Open Units list"), QString(),
               inTab(2520, 2040, 1455, 315));
    toolButton(p, "SSCommand7", QStringLiteral("Save Units list"), QString(),
               inTab(4920, 2040, 1335, 315));
    toolButton(p, "SSCommand10", QStringLiteral("New Units list"), QString(),
               inTab(4920, 2520, 1335, 315));
    m_unitsUi.fileName = Label11;

    // 1 "Units Add/Remove"
    p = page(UnitsAddRemove);
    QLabel* label10 = titleLabel(p, "Label10", QStringLiteral("Add or Remove Units"),
                                 inTab(960, 720, 2895, 375), arialFont(12, true, false, true));
    label10->setAlignment(Qt::AlignCenter);
    QLabel* label1 = toolLabel(p, "Label1", QStringLiteral("Type in unit to ADD to Units List"),
                               inTab(840, 1320, 2415, 255));
    m_unitsUi.entryBox = placeControl(new QLineEdit(p), "Text1", inTab(840, 1560, 2175, 330));
    nameField(label1, m_unitsUi.entryBox);
    toolButton(p, "SSCommand1", QStringLiteral("Add"), QStringLiteral("Add unit."),
               inTab(3120, 1560, 855, 315));
    QLabel* label2 = toolLabel(p, "Label2", QStringLiteral("Choose unit to REMOVE from Units List"),
                               inTab(840, 2280, 3015, 255));
    m_unitsUi.copy = m_unitsCopy.get();
    m_unitsUi.removeBox =
        removeBox(p, "Combo1", m_unitsCopy.get(), inTab(840, 2520, 2175, 330), guard);
    nameField(label2, m_unitsUi.removeBox);
    toolButton(p, "SSCommand3", QStringLiteral("Remove"), QStringLiteral("Remove unit."),
               inTab(3120, 2520, 855, 315));
    m_unitsUi.addMessage = messageLabel(p, "Label13", inTab(4200, 1560, 2655, 615));
    m_unitsUi.removeMessage = messageLabel(p, "Label14", inTab(4200, 2400, 2655, 615));

    // 2 "Notes Open/Save"
    p = page(NotesOpenSave);
    QLabel* label7 = titleLabel(p, "Label7", QStringLiteral("Saved Notes lists:"),
                                inTab(240, 840, 1695, 255), arialFont(9.75, true));
    m_notesUi.fileList = placeControl(new FileListBox(p), "File2", inTab(240, 1080, 2175, 1845));
    m_notesUi.fileList->fill(m_dataDir, WordListKind::notes().pattern);
    nameField(label7, m_notesUi.fileList);
    QLabel* label6 = toolLabel(p, "Label6", QStringLiteral("Notes file currently open:"),
                               inTab(2880, 580, 2295, 255));
    Label12 = borderedToolLabel(p, "Label12", QString(), inTab(2880, 840, 2655, 255));
    Label12->setAlignment(Qt::AlignCenter);
    nameField(label6, Label12);
    toolButton(p, "SSCommand8", QStringLiteral("Open Notes list"), QString(),
               inTab(2520, 2040, 1455, 315));
    toolButton(p, "SSCommand9", QStringLiteral("Save Notes list"), QString(),
               inTab(4920, 2040, 1335, 315));
    toolButton(p, "SSCommand11", QStringLiteral("New Notes list"), QString(),
               inTab(4920, 2520, 1335, 315));
    m_notesUi.fileName = Label12;

    // 3 "Notes Add/Remove"
    p = page(NotesAddRemove);
    QLabel* label9 = titleLabel(p, "Label9", QStringLiteral("Add or Remove Notes"),
                                inTab(960, 720, 2895, 375), arialFont(12, true, false, true));
    label9->setAlignment(Qt::AlignCenter);
    QLabel* label3 = toolLabel(p, "Label3", QStringLiteral("Type in Note to ADD to Notes List"),
                               inTab(840, 1320, 2415, 255));
    m_notesUi.entryBox = placeControl(new QLineEdit(p), "Text2", inTab(840, 1560, 2175, 330));
    nameField(label3, m_notesUi.entryBox);
    toolButton(p, "SSCommand4", QStringLiteral("Add"), QStringLiteral("Add note."),
               inTab(3120, 1560, 855, 315));
    QLabel* label4 = toolLabel(p, "Label4", QStringLiteral("Choose Note to REMOVE from Notes List"),
                               inTab(840, 2280, 3135, 255));
    m_notesUi.copy = m_notesCopy.get();
    m_notesUi.removeBox =
        removeBox(p, "Combo2", m_notesCopy.get(), inTab(840, 2520, 2175, 330), guard);
    nameField(label4, m_notesUi.removeBox);
    toolButton(p, "SSCommand5", QStringLiteral("Remove"), QStringLiteral("Remove note"),
               inTab(3120, 2520, 855, 315));
    m_notesUi.addMessage = messageLabel(p, "Label15", inTab(4200, 1560, 2655, 615));
    m_notesUi.removeMessage = messageLabel(p, "Label16", inTab(4200, 2400, 2655, 615));

    SSCommand2 = toolButton(this, "SSCommand2", QStringLiteral("&Close"), QString(),
                            twips(5040, 3360, 1335, 375));
    // The Close button lies outside the tabs; the tab control comes first in the tab order.
    QWidget::setTabOrder(m_tabs, SSCommand2);
    fitCaptions(this);
}

void UnitsNotesToolsWindow::placePagesInTabs() {
    const QPoint pageCorner = page(currentTab())->mapTo(m_tabs, QPoint(0, 0));
    for (int tab = 0; tab < m_tabs->count(); ++tab) {
        for (QWidget* control : page(tab)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            control->move(control->pos() - pageCorner);
    }
}

void UnitsNotesToolsWindow::showTab(int tab) {
    m_tabs->setCurrentIndex(tab);
}

int UnitsNotesToolsWindow::currentTab() const {
    return m_tabs->currentIndex();
}

void UnitsNotesToolsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        placePagesInTabs();
        centreOnScreen(this);
    }
}

void UnitsNotesToolsWindow::closeClicked() {
    m_services.sounds->play(Cue::Click);
    close();
}

void UnitsNotesToolsWindow::reject() {
    close();
}

void UnitsNotesToolsWindow::closeEvent(QCloseEvent* event) {
    if (m_closed || runClosingSequence()) {
        m_closed = true;
        event->accept();
        QDialog::done(QDialog::Accepted);
        return;
    }
    event->ignore();
}

bool UnitsNotesToolsWindow::runClosingSequence() {
    if (m_notes->askOnClosing() == WordListEditor::Closing::Stop)
        return false;
    if (m_units->askOnClosing() == WordListEditor::Closing::Stop)
        return false;
    *m_lists.notesFileLabel = Label12->text();
    *m_lists.unitsFileLabel = Label11->text();
    // The names stay with the main window for the next opening even when the file cannot be
    // written; only the next run would not see them, and the user is told so.
    QString error;
    if (!writeLabelsFile(m_dataDir, *m_lists.unitsFileLabel, *m_lists.notesFileLabel, &error))
        reportSaveFailure(m_services, QDir(m_dataDir).filePath(QStringLiteral("Labels")), error);
    return true;
}

} // namespace tallyvan

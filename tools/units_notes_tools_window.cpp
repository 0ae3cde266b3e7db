/*
 * Runs a modal dialog that edits a units list and a notes list, each on an open/save tab and an
 * add/remove tab. One builder lays out both pairs from two constant tables, so the kinds differ in
 * data and not in code. The window keeps a copy of each list for its drop-down box, and one
 * WordListEditor per kind does the work of the buttons. Construction has a fixed order: copies,
 * controls, editors, connections. Closing asks the notes editor, then the units editor, and writes
 * both file names once neither has stopped it.
 */
#include "tools/units_notes_tools_window.h"

#include "core/sorted_string_list.h"
#include "platform/combo_box.h"
#include "platform/line_field.h"
#include "tools/file_list_box.h"
#include "tools/tool_controls.h"
#include "tools/tool_state_files.h"
#include "windows/save_target.h"
#include "windows/window_placement.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tallyvan {

namespace {

// At 96 dots per inch a pixel is 15 twips, so 7305 by 3810 comes to 487 by 254 pixels.
constexpr int kWidthTwips = 7305;
constexpr int kHeightTwips = 3810;

// The box shows `items` itself and takes no copy, so the list must outlive the box; the window's
// destructor sees to that.
ComboBox* removeBox(QWidget* parent, const char* name, SortedStringList* items, const QRect& rect,
                    QObject* wheelGuard) {
    auto* box = placeControl(new ComboBox(parent), name, rect);
    box->setModel(items);
    // A combo box may select its first row when it is given a filled model. Resetting it
    // afterwards means that nothing stands chosen for removal until the user picks it.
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

// Wrapped and aligned to the top, so a message of several lines fills the label downwards from a
// fixed first line.
QLabel* messageLabel(QWidget* parent, const char* name, const QRect& rect) {
    QLabel* label = toolLabel(parent, name, QString(), rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

// What one kind of list shows on its two tabs, and where: every control's form name, kept as its
// objectName, its text, and the places where the Units tabs and the Notes tabs were laid out
// differently. The places both kinds share are in buildWordListTabs.
struct WordListTabsLayout {
    // A control's form name and its caption, or a button's tooltip: the English text, translated
    // where the control is built.
    struct Named {
        const char* name;
        // Stays the English literal in the tables; textOf looks up the translation each time a
        // control is built.
        const char* text;
    };
    // A place in twips inside the tab control: left, top, width, height.
    struct Place {
        int left, top, width, height;
    };

    // Both numbers go to page(), so they must match the order in which buildWindow adds the tabs.
    int openSaveTab;
    int addRemoveTab;
    // "Open/Save"
    Named savedListsCaption; // bold, over the file list
    Place savedListsCaptionPlace;
    const char* fileList;
    Place fileListPlace;
    Named fileNameCaption; // "... file currently open:"
    Place fileNameCaptionPlace;
    const char* fileNameLabel;
    Named openButton;
    Named saveButton;
    Named newListButton;
    // "Add/Remove"
    Named title;
    Named entryCaption;
    const char* entryField;
    Named addButton; // with its tooltip: every Add button reads "Add"
    Named removeCaption;
    Place removeCaptionPlace;
    const char* removeBox;
    Named removeButton; // with its tooltip: every Remove button reads "Remove"
    const char* addMessageLabel;
    const char* removeMessageLabel;
};

namespace {

// Designated initialisers have to follow the order of the struct's members, so a new member goes
// into both tables at the same position. The form names differ between the two tables as well as
// within each, which keeps a search by objectName in the window unambiguous.
const WordListTabsLayout unitsTabsLayout{
    .openSaveTab = UnitsNotesToolsWindow::UnitsOpenSave,
    .addRemoveTab = UnitsNotesToolsWindow::UnitsAddRemove,
    .savedListsCaption = {"Label8", QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                                                      "Saved Units lists:")},
    .savedListsCaptionPlace = {240, 600, 1695, 255},
    .fileList = "File1",
    .fileListPlace = {240, 840, 2175, 1845},
    .fileNameCaption = {"Label5", QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                                                    "Units file currently open:")},
    .fileNameCaptionPlace = {2880, 585, 1815, 255},
    .fileNameLabel = "Label11",
    .openButton = {"SSCommand6",
                   QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Open Units list")},
    .saveButton = {"SSCommand7",
                   QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Save Units list")},
    .newListButton = {"SSCommand10",
                      QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "New Units list")},
    .title = {"Label10",
              QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Add or Remove Units")},
    .entryCaption = {"Label1", QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                                                 "Type in unit to ADD to Units List")},
    .entryField = "Text1",
    .addButton = {"SSCommand1", QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Add unit.")},
    .removeCaption = {"Label2", QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                                                  "Choose unit to REMOVE from Units List")},
    .removeCaptionPlace = {840, 2280, 3015, 255},
    .removeBox = "Combo1",
    .removeButton = {"SSCommand3",
                     QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Remove unit.")},
    .addMessageLabel = "Label13",
    .removeMessageLabel = "Label14",
};

// The saved lists sit 240 twips lower than on the Units tab: the caption is at 840 against 600,
// the list at 1080 against 840. The captions over the file name and the remove box are wider here.
const WordListTabsLayout notesTabsLayout{
    .openSaveTab = UnitsNotesToolsWindow::NotesOpenSave,
    .addRemoveTab = UnitsNotesToolsWindow::NotesAddRemove,
    .savedListsCaption = {"Label7", QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                                                      "Saved Notes lists:")},
    .savedListsCaptionPlace = {240, 840, 1695, 255},
    .fileList = "File2",
    .fileListPlace = {240, 1080, 2175, 1845},
    .fileNameCaption = {"Label6", QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                                                    "Notes file currently open:")},
    .fileNameCaptionPlace = {2880, 580, 2295, 255},
    .fileNameLabel = "Label12",
    .openButton = {"SSCommand8",
                   QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Open Notes list")},
    .saveButton = {"SSCommand9",
                   QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Save Notes list")},
    .newListButton = {"SSCommand11",
                      QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "New Notes list")},
    .title = {"Label9",
              QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Add or Remove Notes")},
    .entryCaption = {"Label3", QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                                                 "Type in Note to ADD to Notes List")},
    .entryField = "Text2",
    .addButton = {"SSCommand4", QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Add note.")},
    .removeCaption = {"Label4", QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow",
                                                  "Choose Note to REMOVE from Notes List")},
    .removeCaptionPlace = {840, 2280, 3135, 255},
    .removeBox = "Combo2",
    .removeButton = {"SSCommand5",
                     QT_TRANSLATE_NOOP("tallyvan::UnitsNotesToolsWindow", "Remove note")},
    .addMessageLabel = "Label15",
    .removeMessageLabel = "Label16",
};

// Places inside the tab control are measured from its own corner, tab row included. The pages
// begin below the tab row, which is known only once the control is laid out: the controls are
// placed as if the pages began at the corner and moved up when first shown.
QRect inTab(const WordListTabsLayout::Place& place) {
    return twips(place.left, place.top, place.width, place.height);
}

QString textOf(const WordListTabsLayout::Named& control) {
    // The context has to equal the one given to QT_TRANSLATE_NOOP in the tables, letter for
    // letter. Otherwise the lookup finds nothing and the English text comes back.
    return QCoreApplication::translate("tallyvan::UnitsNotesToolsWindow", control.text);
}

// Both kinds have an "Add" and a "Remove" button; a screen reader tells them apart by their
// tooltips ("Add unit").
void nameByTooltip(QPushButton* button) {
    // The tooltip must be set already, or the button gets an empty name. "Add unit." gives "Add
    // unit", and "Remove note", which has no full stop, stays as it is.
    QString name = button->toolTip();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    button->setAccessibleName(name);
}

} // namespace

// The pointers in `lists` are followed again while the window closes, when the file names are
// written back through them, so what they point to must live at least that long.
UnitsNotesToolsWindow::UnitsNotesToolsWindow(const Services& services, const QString& dataDir,
                                             const UnitsNotesLists& lists, QWidget* parent)
    : QDialog(parent), m_services(services), m_dataDir(dataDir), m_lists(lists),
      m_unitsCopy(std::make_unique<SortedStringList>()),
      m_notesCopy(std::make_unique<SortedStringList>()) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("units/notes tools"));
    // Fixed dialog border without minimise and maximise buttons; a dialog with a parent stays
    // out of the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Other windows of the program take no input meanwhile, so the user cannot change the main
    // window's lists behind the copies.
    setModal(true);
    setFont(arialFont(8));
    // Only the size of the rectangle counts; the position comes from centreOnScreen at the first
    // show.
    setFixedSize(twips(0, 0, kWidthTwips, kHeightTwips).size());
    // The application workspace colour, as Qt's workspace paints it.
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);

    // Loading: the copies take the main window's items, and nothing is unsaved yet.
    m_unitsCopy->setItems(*m_lists.units.items);
    m_notesCopy->setItems(*m_lists.notes.items);

    // Fills m_unitsUi and m_notesUi with the controls that the editors receive next, so it cannot
    // move below them. The copies have to exist by now, since the drop-down boxes take them as
    // models.
    buildWindow();

    // Lets an editor bring a tab to the front without knowing the window. It captures the window,
    // which is sound because the window owns both editors.
    const auto tabShower = [this](int tab) { showTab(tab); };
    m_units = std::make_unique<WordListEditor>(WordListKind::units(), m_services, m_dataDir,
                                               m_lists.units, m_unitsUi, tabShower,
                                               m_scratchFailureReported);
    // Gets the same tab callback and the same m_scratchFailureReported as the units editor; the
    // kind, the list and the controls are its own.
    m_notes = std::make_unique<WordListEditor>(WordListKind::notes(), m_services, m_dataDir,
                                               m_lists.notes, m_notesUi, tabShower,
                                               m_scratchFailureReported);

    connectEditor(m_units.get(), m_unitsUi, m_unitsButtons);
    connectEditor(m_notes.get(), m_notesUi, m_notesButtons);
    connect(m_closeButton, &QPushButton::clicked, this, &UnitsNotesToolsWindow::closeClicked);

    // From here on the labels carry the current file names: runClosingSequence reads them back
    // from the labels into the main window's values.
    m_unitsUi.fileNameLabel->setText(*m_lists.unitsFileLabel);
    m_notesUi.fileNameLabel->setText(*m_lists.notesFileLabel);
}

// Members are destroyed before QDialog deletes its child widgets, so without this the boxes would
// still point at copies that are gone. Deleting the tab control takes its pages and their controls
// with it and removes it from the window's children, so nothing is deleted twice.
UnitsNotesToolsWindow::~UnitsNotesToolsWindow() {
    // The boxes show the copies: let the controls go first.
    delete m_tabs;
}

// QTabWidget gives null for an index it does not have, and the callers use the result unchecked,
// so `tab` must be 0 to 3 and the tabs must have been added.
QWidget* UnitsNotesToolsWindow::page(int tab) {
    return m_tabs->widget(tab);
}

void UnitsNotesToolsWindow::buildWindow() {
    // One filter serves both drop-down boxes. It belongs to the window and not to a tab, so it is
    // still there while the boxes are being deleted.
    auto* guard = new ClosedComboWheelGuard(this);

    m_tabs = placeControl(new QTabWidget(this), "SSTab1", twips(120, 120, 7095, 3135));
    // A widget without a background role of its own takes its parent's, so without these two calls
    // the tab control would follow the dark role of the dialog.
    m_tabs->setAutoFillBackground(true);
    m_tabs->setBackgroundRole(QPalette::Window);
    // This order fixes the tab numbers 0 to 3 that the layout tables and showTab rely on. Moving a
    // caption here without its number would put controls on the wrong tab.
    const QString captions[4] = {tr("Units Open/Save"), tr("Units Add/Remove"),
                                 tr("Notes Open/Save"), tr("Notes Add/Remove")};
    for (int tab = 0; tab < 4; ++tab) {
        // Made without a parent, because addTab hands the page to the tab control.
        auto* tabPage = new QWidget;
        tabPage->setObjectName(QStringLiteral("SSTab1Page%1").arg(tab));
        m_tabs->addTab(tabPage, captions[tab]);
    }

    buildWordListTabs(unitsTabsLayout, WordListKind::units().pattern, m_unitsCopy.get(), guard,
                      m_unitsUi, m_unitsButtons);
    buildWordListTabs(notesTabsLayout, WordListKind::notes().pattern, m_notesCopy.get(), guard,
                      m_notesUi, m_notesButtons);

    m_closeButton =
        toolButton(this, "SSCommand2", tr("&Close"), QString(), twips(5040, 3360, 1335, 375));
    // The Close button lies outside the tabs; the tab control comes first in the tab order.
    QWidget::setTabOrder(m_tabs, m_closeButton);
    fitCaptions(this);
}

// Needs both tabs to exist already. The widgets belong to their tab pages; `controls` and
// `buttons` merely collect pointers to them for the editor and for connectEditor. Qt's focus order
// follows the order of creation, so the Tab key goes from the entry field to Add, then to the
// remove box and Remove. Creating the controls in another order would change that.
void UnitsNotesToolsWindow::buildWordListTabs(const WordListTabsLayout& layout,
                                              const QString& filePattern, SortedStringList* copy,
                                              QObject* wheelGuard, WordListControls& controls,
                                              WordListButtons& buttons) {
    controls.copy = copy;

    // "Open/Save"
    QWidget* tabPage = page(layout.openSaveTab);
    QLabel* savedListsCaption =
        titleLabel(tabPage, layout.savedListsCaption.name, textOf(layout.savedListsCaption),
                   inTab(layout.savedListsCaptionPlace), arialFont(9.75, true));
    controls.fileList =
        placeControl(new FileListBox(tabPage), layout.fileList, inTab(layout.fileListPlace));
    controls.fileList->fill(m_dataDir, filePattern);
    // Reads the caption's text as it is now, so the caption must have its final wording before
    // this call.
    nameField(savedListsCaption, controls.fileList);
    QLabel* fileNameCaption =
        toolLabel(tabPage, layout.fileNameCaption.name, textOf(layout.fileNameCaption),
                  inTab(layout.fileNameCaptionPlace));
    auto* fileNameLabel =
        new FileNameLabel(tabPage, layout.fileNameLabel, inTab({2880, 840, 2655, 255}));
    // Only the buddy is set here, unlike for the other fields: an accessible name taken from the
    // caption would hide the file name from a screen reader.
    captionFileName(fileNameCaption, fileNameLabel);
    controls.fileNameLabel = fileNameLabel;
    buttons.open = toolButton(tabPage, layout.openButton.name, textOf(layout.openButton), QString(),
                              inTab({2520, 2040, 1455, 315}));
    buttons.save = toolButton(tabPage, layout.saveButton.name, textOf(layout.saveButton), QString(),
                              inTab({4920, 2040, 1335, 315}));
    buttons.newList = toolButton(tabPage, layout.newListButton.name, textOf(layout.newListButton),
                                 QString(), inTab({4920, 2520, 1335, 315}));

    // "Add/Remove"
    tabPage = page(layout.addRemoveTab);
    QLabel* title = titleLabel(tabPage, layout.title.name, textOf(layout.title),
                               inTab({960, 720, 2895, 375}), arialFont(12, true, false, true));
    title->setAlignment(Qt::AlignCenter);
    QLabel* entryCaption = toolLabel(tabPage, layout.entryCaption.name, textOf(layout.entryCaption),
                                     inTab({840, 1320, 2415, 255}));
    controls.entryField =
        placeControl(new LineField(tabPage), layout.entryField, inTab({840, 1560, 2175, 330}));
    nameField(entryCaption, controls.entryField);
    buttons.add = toolButton(tabPage, layout.addButton.name, tr("Add"), textOf(layout.addButton),
                             inTab({3120, 1560, 855, 315}));
    // Has to follow toolButton, which sets the tooltip this name is made from.
    nameByTooltip(buttons.add);
    QLabel* removeCaption =
        toolLabel(tabPage, layout.removeCaption.name, textOf(layout.removeCaption),
                  inTab(layout.removeCaptionPlace));
    controls.removeBox =
        removeBox(tabPage, layout.removeBox, copy, inTab({840, 2520, 2175, 330}), wheelGuard);
    nameField(removeCaption, controls.removeBox);
    buttons.remove = toolButton(tabPage, layout.removeButton.name, tr("Remove"),
                                textOf(layout.removeButton), inTab({3120, 2520, 855, 315}));
    nameByTooltip(buttons.remove);
    controls.addMessageLabel =
        messageLabel(tabPage, layout.addMessageLabel, inTab({4200, 1560, 2655, 615}));
    controls.removeMessageLabel =
        messageLabel(tabPage, layout.removeMessageLabel, inTab({4200, 2400, 2655, 615}));
}

// Wires one kind's controls to its editor, so the editor must exist by now. Passing the controls
// of one kind with the editor of the other would compile and act on the wrong list.
void UnitsNotesToolsWindow::connectEditor(WordListEditor* editor, const WordListControls& controls,
                                          const WordListButtons& buttons) {
    connect(buttons.add, &QPushButton::clicked, editor, &WordListEditor::add);
    connect(buttons.remove, &QPushButton::clicked, editor, &WordListEditor::remove);
    connect(buttons.open, &QPushButton::clicked, editor, &WordListEditor::open);
    // A double click on a saved list runs the same slot as the Open button.
    connect(controls.fileList, &ListBox::doubleClick, editor, &WordListEditor::open);
    connect(buttons.save, &QPushButton::clicked, editor, &WordListEditor::save);
    connect(buttons.newList, &QPushButton::clicked, editor, &WordListEditor::newList);
}

// Turns places measured from the tab control's corner into places on the page. If the page begins
// at (2, 22) in the tab control, a control laid out at (16, 40) moves to (14, 18) and so appears
// at (16, 40) again.
void UnitsNotesToolsWindow::placePagesInTabs() {
    // Measured on the current page, the one that is visible and laid out, and applied to all of
    // them, since the pages of a tab control share one area.
    const QPoint pageCorner = page(currentTab())->mapTo(m_tabs, QPoint(0, 0));
    for (int tab = 0; tab < m_tabs->count(); ++tab) {
        // Direct children only: a widget nested deeper moves with its parent and would otherwise
        // be shifted twice.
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
    // The first show only. placePagesInTabs subtracts the offset each time it runs, so a second
    // pass would push the controls up again, and centring again would undo a move by the user.
    if (!m_placed) {
        m_placed = true;
        placePagesInTabs();
        centreOnScreen(this);
    }
}

// The click sound belongs to the button alone; Escape and the close box reach the same closing
// sequence without it.
void UnitsNotesToolsWindow::closeClicked() {
    m_services.sounds->play(Cue::Click);
    close();
}

// QDialog's own reject would end the dialog without the questions about unsaved lists. close()
// sends Escape through closeEvent instead.
void UnitsNotesToolsWindow::reject() {
    close();
}

// m_closed remembers that the sequence has once let the window go, so later close events are
// accepted without asking.
void UnitsNotesToolsWindow::closeEvent(QCloseEvent* event) {
    closeThroughClosingSequence(this, event, m_closed, [this] { return runClosingSequence(); });
}

// Both editors must agree before anything is written back. If the notes editor lets the window go
// and the units editor then stops it, the file names stay unwritten, and the next attempt to close
// asks the notes editor again.
bool UnitsNotesToolsWindow::runClosingSequence() {
    if (m_notes->askOnClosing() == WordListEditor::Closing::Stop)
        return false;
    if (m_units->askOnClosing() == WordListEditor::Closing::Stop)
        return false;
    *m_lists.notesFileLabel = m_notesUi.fileNameLabel->text();
    *m_lists.unitsFileLabel = m_unitsUi.fileNameLabel->text();
    // The names stay with the main window for the next opening even when the file cannot be
    // written; only the next run would not see them, and the user is told so.
    QString error;
    // The units name goes first, as in the record, although the notes editor is asked first. Both
    // are plain strings, so swapping them would compile and exchange the two names at the next
    // start.
    if (!writeLabelsFile(m_dataDir, *m_lists.unitsFileLabel, *m_lists.notesFileLabel, &error))
        reportSaveFailure(m_services, QDir(m_dataDir).filePath(QStringLiteral("Labels")), error);
    return true;
}

} // namespace tallyvan

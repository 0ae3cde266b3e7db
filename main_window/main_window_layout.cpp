/*
 * Creates the window's controls at fixed places, stores their pointers in the MainWindowControls
 * it is given and sets the lists held in MainWindowState as models of the list and combo boxes.
 * Small factory helpers name, place and style one control each; the build functions use them area
 * by area on a single client widget that has no layout. Because some places overlap on purpose, a
 * stacking pass must follow once the controls exist, with the category view and then the toolbar
 * raised after it. The tab chain comes last. The widgets belong to their Qt parents, while the
 * models stay with the state and must outlive the boxes showing them.
 */
#include "main_window_layout.h"

#include "main_window_text.h"
#include "picture_icons.h"
#include "platform/arial_font.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/progress_panel.h"
#include "platform/scroll_bar.h"
#include "platform/spoken_panels.h"
#include "platform/text_box.h"
#include "windows/window_placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

namespace tallyvan {

namespace {

// Returns the pointer in its own type, so a caller can create, place and go on configuring a
// control in one expression. The rectangle is relative to the parent, and the parent must already
// have been given to the constructor, since nothing here sets it.
template <class Widget> Widget* place(Widget* widget, const char* name, const QRect& rect) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    return widget;
}

// Left-aligned and vertically centred, which suits the editor captions; the toolbar headings start
// from the same helper and change the alignment to centred afterwards.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& rect) {
    auto* l = place(new QLabel(text, parent), name, rect);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// The sunken one-pixel frame is shared by the headings, the list titles, the scroll bar's frame
// and the button strips, so a change here shows in all of them.
QLabel* borderedLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect) {
    auto* l = label(parent, name, text, rect);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
    return l;
}

// A bordered label without text in the workspace colour, drawn behind a row of buttons. Qt's
// workspace (the MDI area) paints with the palette's Dark role, so the strips do the same.
QLabel* strip(QWidget* parent, const char* name, const QRect& rect) {
    auto* l = borderedLabel(parent, name, QString(), rect);
    // A child widget normally lets its parent's background show through. Without the fill, the
    // Dark role set next would not colour the strip.
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Dark);
    return l;
}

// An empty tooltip means the button gets none, as with "Enter "typed" changes". Picture buttons
// pass an empty caption instead and must therefore bring a tooltip.
QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& tooltip, const QRect& rect) {
    auto* b = place(new QPushButton(caption, parent), name, rect);
    if (!tooltip.isEmpty())
        b->setToolTip(tooltip);
    // Keeps the button from acting as an automatic default button, which Enter could press in a
    // dialog.
    b->setAutoDefault(false);
    return b;
}

// A button that shows only a picture: its tooltip is also what screen readers announce.
QPushButton* pictureButton(QWidget* parent, const char* name, const QIcon& icon,
                           const QString& tooltip, const QRect& rect) {
    auto* b = button(parent, name, QString(), tooltip, rect);
    b->setIcon(icon);
    // The picture buttons are 330 twips square, which is 22 pixels, so a 16-pixel icon leaves 3
    // pixels on each side.
    b->setIconSize(QSize(16, 16));
    b->setAccessibleName(tooltip);
    return b;
}

QFrame* panel(QWidget* parent, const char* name, const QRect& rect) {
    auto* f = place(new ToolbarPanel(parent), name, rect);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(1);
    return f;
}

// Fixes only the direction; the range, the steps and the spoken name are left to the caller,
// because the amount spinner and the scroll bar of Your List need different ones.
ScrollBar* scrollBar(QWidget* parent, const char* name, const QRect& rect) {
    auto* s = place(new ScrollBar(parent), name, rect);
    s->setOrientation(Qt::Horizontal);
    return s;
}

ComboBox* comboBox(QWidget* parent, const char* name, SortedStringList& items, const QRect& rect) {
    auto* c = place(new ComboBox(parent), name, rect);
    // The box shows the caller's list directly and does not own it. The list has to live longer
    // than the box, which is why the window's destructor deletes the central widget before its
    // state goes.
    c->setModel(&items);
    // Must follow setModel: attaching a list that already has items can make the first one
    // current, and the editor would then open with a unit, note or category nobody chose.
    c->setCurrentIndex(-1);
    c->setText(QString());
    return c;
}

// The caption leads to its field; the field is spoken by the caption's word without the colon
// (or by a fuller word where the caption is short for it).
void nameField(QLabel* caption, QWidget* field, QString name = {}) {
    // Takes the name by value because it may be filled in below. For example "unit:" gives "unit",
    // while "amt:" would give "amt", so that caller passes "amount" itself.
    caption->setBuddy(field);
    if (name.isEmpty())
        name = caption->text().remove(QLatin1Char(':')).trimmed();
    field->setAccessibleName(name);
}

// A list view speaks only its own accessible name and description, never a buddy or tooltip.
void nameList(QWidget* list, const QString& name) {
    list->setAccessibleName(name);
    // Copies the tooltip as it is at this moment, so a list's tooltip has to be set before this
    // call. The Master List does so; Your List has no tooltip and gets an empty description.
    list->setAccessibleDescription(list->toolTip());
}

// The toolbar's controls are children of the panel and not of the client. Raising or lowering them
// therefore only orders them within the panel, and raising the panel lifts them all together.
void buildToolbar(QWidget* client, MainWindowControls& ui) {
    using pictures::ListKind;
    ui.toolbar = panel(client, "SSPanel2", twips(0, 0, 9300, 495));
    QWidget* bar = ui.toolbar; // the panel sits at 0,0, so its children use the window's places

    ui.masterListHeading =
        borderedLabel(bar, "Label2", MainWindowText::tr(" Master List"), twips(120, 75, 1575, 330));
    ui.masterListHeading->setAlignment(Qt::AlignCenter);
    ui.masterListHeading->setFont(arialFont(12, true));
    ui.newMasterListButton =
        pictureButton(bar, "SSCommand20", pictures::newListIcon(),
                      MainWindowText::tr("Create a new Master List"), twips(1800, 75, 330, 330));
    ui.openMasterListButton =
        pictureButton(bar, "SSCommand4", pictures::openListIcon(ListKind::Master),
                      MainWindowText::tr("Open a saved Master List"), twips(2160, 75, 330, 330));
    ui.saveMasterListButton =
        pictureButton(bar, "SSCommand3", pictures::saveListIcon(ListKind::Master),
                      MainWindowText::tr("Save Master List As"), twips(2520, 75, 330, 330));

    ui.yourListHeading =
        borderedLabel(bar, "Label3", MainWindowText::tr(" Your List"), twips(4560, 75, 1575, 330));
    ui.yourListHeading->setAlignment(Qt::AlignCenter);
    ui.yourListHeading->setFont(arialFont(12, true));
    ui.openYourListButton =
        pictureButton(bar, "SSCommand5", pictures::openListIcon(ListKind::Your),
                      MainWindowText::tr("Open Your List"), twips(6240, 75, 330, 330));
    ui.saveYourListButton =
        pictureButton(bar, "SSCommand6", pictures::saveListIcon(ListKind::Your),
                      MainWindowText::tr("Save Your List As"), twips(6600, 75, 330, 330));
    ui.printButton =
        pictureButton(bar, "SSCommand11", pictures::printIcon(),
                      MainWindowText::tr("Print Your List"), twips(6960, 75, 330, 330));
    ui.viewCategoriesButton =
        button(bar, "SSCommand23", MainWindowText::tr("View categories"),
               MainWindowText::tr("View \"Your List\" by categories."), twips(7800, 75, 1350, 330));
}

void buildMasterListSide(QWidget* client, MainWindowControls& ui, MainWindowState& state) {
    // Not just a placeholder: the window's constructor copies this text into the Master List
    // document as its first title, and from then on the label follows the document. It is left
    // untranslated, unlike the captions around it.
    ui.masterListTitle =
        borderedLabel(client, "Label4", QStringLiteral("Untitled"), twips(45, 500, 4095, 300));
    ui.masterListTitle->setFont(arialFont(9.75, true, true));
    ui.autoCompleteBox =
        place(new QCheckBox(MainWindowText::tr("use memorized list auto-complete"), client),
              "Check1", twips(720, 800, 3135, 255));
    ui.autoCompleteBox->setChecked(true);

    // The strip spans 1050 to 1500, but the list below starts at 1330 and covers its lower part.
    // The buttons on it end at 1380, so they reach 50 twips into the list and depend on being
    // stacked above it.
    ui.masterListButtonStrip = strip(client, "Label11", twips(45, 1050, 4095, 450));
    ui.clearMasterListButton =
        button(client, "SSCommand7", MainWindowText::tr("Clear list"),
               MainWindowText::tr("Clear Master List"), twips(225, 1110, 930, 270));
    ui.addAllButton =
        button(client, "SSCommand1", MainWindowText::tr("Add all"),
               MainWindowText::tr("Add all items to Your List"), twips(1155, 1110, 1125, 270));
    ui.addSelectedButton = button(client, "SSCommand14", MainWindowText::tr("Add selected"),
                                  MainWindowText::tr("Add all selected items to Your List"),
                                  twips(2280, 1110, 1695, 270));

    ui.masterListBox = place(new ListBox(client), "List1", twips(45, 1330, 4095, 3660));
    ui.masterListBox->setModel(&state.masterList);
    // Several rows can be picked at once, as "Add selected" needs; Your List, whose selected entry
    // is moved or deleted singly, uses single selection instead.
    ui.masterListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui.masterListBox->setFont(arialFont(9.75, true));
    ui.masterListBox->setToolTip(MainWindowText::tr("Double-click item to add to Your List."));
    nameList(ui.masterListBox, MainWindowText::tr("Master List"));

    ui.masterItemButtonStrip = strip(client, "Label12", twips(45, 4920, 4095, 375));
    ui.addNewItemButton =
        button(client, "SSCommand10", MainWindowText::tr("add new item"),
               MainWindowText::tr("Add new item to Master list."), twips(675, 4965, 1365, 270));
    ui.deleteMasterItemButton = button(
        client, "SSCommand2", MainWindowText::tr("delete selected item"),
        MainWindowText::tr("Delete selected item from Master List"), twips(2040, 4965, 2010, 270));
    // Your List has a button with the same caption, so a screen reader would announce both alike
    // without the list's name.
    ui.deleteMasterItemButton->setAccessibleName(
        MainWindowText::tr("delete selected item from Master List"));

    // Stands in the gap between the columns: the left one ends at 45 + 4095 = 4140 and the right
    // one starts at 4560, leaving room for 4260 to 4440. It begins at the top of the client, so
    // the raised toolbar covers its first 495 twips.
    ui.printProgress = place(new ProgressPanel(client), "SSPanel1", twips(4260, 0, 180, 5265));
}

// One row of the entry editor: its caption at the left edge of the right-hand side.
QLabel* editorCaption(QWidget* client, const char* name, const QString& text, int top) {
    // The width is written as a difference so that the caption ends exactly where the fields
    // begin, at 5280. Moving the fields means changing that number here as well as in the editor
    // rows.
    return label(client, name, text, twips(4560, top, 5280 - 4560, 315));
}

// The texts of the strip with "Edit ..." and "Open" beside a drop-down box.
struct WordListButtonTexts {
    // The callers fill this struct by position and all its members are strings, so a changed
    // member order would still compile and silently swap captions, tips and spoken names.
    QString editCaption;
    // Spoken for the edit button: a caption shortened to fit may not say which list it edits.
    QString editSpokenName;
    QString editTip;
    QString openTip;
    // Three buttons read "Open": each is told apart by the list it opens.
    QString openSpokenName;
};

// The label and button pointers are taken by reference, so the caller's members in the controls
// struct are filled directly. With top 1680 the strip covers 1680 to 1995 and the buttons 1710 to
// 1965, keeping a 30-twip edge above and below. Sideways they touch: 7725 + 840 = 8565, where
// "Open" begins.
void wordListButtons(QWidget* client, int top, QLabel*& stripLabel, const char* stripName,
                     QPushButton*& edit, const char* editName, QPushButton*& open,
                     const char* openName, const WordListButtonTexts& texts) {
    stripLabel = strip(client, stripName, twips(7680, top, 1575, 315));
    edit =
        button(client, editName, texts.editCaption, texts.editTip, twips(7725, top + 30, 840, 255));
    edit->setAccessibleName(texts.editSpokenName);
    open = button(client, openName, MainWindowText::tr("Open"), texts.openTip,
                  twips(8565, top + 30, 660, 255));
    open->setAccessibleName(texts.openSpokenName);
}

// The rows start at 990 and follow each other every 345 twips; each is 315 high, which leaves a
// gap of 30. A row's caption, field and buttons share the same top, so they must be moved
// together.
void buildEntryEditor(QWidget* client, MainWindowControls& ui, MainWindowState& state) {
    ui.itemCaption = editorCaption(client, "Label8", MainWindowText::tr("item:"), 990);
    ui.itemField = place(new TextBox(client), "Text1", twips(5280, 990, 3975, 315));
    // The item can be read and focused here but not typed over; the amount, unit, note and
    // category fields below are left editable.
    ui.itemField->setReadOnly(true);
    nameField(ui.itemCaption, ui.itemField);

    ui.amountCaption = editorCaption(client, "Label6", MainWindowText::tr("amt:"), 1335);
    ui.amountBox = place(new TextBox(client), "TextBox2", twips(5280, 1335, 990, 315));
    nameField(ui.amountCaption, ui.amountBox, MainWindowText::tr("amount"));
    ui.amountSpinner = scrollBar(client, "HScroll1", twips(6270, 1335, 1035, 315));
    // The amount runs from 0 to 32767, in small steps of 1 and large ones of 100. Negative amounts
    // cannot be reached with the spinner.
    ui.amountSpinner->setMin(0);
    ui.amountSpinner->setMax(32767);
    ui.amountSpinner->setSmallChange(1);
    ui.amountSpinner->setLargeChange(100);
    ui.amountSpinner->setCurrent(0);
    ui.amountSpinner->setCursor(Qt::SizeHorCursor); // the spinner's own pointer
    ui.amountSpinner->setAccessibleName(MainWindowText::tr("change amount"));
    ui.enterTypedChangesButton =
        button(client, "SSCommand12", MainWindowText::tr("Enter \"typed\" changes"), QString(),
               twips(7440, 1335, 1815, 315));

    ui.unitCaption = editorCaption(client, "Label7", MainWindowText::tr("unit:"), 1680);
    ui.unitBox = comboBox(client, "Combo1", state.units, twips(5280, 1680, 2415, 315));
    nameField(ui.unitCaption, ui.unitBox);
    // The second argument of tr() gives the spoken name an entry of its own in the translations. A
    // language that must shorten the visible caption to fit the button can still speak the full
    // words.
    wordListButtons(client, 1680, ui.unitButtonStrip, "Label14", ui.editUnitsButton, "SSCommand22",
                    ui.openUnitsButton, "SSCommand9",
                    {MainWindowText::tr("Edit units"),
                     MainWindowText::tr("Edit units", "spoken name of the button"),
                     MainWindowText::tr("Add or Remove items \"units list\""),
                     MainWindowText::tr("Open saved units list"),
                     MainWindowText::tr("Open units file")});

    ui.noteCaption = editorCaption(client, "Label1", MainWindowText::tr("note:"), 2025);
    ui.noteBox = comboBox(client, "Combo2", state.notes, twips(5280, 2025, 2415, 315));
    nameField(ui.noteCaption, ui.noteBox);
    wordListButtons(client, 2025, ui.noteButtonStrip, "Label15", ui.editNotesButton, "SSCommand21",
                    ui.openNotesButton, "SSCommand15",
                    {MainWindowText::tr("Edit notes"),
                     MainWindowText::tr("Edit notes", "spoken name of the button"),
                     MainWindowText::tr("Add or Remove items \"notes list\""),
                     MainWindowText::tr("Open saved notes list"),
                     MainWindowText::tr("Open notes file")});

    ui.categoryCaption = editorCaption(client, "Label16", MainWindowText::tr("category:"), 2370);
    ui.categoryBox = comboBox(client, "Combo3", state.categories, twips(5280, 2370, 2415, 315));
    nameField(ui.categoryCaption, ui.categoryBox, MainWindowText::tr("category"));
    wordListButtons(client, 2370, ui.categoryButtonStrip, "Label17", ui.editCategoriesButton,
                    "SSCommand24", ui.openCategoriesButton, "SSCommand25",
                    {MainWindowText::tr("Edit cat."),
                     MainWindowText::tr("Edit cat.", "spoken name of the button"),
                     MainWindowText::tr("Add or Remove items \"category list\""),
                     MainWindowText::tr("Open saved category list"),
                     MainWindowText::tr("Open category file")});
}

void buildYourListSide(QWidget* client, MainWindowControls& ui, MainWindowState& state) {
    // As on the left side, this text becomes the first title of the document, here that of Your
    // List.
    ui.yourListTitle =
        borderedLabel(client, "Label5", QStringLiteral("Untitled"), twips(4560, 500, 4695, 300));
    ui.yourListTitle->setFont(arialFont(9.75, true, true));

    buildEntryEditor(client, ui, state);

    // The frame is an empty label lying behind the scroll bar, which starts 30 twips further in
    // from the left and the top. The bar shows inside it because labels are lowered beneath the
    // other controls.
    ui.yourListScrollFrame =
        borderedLabel(client, "Label9", QString(), twips(4560, 2730, 2415, 315));
    ui.yourListScrollBar = scrollBar(client, "HScroll2", twips(4590, 2760, 2350, 240));
    ui.yourListScrollBar->setMin(0);
    ui.yourListScrollBar->setLargeChange(5);
    ui.yourListScrollBar->setAccessibleName(MainWindowText::tr("scroll Your List"));

    ui.moveButtonStrip = strip(client, "Label10", twips(6960, 2730, 2295, 375));
    ui.moveUpButton =
        button(client, "SSCommand18", MainWindowText::tr("up"),
               MainWindowText::tr("Move list selection up one item"), twips(7155, 2775, 495, 270));
    // "down" and "last" sit 45 twips lower than "up" and "first" and are 30 shorter, so they end
    // at 3060 and the others at 3045. Both pairs reach below 3015, where Your List starts, and
    // would be partly hidden by it if the buttons were not raised.
    ui.moveDownButton = button(client, "SSCommand19", MainWindowText::tr("down"),
                               MainWindowText::tr("Move list selection down one item"),
                               twips(7650, 2820, 495, 240));
    ui.moveFirstButton = button(client, "SSCommand16", MainWindowText::tr("first"),
                                MainWindowText::tr("Move list selection to first list item"),
                                twips(8145, 2775, 495, 270));
    ui.moveLastButton = button(client, "SSCommand17", MainWindowText::tr("last"),
                               MainWindowText::tr("Move list selection to last list item"),
                               twips(8640, 2820, 495, 240));
    // Four words in 33 pixels: a longer one ("début") takes its row down a size with it.
    fitCaptionsTogether(
        {ui.moveUpButton, ui.moveDownButton, ui.moveFirstButton, ui.moveLastButton});

    ui.yourListBox = place(new ListBox(client), "List2", twips(4560, 3015, 4695, 1980));
    ui.yourListBox->setModel(&state.yourList);
    ui.yourListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ui.yourListBox->setFont(arialFont(9.75, true));
    nameList(ui.yourListBox, MainWindowText::tr("Your List"));

    ui.yourEntryButtonStrip = strip(client, "Label13", twips(4560, 4920, 4695, 375));
    // These buttons start at 4965 while the list above them ends at 3015 + 1980 = 4995, so here
    // too the stacking pass keeps their upper edge visible.
    ui.deleteYourEntryButton =
        button(client, "SSCommand13", MainWindowText::tr("delete selected item"),
               MainWindowText::tr("Delete selected Your List item"), twips(6225, 4965, 1815, 270));
    ui.deleteYourEntryButton->setAccessibleName(
        MainWindowText::tr("delete selected item from Your List"));
    ui.clearYourListButton =
        button(client, "SSCommand8", MainWindowText::tr("clear list"),
               MainWindowText::tr("Clear Your List"), twips(8040, 4965, 1080, 270));
}

void buildStatusBar(QMainWindow& window, MainWindowControls& ui) {
    auto* bar = new QStatusBar(&window);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setContentsMargins(0, 0, 3, 0); // keep the last panel's border inside the window
    // The client takes the pixels down to the status bar's top and the bar takes the rest.
    // Subtracting two converted values, instead of converting their difference, makes both heights
    // add up to the full height without a rounding gap.
    bar->setFixedHeight(twipsToPixels(kClientHeightTwips) - twipsToPixels(kStatusBarTopTwips));
    window.setStatusBar(bar);
    ui.statusBar = bar;

    // time, date, picture, NUM, CAPS, INS, list name, position
    const int widths[8] = {56, 76, 24, 36, 40, 32, 0, 120};
    // The three arrays run in parallel, and the position of a panel is a contract: the window
    // hands panels 0, 1, 3, 4 and 5 to the status bar indicators by number.
    const QString texts[8] = {{},
                              {},
                              {},
                              MainWindowText::tr("NUM"),
                              MainWindowText::tr("CAPS"),
                              MainWindowText::tr("INS"),
                              {},
                              {}};
    // The clock panels keep one name while their text ticks.
    const QString spokenNames[8] = {MainWindowText::tr("time"), MainWindowText::tr("date")};
    for (int i = 0; i < 8; ++i) {
        // Only the first two names are filled in; the other six are empty strings, so those panels
        // become plain labels that are read by their own text.
        auto* p = spokenNames[i].isEmpty() ? new QLabel(bar) : new ValueLabel(spokenNames[i], bar);
        p->setText(texts[i]);
        p->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setAlignment(i < 6 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        if (widths[i] > 0)
            p->setFixedWidth(widths[i]);
        // A width of 0 means no fixed width and a stretch of 1, so the list name panel takes
        // whatever room the others leave. Permanent widgets also stay visible while the status bar
        // shows a temporary message.
        bar->addPermanentWidget(p, widths[i] > 0 ? 0 : 1);
        ui.panels[i] = p;
    }
    // Drawn for the densest screen, so it is sharp at any scale.
    ui.panels[2]->setPixmap(pictures::statusPicture(16, qApp->devicePixelRatio()));
}

// The category view lies hidden over both lists until it is asked for; the scratch box of
// categories is never shown.
void buildHiddenControls(QWidget* client, MainWindowControls& ui, MainWindowState& state) {
    // It starts at 480, slightly above the toolbar's lower edge at 495, so the toolbar has to be
    // stacked over it for that edge to stay visible.
    ui.categoryViewBox = place(new ListBox(client), "List8", twips(0, 480, 9285, 4860));
    ui.categoryViewBox->setModel(&state.categoryView);
    ui.categoryViewBox->setFont(arialFont(9.75, true));
    // Its dark blue text is fixed together with a white ground, so a dark theme cannot put the
    // text on a dark ground.
    QPalette palette = ui.categoryViewBox->palette();
    // Setting a colour by role alone covers the active, inactive and disabled states, so the pair
    // stays together when the window loses focus. The colours of selected rows are not touched.
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    palette.setColor(QPalette::Base, Qt::white);
    ui.categoryViewBox->setPalette(palette);
    // An explicit hide is needed: a child that was never hidden would appear together with the
    // window.
    ui.categoryViewBox->hide();

    // The empty rectangle is enough, as the box only serves to hold the scratch list of categories
    // as its model.
    ui.scratchCategoryBox = place(new ComboBox(client), "Combo4", QRect());
    ui.scratchCategoryBox->setModel(&state.scratchCategories);
    ui.scratchCategoryBox->hide();
}

// Labels are painted beneath every other control, as strips behind their buttons must be; the
// buttons stay above the lists they touch.
void stackControls(QWidget* client) {
    // Each call sends a label to the very bottom, so labels made earlier end up above later ones.
    // Where the scroll bar's frame and the strip beside it overlap, between 6960 and 6975, the
    // frame is on top.
    for (QLabel* l : client->findChildren<QLabel*>())
        l->lower();
    // The search also finds the toolbar's buttons, but raising those changes nothing outside the
    // toolbar. The client's own buttons come above everything beside them, the hidden category
    // view included, which is why that one is raised again afterwards.
    for (QPushButton* b : client->findChildren<QPushButton*>())
        b->raise();
}

// The toolbar left to right, the left column top to bottom, then the right-hand side: the
// editor and Your List.
void setTabOrder(const MainWindowControls& ui) {
    // A new control that should be reached with Tab in a sensible place belongs in this list;
    // creation order alone would put the amount spinner and others wherever they happen to be
    // built.
    const QList<QWidget*> chain = {
        ui.newMasterListButton,
        ui.openMasterListButton,
        ui.saveMasterListButton,
        ui.openYourListButton,
        ui.saveYourListButton,
        ui.printButton,
        ui.viewCategoriesButton,
        ui.autoCompleteBox,
        ui.clearMasterListButton,
        ui.addAllButton,
        ui.addSelectedButton,
        ui.masterListBox,
        ui.addNewItemButton,
        ui.deleteMasterItemButton,
        ui.itemField,
        ui.amountBox,
        ui.amountSpinner,
        ui.enterTypedChangesButton,
        ui.unitBox,
        ui.editUnitsButton,
        ui.openUnitsButton,
        ui.noteBox,
        ui.editNotesButton,
        ui.openNotesButton,
        ui.categoryBox,
        ui.editCategoriesButton,
        ui.openCategoriesButton,
        ui.yourListScrollBar,
        ui.moveUpButton,
        ui.moveDownButton,
        ui.moveFirstButton,
        ui.moveLastButton,
        ui.yourListBox,
        ui.deleteYourEntryButton,
        ui.clearYourListButton,
    };
    // Links neighbours in pairs, first with second, then second with third. The order matters,
    // because each call places its second control right after its first and so relies on the link
    // made before.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The two scroll bars are stops in the chain, so they must accept focus from Tab as well as
    // from a click; the arrow keys can then change the amount or scroll the list.
    ui.amountSpinner->setFocusPolicy(Qt::StrongFocus);
    ui.yourListScrollBar->setFocusPolicy(Qt::StrongFocus);
    // The window opens on the Master List, where the work starts; the first control of the
    // chain would be "Create a new Master List", which Space would run unasked.
    ui.masterListBox->setFocus();
}

} // namespace

// Call it once, before anything uses the pointers in ui: the window connects its commands to these
// controls right afterwards. The font set first is inherited by the controls, except those given
// one of their own.
void buildMainWindowLayout(QMainWindow& window, MainWindowControls& ui, MainWindowState& state) {
    window.setFont(arialFont(8));

    auto* client = new QWidget(&window);
    client->setObjectName(QStringLiteral("client"));
    // The children are placed by coordinates, so the client gets no size from a layout; its fixed
    // size is what the window's own size constraint is worked out from.
    client->setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kStatusBarTopTwips));
    window.setCentralWidget(client);

    buildToolbar(client, ui);
    buildMasterListSide(client, ui, state);
    buildYourListSide(client, ui, state);
    buildHiddenControls(client, ui, state);
    buildStatusBar(window, ui);
    // Has to wait until all the areas are built, since it reorders just the labels and buttons
    // that exist when it runs.
    stackControls(client);
    ui.categoryViewBox
        ->raise(); // when shown, above everything between the toolbar and the status bar
    // Comes after the category view, because the two overlap between 480 and 495 and the later
    // raise wins.
    ui.toolbar->raise();
    setTabOrder(ui);

    // Fixed size: the client area as laid out, plus the menu bar when one is added.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tallyvan

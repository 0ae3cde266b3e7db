#include "tools/categories_window.h"

#include "core/list_files.h"
#include "core/sorted_string_list.h"
#include "core/state_files.h"
#include "platform/combo_box.h"
#include "platform/line_field.h"
#include "tools/file_list_box.h"
#include "tools/tool_controls.h"
#include "tools/tool_state_files.h"
#include "windows/save_target.h"
#include "windows/window_placement.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tallyvan {

namespace {
const QString categoryExtension = QStringLiteral(".ctg");

void removeEvery(SortedStringList& list, const QString& text) {
    for (int row = list.indexOfExact(text); row >= 0; row = list.indexOfExact(text))
        list.removeAt(row);
}
} // namespace

CategoriesWindow::CategoriesWindow(const Services& services, const QString& dataDir,
                                   const CategoryLists& lists, QWidget* parent)
    : QDialog(parent), m_services(services), m_dataDir(dataDir), m_lists(lists),
      m_items(std::make_unique<SortedStringList>()) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(tr("Categories"));
    // Fixed single border without minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(arialFont(8));
    setFixedSize(twips(0, 0, 6480, 5955).size());

    buildWindow();

    // Loading. The list starts from "CatY" (what the last save at closing or the last run left),
    // which may differ from the category box after an opened list was not saved.
    *m_lists.CategoryListSaved = true;
    const StateDirectory directory(m_dataDir);
    QByteArray damaged;
    m_items->setItems(readCategoryStateFile(directory, &damaged));
    if (!damaged.isEmpty()) {
        // The window saves "CatY" when it closes, so the copy comes first. Start-up has already
        // told about a copy with the same bytes; only a new copy, or none, is news.
        bool madeNow = false;
        const QString kept = keepDamagedCopy(m_dataDir, statefile::CatY, damaged, &madeNow);
        if (madeNow || kept.isEmpty())
            m_services.messages->inform(
                damagedListFileText(directory.filePath(statefile::CatY), kept, true));
    }
    if (const std::optional<QString> label = readLabels2File(directory))
        *m_lists.CategoryFileLabel = *label;
    m_fileNameLabel->setText(*m_lists.CategoryFileLabel);

    connect(m_okButton, &QPushButton::clicked, this, &CategoriesWindow::addClicked);
    connect(m_deleteButton, &QPushButton::clicked, this, &CategoriesWindow::deleteClicked);
    connect(m_openButton, &QPushButton::clicked, this, &CategoriesWindow::openClicked);
    connect(m_savedListsBox, &ListBox::doubleClick, this, [this] { open(true); });
    connect(m_doneButton, &QPushButton::clicked, this, &CategoriesWindow::doneClicked);
}

CategoriesWindow::~CategoriesWindow() {
    // The list box shows m_items: let it go first.
    delete m_categoryListBox;
}

void CategoriesWindow::buildWindow() {
    QLabel* fileNameCaption = borderedToolLabel(this, "Label3", tr("Category list currently open:"),
                                                twips(120, 240, 2055, 255));
    auto* fileNameLabel = new FileNameLabel(this, "Label4", twips(2280, 240, 4095, 255));
    fileNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    captionFileName(fileNameCaption, fileNameLabel);
    m_fileNameLabel = fileNameLabel;

    QLabel* savedListsCaption =
        borderedToolLabel(this, "Label2", tr("Saved category lists:"), twips(120, 600, 2775, 315));
    savedListsCaption->setAlignment(Qt::AlignCenter);
    savedListsCaption->setFont(arialFont(9.75, true));
    m_savedListsBox = placeControl(new FileListBox(this), "File1", twips(120, 990, 2775, 3990));
    m_savedListsBox->fill(m_dataDir, QStringLiteral("*.ctg*"));
    nameField(savedListsCaption, m_savedListsBox);
    m_openButton = toolButton(this, "SSCommand3", tr("Open highlighted category list"), QString(),
                              twips(120, 5040, 2775, 375));

    QLabel* entryCaption = borderedToolLabel(this, "Label1", tr("Add a category and click OK"),
                                             twips(3240, 600, 2535, 255));
    entryCaption->setAlignment(Qt::AlignCenter);
    m_categoryEntryField = placeControl(new LineField(this), "Text1", twips(3240, 840, 2535, 375));
    nameField(entryCaption, m_categoryEntryField);
    m_okButton = toolButton(this, "SSCommand1", tr("OK"), QString(), twips(5880, 840, 480, 375));
    m_okButton->setAccessibleName(tr("OK, add the category"));

    QLabel* categoryListCaption = borderedToolLabel(
        this, "Label5", tr("Categories in category list:"), twips(3240, 1560, 3135, 255));
    categoryListCaption->setAlignment(Qt::AlignCenter);
    m_categoryListBox = placeControl(new ListBox(this), "List1", twips(3240, 1800, 3135, 3180));
    m_categoryListBox->setModel(m_items.get());
    m_categoryListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    nameField(categoryListCaption, m_categoryListBox);
    m_deleteButton = toolButton(this, "SSCommand2", tr("Delete highlighted category"), QString(),
                                twips(3240, 5040, 3135, 375));
    m_doneButton =
        toolButton(this, "SSCommand4", tr("Done"), QString(), twips(5160, 5520, 1215, 375));
    // In the free corner under the saved lists, so no control of the window moves for it.
    m_shopOrderButton =
        toolButton(this, "ShopOrderButton", tr("Shop order..."),
                   tr("Put the categories in the order of your shop"), twips(120, 5520, 2775, 375));
    m_shopOrderButton->setAccessibleName(tr("Shop order"));
    m_shopOrderButton->hide();
    connect(m_shopOrderButton, &QPushButton::clicked, this, [this] {
        if (m_shopOrderCommand)
            m_shopOrderCommand();
    });

    // Entry first: adding is what the window is mostly opened for.
    const QList<QWidget*> chain = {m_categoryEntryField, m_okButton,      m_categoryListBox,
                                   m_deleteButton,       m_savedListsBox, m_openButton,
                                   m_shopOrderButton,    m_doneButton};
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    fitCaptions(this);
}

void CategoriesWindow::setShopOrderCommand(std::function<void()> command) {
    m_shopOrderCommand = std::move(command);
    m_shopOrderButton->setVisible(bool(m_shopOrderCommand));
}

QStringList CategoriesWindow::items() const {
    return m_items->items();
}

void CategoriesWindow::focusList() {
    m_categoryListBox->setFocus();
}

void CategoriesWindow::addClicked() {
    const QString text = m_categoryEntryField->text();
    if (text.isEmpty()) {
        m_services.beep->beep();
        m_categoryEntryField->setFocus();
        return;
    }
    if (m_items->indexOfExact(text) >= 0) {
        m_services.messages->inform(tr("%1 is already a category.").arg(text));
        m_categoryEntryField->clear();
        m_categoryEntryField->setFocus();
        return;
    }
    m_items->insert(text);
    // The box may hold it already (its list need not be the one "CatY" gave this window); a
    // second copy there would only show the same category twice.
    if (m_lists.categories->indexOfExact(text) < 0)
        m_lists.categories->insert(text);
    m_categoryEntryField->clear();
    m_categoryEntryField->setFocus();
    *m_lists.CategoryListSaved = false;
}

void CategoriesWindow::deleteClicked() {
    const int kept = m_categoryListBox->listIndex();
    if (m_items->count() == 0 || kept < 0) {
        focusList();
        return;
    }
    const QString category = m_items->at(kept);
    removeEvery(*m_lists.categories, category);
    // A list read from a file may hold the category twice; the box has just lost every copy,
    // so the list loses them too and the two keep showing the same categories.
    removeEvery(*m_items, category);
    *m_lists.CategoryListSaved = false;
    if (m_items->count() > 0)
        m_categoryListBox->setListIndex(kept < m_items->count() ? kept : m_items->count() - 1);
}

void CategoriesWindow::openClicked() {
    open(false);
}

void CategoriesWindow::open(bool fromDoubleClick) {
    const QString name = m_savedListsBox->selectedName();
    if (name.isEmpty()) {
        m_savedListsBox->setFocus();
        return;
    }
    m_services.sounds->play(Cue::Insert);
    // Read whole before anything is cleared: a file that cannot be read leaves both lists as
    // they were.
    const QString path = QDir(m_dataDir).filePath(name);
    QString error;
    // A read that fails part-way (only blanks after the last record) still gave every category.
    std::optional<ItemListFileContents> categories = readItemListFile(path, &error);
    if (!categories) {
        m_services.messages->inform(
            tr("%1 could not be opened.\n%2").arg(QDir::toNativeSeparators(path), error));
        m_savedListsBox->setFocus();
        return;
    }
    // The copy comes first: the list may be saved over the file it came from.
    const QString damageText =
        categories->damaged
            ? damagedListFileText(path, keepDamagedCopy(m_dataDir, name, categories->bytes), true)
            : QString();
    m_lists.categoryBox->setCurrentIndex(-1);
    m_lists.categoryBox->setText(QString());
    m_items->setItems(std::move(categories->items));
    m_lists.categories->setItems(*m_items);
    *m_lists.CategoryListSaved = true;
    m_fileNameLabel->setText(listTitleFromFileName(name, categoryExtension).value_or(name));
    focusList();
    if (fromDoubleClick)
        *m_lists.CategoryFileLabel = m_fileNameLabel->text();
    if (!damageText.isEmpty())
        m_services.messages->inform(damageText);
}

void CategoriesWindow::doneClicked() {
    close();
}

void CategoriesWindow::reject() {
    close();
}

void CategoriesWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
}

void CategoriesWindow::closeEvent(QCloseEvent* event) {
    closeThroughClosingSequence(this, event, m_closed, [this] { return runClosingSequence(); });
}

bool CategoriesWindow::runClosingSequence() {
    if (*m_lists.CategoryListSaved)
        return true;
    const MessageAnswer answer = m_services.messages->askYesNo(
        tr("Save current Category List?"), tr("Tallyvan reminder"), MessageAnswer::Yes);
    if (answer != MessageAnswer::Yes || m_items->count() == 0)
        return true;

    FileDialogRequest request;
    request.fileName = m_fileNameLabel->text();
    // Only the description is read; the patterns are what the dialog filters by.
    request.filter = tr("Category List") + QStringLiteral("(*.ctg)|*.ctg");
    request.filterIndex = 2;
    // The program asks nothing here, so the dialog itself must not replace a file unasked.
    request.dialogConfirmsOverwrite = true;
    const std::optional<FileChoice> choice = m_services.files->getSaveFile(request);
    if (!choice) {
        focusList();
        return false;
    }
    QString error;
    if (!writeItemListFile(choice->fullName, m_items->items(), &error)) {
        reportSaveFailure(m_services, choice->fullName, error);
        focusList();
        return false;
    }
    const QString catY = QDir(m_dataDir).filePath(statefile::CatY);
    if (!writeWordListStateFile(catY, m_items->items(), &error)) {
        reportSaveFailure(m_services, catY, error);
        focusList();
        return false;
    }
    const std::optional<QString> title = listTitleFromFileName(choice->title, categoryExtension);
    if (!title) {
        // Written under a name that does not name a category list: the window stays, so the
        // list can still be saved where the file list finds it.
        focusList();
        return false;
    }
    // "Labels2" first: when it cannot be written, nothing claims the list was saved.
    if (!writeLabels2File(m_dataDir, *title, &error)) {
        reportSaveFailure(m_services, QDir(m_dataDir).filePath(statefile::Labels2), error);
        focusList();
        return false;
    }
    m_fileNameLabel->setText(*title);
    *m_lists.CategoryListSaved = true;
    *m_lists.CategoryFileLabel = *title;
    return true;
}

} // namespace tallyvan

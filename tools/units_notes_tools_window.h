#pragma once

#include "platform/services.h"
#include "tools/word_list_editor.h"

#include <QDialog>
#include <QString>

#include <memory>

class QPushButton;
class QTabWidget;

namespace tallyvan {

class ComboBox;
class FileListBox;
class SortedStringList;
struct WordListTabsLayout;

// What the tools window works on: the main window's unit and note boxes with their lists, and
// the names of the files they came from, which outlive the window.
struct UnitsNotesLists {
    MainWordList units;
    MainWordList notes;
    QString* unitsFileLabel = nullptr;
    QString* notesFileLabel = nullptr;
};

// The "units/notes tools" window: four tabs to open, save, add to and remove from the Units List
// and the Notes List. Loaded afresh for every opening; its copies of the lists and its saved-flags
// live only as long as it does.
class UnitsNotesToolsWindow : public QDialog {
    Q_OBJECT
public:
    enum Tab { UnitsOpenSave = 0, UnitsAddRemove = 1, NotesOpenSave = 2, NotesAddRemove = 3 };

    UnitsNotesToolsWindow(const Services& services, const QString& dataDir,
                          const UnitsNotesLists& lists, QWidget* parent = nullptr);
    ~UnitsNotesToolsWindow() override;

    void showTab(int tab);
    int currentTab() const;

    qint16 UnitListSaved() const { return m_units->savedFlag(); }
    qint16 NoteListSaved() const { return m_notes->savedFlag(); }
    WordListEditor& units() { return *m_units; }
    WordListEditor& notes() { return *m_notes; }

    // Click of the "&Close" button: the click cue, then the closing sequence.
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Escape leaves the way the close box does, through the closing questions.
    void reject() override;

private:
    // The buttons of one kind's two tabs, which run its editor.
    struct WordListButtons {
        QPushButton* open = nullptr;
        QPushButton* save = nullptr;
        QPushButton* newList = nullptr;
        QPushButton* add = nullptr;
        QPushButton* remove = nullptr;
    };

    void buildWindow();
    // The "Open/Save" and "Add/Remove" tabs of one kind of list, as `layout` describes them.
    void buildWordListTabs(const WordListTabsLayout& layout, const QString& filePattern,
                           SortedStringList* copy, QObject* wheelGuard, WordListControls& controls,
                           WordListButtons& buttons);
    static void connectEditor(WordListEditor* editor, const WordListControls& controls,
                              const WordListButtons& buttons);
    QWidget* page(int tab);
    // Moves the controls of every page to their places inside the laid-out tab control.
    void placePagesInTabs();
    // The closing questions, the labels taken back and "Labels" written. False when the user
    // chose to stay.
    bool runClosingSequence();

    Services m_services;
    QString m_dataDir;
    UnitsNotesLists m_lists;
    std::unique_ptr<SortedStringList> m_unitsCopy;
    std::unique_ptr<SortedStringList> m_notesCopy;
    std::unique_ptr<WordListEditor> m_units;
    std::unique_ptr<WordListEditor> m_notes;
    QTabWidget* m_tabs = nullptr;
    bool m_placed = false;
    bool m_closed = false;
    bool m_scratchFailureReported = false;

    QPushButton* m_closeButton = nullptr;
    WordListControls m_unitsUi;
    WordListControls m_notesUi;
    WordListButtons m_unitsButtons;
    WordListButtons m_notesButtons;
};

} // namespace tallyvan

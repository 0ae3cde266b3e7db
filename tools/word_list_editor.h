#pragma once

#include "platform/services.h"

#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;

namespace tallyvan {

class ComboBox;
class FileListBox;
class SortedStringList;

// What tells the Units List and the Notes List apart: their texts, files and the tab New shows.
// The texts are the English source texts, translated where they are shown.
struct WordListKind {
    const char* addedText;        // the add message, %1 the item
    const char* removedText;      // the remove message, %1 the item
    const char* newListText;      // shown by New in the add message label
    const char* duplicateMessage; // Add of an item the list holds
    QString stateFileName;        // rewritten after every Add and Remove
    const char* closingQuestion;  // asked when the window closes with unsaved changes
    QString extension;            // cut from file names for the file-name label
    QString pattern;              // the file list's wildcard
    const char* filterName;       // the description of the Save dialog's one filter
    int newListTab = 0;           // the Add/Remove tab, which New, Open and Save bring up

    // The Save dialog's one filter: "Units List(*.unt)|*.unt".
    QString filter() const;

    static const WordListKind& units();
    static const WordListKind& notes();
};

// The main window's list and the box that shows it in the entry editor.
struct MainWordList {
    SortedStringList* items = nullptr;
    ComboBox* box = nullptr;
};

// The tools window's controls for one kind of list.
struct WordListControls {
    SortedStringList* copy = nullptr;     // the remove box's items
    ComboBox* removeBox = nullptr;        // "Choose ... to REMOVE"
    QLineEdit* entryField = nullptr;      // "Type in ... to ADD"
    QLabel* addMessageLabel = nullptr;    // what the last Add or New did
    QLabel* removeMessageLabel = nullptr; // what the last Remove did
    QLabel* fileNameLabel = nullptr;      // the name of the list's file, "Untitled" after New
    FileListBox* fileList = nullptr;      // the saved lists of this kind
};

// Add, Remove, New, Open, Save and the closing question for one word list. Every change is made
// to the main window's list and to the window's copy together, so the two never disagree.
class WordListEditor : public QObject {
    Q_OBJECT
public:
    WordListEditor(const WordListKind& kind, const Services& services, const QString& dataDir,
                   MainWordList main, WordListControls controls, std::function<void(int)> showTab,
                   bool& scratchFailureReported, QObject* parent = nullptr);

    void add();
    void remove();
    void newList();
    void open();
    void save();

    enum class Closing { GoOn, Stop };
    // The closing question, asked only while the list has unsaved changes. Stop when the user
    // chose Cancel or the chosen file could not be written: the window stays open.
    Closing askOnClosing();

    // -1: nothing unsaved since the window loaded; 0: unsaved changes.
    qint16 savedFlag() const { return m_saved; }

private:
    void writeStateFile();
    // The label and flag after writing the list to `choice`: only a name with the extension
    // names the list.
    void takeSavedName(const FileChoice& choice);
    void focusRemoveBox();

    const WordListKind& m_kind;
    Services m_services;
    QString m_dataDir;
    MainWordList m_main;
    WordListControls m_ui;
    std::function<void(int)> m_showTab;
    // Shared by the editors of one opening of the window: a scratch copy that cannot be written
    // is told once, not after every Add and Remove.
    bool& m_scratchFailureReported;
    qint16 m_saved = -1;
};

} // namespace tallyvan

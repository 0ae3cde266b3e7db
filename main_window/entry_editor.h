#pragma once

#include "main_context.h"

#include <QObject>

#include <optional>

namespace tallyvan {

// The fields above Your List that show and store the selected entry, and the Your List scroll
// bar. Connects itself to the controls' events.
class EntryEditor : public QObject {
    Q_OBJECT
public:
    explicit EntryEditor(MainContext& ctx, QObject* parent = nullptr);

    // The amount read as a number and rounded half to even; nullopt when it is not a number or
    // the result lies outside 0 .. 32767.
    static std::optional<int> wholeNumberValue(const QString& amount);

    void selectionHandling();  // Click of List2
    void itemFieldChanged();   // Change of Text1
    void storeEntry();
    void unitBoxClicked();     // Click of Combo1
    void noteBoxClicked();     // Click of Combo2
    void categoryBoxClicked(); // Click of Combo3
    void typedChangesClicked(); // Click of SSCommand12
    void spinnerChanged();     // Change of HScroll1
    void scrollBarChanged();   // Change of HScroll2

private:
    MainContext& m_ctx;
};

} // namespace tallyvan

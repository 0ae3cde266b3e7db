#pragma once

#include "context/main_context.h"

#include <QObject>
#include <QUndoStack>

#include <optional>
#include <utility>

class QAction;
class QLineEdit;

namespace tallyvan {

class YourListStepCommand;
class MasterListStepCommand;

enum class HistoryList { YourList, MasterList };

// Records what the main window's commands change into the two histories, and undoes and redoes
// it. A step notes the list, the Memorized list, the saved-flag, the title and the selection as
// they stand when the step begins; when it ends, it keeps only what differs (the stretch of rows
// that changed, the records rewritten), so a single edit of a long list costs a few entries, and
// a step that changed nothing leaves no trace. Steps nest: the chains of handlings inside a
// command (the selection handling inside Delete, auto-complete inside an add) belong to the
// command's step.
class ListHistories : public QObject {
    Q_OBJECT
public:
    explicit ListHistories(MainContext& ctx, QObject* parent = nullptr);
    ~ListHistories() override;

    QUndoStack& history(HistoryList list);
    const QUndoStack& history(HistoryList list) const;
    // The list whose step Undo takes back: the one changed most recently (done or redone), in
    // whichever list that was. Nullopt when neither list has a step to undo.
    std::optional<HistoryList> nextUndo() const { return latest(true); }
    // The list whose step Redo does again: the step undone most recently.
    std::optional<HistoryList> nextRedo() const { return latest(false); }

    // The Edit menu's entries. Each is refused in the middle of a step.
    void undo();
    void redo();
    // A fresh history for a list just opened, started or read again; the other list's steps stay.
    void clear(HistoryList list);

    // Undo and Redo follow the active history; while `suspended` (the category view covers both
    // lists) they stay disabled.
    void attachActions(QAction* undo, QAction* redo);
    void setSuspended(bool suspended);

    // True when a step of `list` begun now would be the outermost one, the one recorded.
    bool startsStep(HistoryList list) const;
    void beginStep(HistoryList list, const QString& text);
    void setStepText(HistoryList list, const QString& text);
    // The Master List steps that rewrite the scratch copy "Police" rewrite it again on undo.
    void markStepWritesScratchCopy();
    void endStep(HistoryList list);

    // Used by the commands of the histories.
    void apply(YourListStepCommand& step, bool forward);
    void apply(const MasterListStepCommand& step, bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct YourListMark;
    struct MasterListMark;

    // Journals the old values of the entries a step stores.
    void watchYourList();
    void endYourListStep();
    void endMasterListStep();
    void updateActions();
    std::optional<HistoryList> latest(bool undoing) const;
    void replayNext(bool undoing);
    void watchTextField(QWidget* field);
    // Shows Your List after an undo or redo through the selection handling, with `row` selected.
    void showYourList(int row);
    void showMasterList(int row);

    MainContext& m_ctx;
    // Counts the steps done, undone and redone in both lists, so they can be taken back in the
    // order they happened.
    quint64 m_clock = 0;
    int m_depth[2] = {0, 0};
    bool m_replaying = false;
    bool m_suspended = false;
    YourListMark* m_yourMark = nullptr;
    MasterListMark* m_masterMark = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
};

// One step of `list` for as long as it lives; `makeText` names it and runs only when the step is
// the outermost one, so the handlings inside a long command pay nothing for their names.
class HistoryStep {
public:
    template <typename MakeText>
    HistoryStep(MainContext& ctx, HistoryList list, MakeText&& makeText)
        : m_histories(ctx.histories), m_list(list) {
        if (!m_histories)
            return;
        m_histories->beginStep(list, m_histories->startsStep(list)
                                         ? QString(std::forward<MakeText>(makeText)())
                                         : QString());
    }
    ~HistoryStep() {
        if (m_histories)
            m_histories->endStep(m_list);
    }
    HistoryStep(const HistoryStep&) = delete;
    HistoryStep& operator=(const HistoryStep&) = delete;

    void setText(const QString& text) {
        if (m_histories)
            m_histories->setStepText(m_list, text);
    }
    void markWritesScratchCopy() {
        if (m_histories)
            m_histories->markStepWritesScratchCopy();
    }

private:
    ListHistories* m_histories;
    HistoryList m_list;
};

// Starts a fresh history for `list` (after an open or a new list).
inline void clearHistory(MainContext& ctx, HistoryList list) {
    if (ctx.histories)
        ctx.histories->clear(list);
}

} // namespace tallyvan

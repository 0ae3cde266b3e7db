#include "platform/combo_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

namespace tallyvan {

namespace {

// Qt's own interface for a combo box on Linux speaks the box's current text as its name, so a
// screen reader says "kg" where it should say "unit". This one speaks the box's accessible name
// (or its buddy label) and gives the text as the value; the edit part inside speaks the same name.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(ComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
        box->nameParts();
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->text();
        if (t == QAccessible::Name)
            box()->nameParts();
        return QAccessibleWidget::text(t);
    }

    // As in Qt's own box: the drop-down list first, so a reader can tell "2 of 5" and tools can
    // see the items while the box is closed, then the edit part.
    int childCount() const override { return box()->lineEdit() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    // The typing goes to the edit part, as in Qt's own box.
    QAccessibleInterface* focusChild() const override {
        return QAccessible::queryAccessibleInterface(box()->lineEdit());
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ComboBox* box() const { return static_cast<ComboBox*>(widget()); }
};

QAccessibleInterface* comboBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(ComboBox::staticMetaObject.className()))
        return new ComboBoxAccessible(static_cast<ComboBox*>(object));
    return nullptr;
}

} // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(comboBoxAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // What the user types stays exactly what was typed: no completion from the item list.
    setCompleter(nullptr);
    lineEdit()->installEventFilter(this);
    // Qt gives a box the focus when the wheel turns over it, and then lets the wheel step its
    // item; the focus comes from a click or the keyboard only.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_returnPressed)
            emit click();
    });
    connect(view()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_popupShown)
            emit scrolled();
    });
    // Typing over a text not yet shown: what the user sees and typed is the text.
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (m_pendingShown && !m_showing && m_listChanging == 0 && text != m_pending)
            m_pendingShown = false;
    });
    watchModel(model());
}

ComboBox::~ComboBox() {
    DisplayDeferral::forget(this);
}

void ComboBox::setText(const QString& text) {
    // The same text again changes nothing; skipping it spares laying the text out anew.
    if (text == this->text())
        return;
    if (!DisplayDeferral::active()) {
        m_pendingShown = false;
        setEditText(text);
        return;
    }
    m_pending = text;
    m_pendingShown = true;
    DisplayDeferral::hold(this);
}

void ComboBox::showPending() {
    if (!m_pendingShown)
        return;
    m_showing = true;
    if (currentText() != m_pending)
        setEditText(m_pending);
    m_showing = false;
    m_pendingShown = false;
}

void ComboBox::setModel(QAbstractItemModel* newModel) {
    const QString text = this->text();
    m_pendingShown = false;
    QComboBox::setModel(newModel);
    watchModel(newModel);
    setCurrentIndex(-1);
    setEditText(text);
}

// Qt makes the first item current (and shows it) when items arrive in an empty box, and rewrites
// or empties the edit text on a reset or a removal; the box's text is the user's and the
// program's alone, so it is put back after every change of the item list.
void ComboBox::watchModel(QAbstractItemModel* itemModel) {
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = itemModel;
    if (!itemModel)
        return;
    const auto keep = [this] {
        if (m_listChanging++ == 0) {
            m_keptText = currentText();
            m_keptNoItem = currentIndex() < 0;
        }
    };
    const auto restore = [this] {
        if (m_listChanging == 0 || --m_listChanging > 0)
            return;
        m_showing = true;
        // Without a current item, later edits of the item texts cannot reach the edit part.
        if (m_keptNoItem && currentIndex() >= 0)
            setCurrentIndex(-1);
        if (currentText() != m_keptText)
            setEditText(m_keptText);
        m_showing = false;
    };
    connect(itemModel, &QAbstractItemModel::rowsAboutToBeInserted, this, keep);
    connect(itemModel, &QAbstractItemModel::rowsInserted, this, restore);
    connect(itemModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, keep);
    connect(itemModel, &QAbstractItemModel::rowsRemoved, this, restore);
    connect(itemModel, &QAbstractItemModel::modelAboutToBeReset, this, keep);
    connect(itemModel, &QAbstractItemModel::modelReset, this, restore);
    connect(itemModel, &QAbstractItemModel::layoutAboutToBeChanged, this, keep);
    connect(itemModel, &QAbstractItemModel::layoutChanged, this, restore);
}

void ComboBox::nameParts() {
    QString name = accessibleName();
    if (name.isEmpty() && parentWidget()) {
        for (QLabel* label : parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == this)
                name = label->text().remove(QLatin1Char('&'));
    }
    for (QWidget* part : {static_cast<QWidget*>(lineEdit()), static_cast<QWidget*>(view())})
        if (part && part->accessibleName() != name)
            part->setAccessibleName(name);
}

void ComboBox::showPopup() {
    nameParts();
    // Showing the list scrolls it to the current item; that is not the user scrolling it.
    QComboBox::showPopup();
    m_popupShown = true;
}

void ComboBox::hidePopup() {
    m_popupShown = false;
    QComboBox::hidePopup();
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    // A wheel turned over a closed box the user is not working in would step its item and raise
    // click(), editing the entry behind the user's back; the wheel goes to the window instead.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    // Return in the edit part picks the item it matches; that is typing, not a pick from the
    // list, and it must not rewrite what was typed.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QString typed = currentText();
            m_returnPressed = true;
            lineEdit()->event(event);
            m_returnPressed = false;
            if (currentText() != typed)
                setEditText(typed);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace tallyvan

#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace tallyvan {

// The "Tallyvan Help" window: a fixed text the user can read and select but not change.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The lines (13 in English), each ended by a carriage return and a line feed.
    static QString helpText();
    // The text as the box holds it, with the line ends written back as carriage return and line
    // feed: the box keeps lines as paragraphs and drops the carriage returns.
    QString shownText() const;

    QPlainTextEdit* textBox() const { return m_textBox; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The box's size that shows every line of the text whole in the box's font.
    QSize textBoxSizeNeeded() const;

    QPlainTextEdit* m_textBox = nullptr;
};

} // namespace tallyvan

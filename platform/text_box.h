#pragma once

#include <QLineEdit>

namespace tallyvan {

// A line edit whose changed() fires exactly when its text becomes different, whether the user
// typed or the program called setText().
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // Setting the text the box already holds is no change: it raises nothing and leaves the
    // box as it is (laying a text out again is the dearest part of a long chain of handlings).
    void setText(const QString& text);

signals:
    void changed();

private:
    QString m_last;
};

} // namespace tallyvan

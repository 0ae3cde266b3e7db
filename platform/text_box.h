#pragma once

#include <QLineEdit>

namespace tallyvan {

// A line edit whose changed() fires exactly when its text becomes different, whether the user
// typed or the program called setText().
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

signals:
    void changed();

private:
    QString m_last;
};

} // namespace tallyvan

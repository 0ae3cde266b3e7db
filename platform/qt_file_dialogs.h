#pragma once

#include "platform/services.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QFileDialog;

namespace tallyvan {

// The system's Open and Save dialogs, started in the working directory with the preset file
// name and the program's filter; no default suffix is added to a typed name.
class QtFileDialogs : public FileDialogs {
public:
    enum class Kind { Open, Save };

    explicit QtFileDialogs(QWidget* parent = nullptr) : m_parent(parent) {}

    std::optional<FileChoice> getOpenFile(const FileDialogRequest& request) override;
    std::optional<FileChoice> getSaveFile(const FileDialogRequest& request) override;

    // "Master List(*.drl)|*.drl" -> {"Master List (*.drl)"}: each description|pattern pair
    // becomes one Qt name filter listing the pattern that really applies.
    static QStringList nameFilters(const QString& filter);
    // Sets up `dialog` for `request` (the part that does not wait for the user).
    static void prepare(QFileDialog& dialog, Kind kind, const FileDialogRequest& request);

    // The window the dialog is shown over (the main window once it exists).
    void setParent(QWidget* parent) { m_parent = parent; }

private:
    std::optional<FileChoice> run(Kind kind, const FileDialogRequest& request);
    QPointer<QWidget> m_parent;
};

} // namespace tallyvan

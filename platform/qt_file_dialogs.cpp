/*
 * Turns a request into a modal QFileDialog and the user's choice into a FileChoice. Opening and
 * saving differ only in the Kind they pass to run(), which has prepare() set the dialog up before
 * it is shown. Cancelling or an empty selection gives nullopt.
 */
#include "platform/qt_file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace tallyvan {

QStringList QtFileDialogs::nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Steps by pairs and needs both halves: "A|*.a|B" gives one filter, and the lone "B" is
    // dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // The description may show its own "(*.drl)"; the pattern after the bar is the one
        // that filters, so it is the one Qt gets in the parentheses.
        static const QRegularExpression shownPattern(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        QString description = parts.at(i);
        description.remove(shownPattern);
        // Qt separates patterns by spaces, so "*.txt;*.csv" becomes "*.txt *.csv"; empty pieces
        // are skipped.
        const QString patterns =
            parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        result.append(description.trimmed() + QStringLiteral(" (") + patterns.trimmed() +
                      QLatin1Char(')'));
    }
    return result;
}

void QtFileDialogs::prepare(QFileDialog& dialog, Kind kind, const FileDialogRequest& request) {
    dialog.setAcceptMode(kind == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(kind == Kind::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's option is the negative one, hence the inversion.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.dialogConfirmsOverwrite);
    dialog.setDefaultSuffix(QString());
    if (!request.caption.isEmpty())
        dialog.setWindowTitle(request.caption);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        // The list must be set first, since the selection below picks one of its entries.
        dialog.setNameFilters(filters);
        // The index counts from 1; one past the filters there are falls back to the first.
        const int index = request.filterIndex - 1;
        dialog.selectNameFilter(filters.at(index >= 0 && index < filters.size() ? index : 0));
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
}

std::optional<FileChoice> QtFileDialogs::getOpenFile(const FileDialogRequest& request) {
    return run(Kind::Open, request);
}

std::optional<FileChoice> QtFileDialogs::getSaveFile(const FileDialogRequest& request) {
    return run(Kind::Save, request);
}

std::optional<FileChoice> QtFileDialogs::run(Kind kind, const FileDialogRequest& request) {
    QFileDialog dialog(m_parent);
    prepare(dialog, kind, request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    const QString fullName = QFileInfo(chosen.first()).absoluteFilePath();
    // Counts from 1 like the request's filterIndex: the second filter gives 2, and a selected
    // filter not in the list gives 0, as indexOf returns -1.
    return FileChoice{fullName, QFileInfo(fullName).fileName(),
                      int(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1};
}

} // namespace tallyvan

/*
 * Maps cues to their names and message box button sets to the answer a dismissed box gives.
 */
#include "services.h"

namespace tallyvan {

// QtSoundCues builds its file names from these, so Cue::Click plays click.wav from its folder.
QString cueName(Cue cue) {
    switch (cue) {
    case Cue::Click:
        return QStringLiteral("click");
    case Cue::Insert:
        return QStringLiteral("insert");
    case Cue::Delete:
        return QStringLiteral("delete");
    case Cue::Scroll:
        return QStringLiteral("scroll");
    case Cue::Redo:
        return QStringLiteral("redo");
    case Cue::Zoom:
        return QStringLiteral("zoom");
    }
    // Reached only by a value that matches no enumerator.
    return {};
}

MessageAnswer dismissedAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    }
    return MessageAnswer::Cancel;
}

} // namespace tallyvan

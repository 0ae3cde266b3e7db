#pragma once

#include "platform/services.h"

#include <QWidget>

#include <memory>

class QPrinter;

namespace tallyvan {

class QtEventPump;
class QtFileDialogs;
class QtFileWatcher;
class QtFontDialog;
class QtMessageBoxes;
class QtPhoneServer;
class QtPrintDialog;
class QtPrintPreview;
class QtPrinter;
class QtRecoveryStore;
class QtShell;
class QtSoundCues;
class QtSystemBeep;
class QtWaitCursor;

// Owns the Qt implementation of every service for the whole run. Dialogs are shown over
// `dialogParent` (the main window), which may also be set later, once the window exists.
// The print dialog, the printer and the print preview share one QPrinter, so the printer chosen
// in the dialog is the one the next printout and preview use.
class RealServices {
public:
    explicit RealServices(QWidget* dialogParent = nullptr);
    ~RealServices();
    RealServices(const RealServices&) = delete;
    RealServices& operator=(const RealServices&) = delete;

    Services services() const;
    void setDialogParent(QWidget* dialogParent);

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QtSoundCues> m_sounds;
    std::unique_ptr<QtMessageBoxes> m_messages;
    std::unique_ptr<QtFileDialogs> m_files;
    std::unique_ptr<QtFontDialog> m_fonts;
    std::unique_ptr<QtPrintDialog> m_printDialog;
    std::unique_ptr<QtPrinter> m_printerService;
    std::unique_ptr<QtPrintPreview> m_preview;
    std::unique_ptr<QtShell> m_shell;
    std::unique_ptr<QtSystemBeep> m_beep;
    std::unique_ptr<QtWaitCursor> m_cursor;
    std::unique_ptr<QtEventPump> m_pump;
    std::unique_ptr<QtRecoveryStore> m_recovery;
    std::unique_ptr<QtFileWatcher> m_watcher;
    std::unique_ptr<QtPhoneServer> m_phone;
};

} // namespace tallyvan

/*
 * Builds one Qt object per service and hands them out as a bundle of plain pointers. The
 * constructor creates everything up front, setDialogParent() can later redirect the five services
 * that take a parent, and services() only copies addresses, so a bundle taken earlier stays good
 * after the parent changes.
 */
#include "platform/real_services.h"

#include "platform/qt_event_pump.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_file_watcher.h"
#include "platform/qt_font_dialog.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_phone_server.h"
#include "platform/qt_print_dialog.h"
#include "platform/qt_print_preview.h"
#include "platform/qt_printer.h"
#include "platform/qt_recovery_store.h"
#include "platform/qt_shell.h"
#include "platform/qt_sound_cues.h"
#include "platform/qt_system_beep.h"
#include "platform/qt_wait_cursor.h"

#include <QPrinter>

namespace tallyvan {

// Members are built in the order the class declares them, so m_printer exists before the print
// dialog, the printer service and the preview are given a reference to it, and it is destroyed
// after them. Keep it declared ahead of those three.
RealServices::RealServices(QWidget* dialogParent)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_sounds(std::make_unique<QtSoundCues>()),
      m_messages(std::make_unique<QtMessageBoxes>(dialogParent)),
      m_files(std::make_unique<QtFileDialogs>(dialogParent)),
      m_fonts(std::make_unique<QtFontDialog>(dialogParent)),
      m_printDialog(std::make_unique<QtPrintDialog>(*m_printer, dialogParent)),
      m_printerService(std::make_unique<QtPrinter>(*m_printer)),
      m_preview(std::make_unique<QtPrintPreview>(*m_printer, dialogParent)),
      m_shell(std::make_unique<QtShell>()), m_beep(std::make_unique<QtSystemBeep>()),
      m_cursor(std::make_unique<QtWaitCursor>()), m_pump(std::make_unique<QtEventPump>()),
      m_recovery(std::make_unique<QtRecoveryStore>()), m_watcher(std::make_unique<QtFileWatcher>()),
      m_phone(std::make_unique<QtPhoneServer>()) {}

// Defaulted here because the header only forward-declares the service classes, and unique_ptr
// needs their complete types to delete them.
RealServices::~RealServices() = default;

void RealServices::setDialogParent(QWidget* dialogParent) {
    m_messages->setParent(dialogParent);
    m_files->setParent(dialogParent);
    m_fonts->setParent(dialogParent);
    m_printDialog->setParent(dialogParent);
    m_preview->setParent(dialogParent);
}

// The bundle owns nothing: its pointers are good only while this object lives.
Services RealServices::services() const {
    Services bundle;
    bundle.sounds = m_sounds.get();
    bundle.messages = m_messages.get();
    bundle.files = m_files.get();
    bundle.fonts = m_fonts.get();
    bundle.printDialog = m_printDialog.get();
    bundle.printer = m_printerService.get();
    bundle.preview = m_preview.get();
    bundle.shell = m_shell.get();
    bundle.beep = m_beep.get();
    bundle.cursor = m_cursor.get();
    bundle.pump = m_pump.get();
    bundle.recovery = m_recovery.get();
    bundle.watcher = m_watcher.get();
    bundle.phone = m_phone.get();
    return bundle;
}

} // namespace tallyvan

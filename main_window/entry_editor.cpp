#include "entry_editor.h"

namespace tallyvan {

// Scaffolding: the handlers are being written.
EntryEditor::EntryEditor(MainContext& ctx, QObject* parent) : QObject(parent), m_ctx(ctx) {}

} // namespace tallyvan

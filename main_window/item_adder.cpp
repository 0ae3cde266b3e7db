#include "item_adder.h"

namespace tallyvan {

// Scaffolding: the commands are being written.
ItemAdder::ItemAdder(MainContext& ctx, QObject* parent) : QObject(parent), m_ctx(ctx) {}

} // namespace tallyvan

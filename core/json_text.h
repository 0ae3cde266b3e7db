#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace tallyvan {

// Appends `text` as a JSON string, quotes included. Built by hand because the phone polls the
// list's state every few seconds and QJsonObject spends most of that time allocating; "<", ">"
// and "&" are written as escapes as well, so no text can close an element the JSON sits in.
// A lone surrogate becomes U+FFFD.
void appendJsonString(QByteArray& out, QStringView text);

// True when some object in `json` (already known to be valid JSON) names one key twice, the
// escapes in the names read: Qt's reader keeps the last value, and a strict message must not
// mean two things.
bool hasRepeatedKey(QByteArrayView json);

} // namespace tallyvan

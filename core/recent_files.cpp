#include "core/recent_files.h"

#include "core/record_file.h"
#include "core/regular_file.h"
#include "core/state_files.h"

#include <QStringList>

namespace tallyvan {

namespace {

QString kindText(RecentFiles::Kind kind) {
    return kind == RecentFiles::Kind::MasterList ? QStringLiteral("Master List")
                                                 : QStringLiteral("Your List");
}

} // namespace

bool RecentFiles::add(Kind kind, const QString& absolutePath) {
    const Entry entry{kind, absolutePath};
    // A "Recent" written elsewhere may hold a file twice: then adding it still has work to do.
    if (!m_entries.isEmpty() && m_entries.first() == entry && m_entries.count(entry) == 1)
        return false;
    m_entries.removeAll(entry);
    m_entries.prepend(entry);
    if (m_entries.size() > kMaxEntries)
        m_entries.resize(kMaxEntries);
    return true;
}

void RecentFiles::read(const QString& filePath) {
    m_entries.clear();
    RecordReader reader;
    if (!reader.open(filePath, nullptr, kSmallFileReadLimit))
        return;
    while (std::optional<QStringList> fields = reader.readTexts(2)) {
        const QString& kind = fields->at(0);
        const QString& path = fields->at(1);
        if (path.isEmpty() || m_entries.size() == kMaxEntries)
            continue;
        if (kind == kindText(Kind::MasterList))
            m_entries.append({Kind::MasterList, path});
        else if (kind == kindText(Kind::YourList))
            m_entries.append({Kind::YourList, path});
    }
}

bool RecentFiles::write(const QString& filePath, QString* error) const {
    // Like every state file: one that is there but could not be read is never written over.
    if (isUnreadableFile(filePath, error))
        return false;
    RecordWriter writer;
    for (const Entry& entry : m_entries)
        writer.writeTextRecord(QStringList{kindText(entry.kind), entry.path});
    return writer.saveTo(filePath, error);
}

} // namespace tallyvan

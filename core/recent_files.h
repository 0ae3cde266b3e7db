#pragma once

#include <QList>
#include <QString>

namespace tallyvan {

// The Master List and Your List files last opened or saved, newest first, as File > Open >
// Open Recent offers them. Kept in a state file of its own beside the others, so a portable copy
// carries it along.
class RecentFiles {
public:
    enum class Kind { MasterList, YourList };
    struct Entry {
        Kind kind = Kind::MasterList;
        QString path; // absolute
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static constexpr int kMaxEntries = 10;
    // The state file's name in the data folder.
    static QString fileName() { return QStringLiteral("Recent"); }

    const QList<Entry>& entries() const { return m_entries; }
    // Puts the file first; an entry for the same file and kind further down goes. False when
    // it was first already, so nothing changed.
    bool add(Kind kind, const QString& absolutePath);
    void clear() { m_entries.clear(); }

    // Two texts a record: "Master List" or "Your List", then the path. Records of another kind
    // or without a path are passed over, so a damaged file costs only its damaged records.
    void read(const QString& filePath);
    [[nodiscard]] bool write(const QString& filePath, QString* error = nullptr) const;

private:
    QList<Entry> m_entries;
};

} // namespace tallyvan

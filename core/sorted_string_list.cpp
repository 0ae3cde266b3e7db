#include "core/sorted_string_list.h"

#include <algorithm>
#include <vector>

namespace tallyvan {

namespace {
bool lessIgnoringCase(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// Appends `text` to `out` with every code point case-folded on its own, as the case-insensitive
// comparison folds them: plain UTF-16 order of the folded texts is the order lessIgnoringCase
// gives.
void appendFolded(const QString& text, std::vector<char16_t>& out) {
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out.push_back((c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, in[i + 1]));
            out.push_back(QChar::highSurrogate(folded));
            out.push_back(QChar::lowSurrogate(folded));
            ++i;
        } else {
            out.push_back(char16_t(QChar::toCaseFolded(char32_t(c))));
        }
    }
}

// Folding once per text instead of at every comparison makes the bulk sort several times
// cheaper. The folded texts lie side by side in one buffer, and each carries its first four
// units as a number, so most comparisons touch neither the heap nor the buffer. Texts that fold
// alike keep the order they came in, as with sorted inserts.
void sortIgnoringCase(QStringList& texts) {
    struct Keyed {
        quint64 prefix; // the first four folded units, the first one highest
        qsizetype offset;
        qsizetype length;
        qsizetype row;
    };
    std::vector<char16_t> folded;
    qsizetype total = 0;
    for (const QString& text : std::as_const(texts))
        total += text.size();
    folded.reserve(size_t(total) + 8);
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(texts.size()));
    for (qsizetype row = 0; row < texts.size(); ++row) {
        const qsizetype offset = qsizetype(folded.size());
        appendFolded(texts.at(row), folded);
        const qsizetype length = qsizetype(folded.size()) - offset;
        quint64 prefix = 0;
        for (qsizetype i = 0; i < 4; ++i)
            prefix = (prefix << 16) | (i < length ? folded[size_t(offset + i)] : 0u);
        keyed.push_back(Keyed{prefix, offset, length, row});
    }
    const char16_t* base = folded.data();
    std::stable_sort(keyed.begin(), keyed.end(), [base](const Keyed& a, const Keyed& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return QStringView(base + a.offset, a.length) < QStringView(base + b.offset, b.length);
    });
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const Keyed& k : keyed)
        sorted.append(std::move(texts[k.row]));
    texts = std::move(sorted);
}
} // namespace

SortedStringList::SortedStringList(QObject* parent) : QAbstractListModel(parent) {}

int SortedStringList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant SortedStringList::data(const QModelIndex& index, int role) const {
    // Views ask about the invalid index too (a combo box without a current item asks for its
    // icon), which has no data; checkIndex() would warn about every such question.
    if (!index.isValid() || index.parent().isValid() || index.model() != this ||
        index.row() >= m_items.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_items.at(index.row());
    return {};
}

int SortedStringList::insert(const QString& text) {
    // After every item that sorts equal, so equals keep the order they came in.
    const auto place = std::upper_bound(m_items.cbegin(), m_items.cend(), text, lessIgnoringCase);
    const int row = int(place - m_items.cbegin());
    beginInsertRows({}, row, row);
    m_items.insert(row, text);
    endInsertRows();
    return row;
}

void SortedStringList::setItems(QStringList texts) {
    sortIgnoringCase(texts);
    beginResetModel();
    m_items = std::move(texts);
    endResetModel();
}

void SortedStringList::removeAt(int row) {
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    m_items.removeAt(row);
    endRemoveRows();
}

void SortedStringList::clear() {
    if (m_items.isEmpty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
}

int SortedStringList::indexOfExact(const QString& text) const {
    // Exact equals sort equal without regard to case, so only that run needs looking at.
    const auto [first, last] =
        std::equal_range(m_items.cbegin(), m_items.cend(), text, lessIgnoringCase);
    for (auto it = first; it != last; ++it) {
        if (*it == text)
            return int(it - m_items.cbegin());
    }
    return -1;
}

} // namespace tallyvan

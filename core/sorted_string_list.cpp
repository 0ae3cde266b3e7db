#include "core/sorted_string_list.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace tallyvan {

namespace {
// Sorts by one sort key per text, made once, instead of collating the two texts afresh at every
// comparison. Texts that collate alike keep the order they came in, as with sorted inserts.
void sortAlphabetically(QStringList& texts, const QCollator& collator) {
    const qsizetype n = texts.size();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(n));
    for (const QString& text : std::as_const(texts))
        keys.push_back(collator.sortKey(text));
    // Saved lists come back in order: one pass finds that and leaves them as they are.
    qsizetype row = 1;
    while (row < n && keys[size_t(row)].compare(keys[size_t(row - 1)]) >= 0)
        ++row;
    if (row >= n)
        return;
    // Rows, not keys, are moved about: a sort key has no cheap move, and copying one touches
    // its shared data each time. Ties go by row, which keeps equals in the order they came.
    std::vector<qsizetype> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        const int c = keys[size_t(a)].compare(keys[size_t(b)]);
        return c != 0 ? c < 0 : a < b;
    });
    QStringList sorted;
    sorted.reserve(n);
    for (const qsizetype from : order)
        sorted.append(std::move(texts[from]));
    texts = std::move(sorted);
}
} // namespace

QCollator alphabeticalCollator(const QLocale& locale) {
    // Qt collates the C locale by code units, which puts "Äpfel" after "Zucker". English adds
    // nothing to the Unicode default collation, so it stands for the language-neutral order.
    QCollator collator(locale.language() == QLocale::C
                           ? QLocale(QLocale::English, QLocale::UnitedStates)
                           : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

SortedStringList::SortedStringList(QObject* parent)
    : QAbstractListModel(parent), m_collator(alphabeticalCollator()) {}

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
    const auto place =
        std::upper_bound(m_items.cbegin(), m_items.cend(), text,
                         [this](const QString& a, const QString& b) { return less(a, b); });
    const int row = int(place - m_items.cbegin());
    beginInsertRows({}, row, row);
    m_items.insert(row, text);
    endInsertRows();
    return row;
}

void SortedStringList::setItems(QStringList texts) {
    sortAlphabetically(texts, m_collator);
    beginResetModel();
    m_items = std::move(texts);
    endResetModel();
}

void SortedStringList::setItems(const SortedStringList& other) {
    if (&other == this)
        return;
    // Both lists ignore case; made under the same locale they order alike.
    if (other.m_collator.locale() != m_collator.locale()) {
        setItems(other.items());
        return;
    }
    beginResetModel();
    m_items = other.m_items;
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
    // Exact equals collate equal, so only that run needs looking at.
    const auto [first, last] =
        std::equal_range(m_items.cbegin(), m_items.cend(), text,
                         [this](const QString& a, const QString& b) { return less(a, b); });
    for (auto it = first; it != last; ++it) {
        if (*it == text)
            return int(it - m_items.cbegin());
    }
    return -1;
}

} // namespace tallyvan

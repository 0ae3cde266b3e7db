#include "core/sorted_string_list.h"

#include <algorithm>
#include <vector>

namespace tallyvan {

namespace {
// Sorts by one sort key per text, made once, instead of collating the two texts afresh at every
// comparison. Texts that collate alike keep the order they came in, as with sorted inserts.
void sortAlphabetically(QStringList& texts, const QCollator& collator) {
    struct Keyed {
        QCollatorSortKey key;
        qsizetype row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(texts.size()));
    for (qsizetype row = 0; row < texts.size(); ++row)
        keyed.push_back(Keyed{collator.sortKey(texts.at(row)), row});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key.compare(b.key) < 0; });
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const Keyed& k : keyed)
        sorted.append(std::move(texts[k.row]));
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

#pragma once

#include "core/sorted_string_list.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace tallyvan::bench {

// One line of the table: a measured ratio and the goal it must stay within.
struct Line {
    QString name;
    double ratio = 0;
    double limit = 0; // the ratio must be <= limit; infinite for a line without a goal
    QString detail;   // e.g. "12.3 ms vs 10.1 ms"
};

class Table {
public:
    void add(const QString& name, double ratio, double limit, const QString& detail);
    // measured / baseline, with both times in the detail column.
    void addRatio(const QString& name, double measuredMs, double baselineMs, double limit);
    // A ratio reported beside the others without a goal: it is printed, never counted as missed.
    void addReport(const QString& name, double measuredMs, double baselineMs);
    const std::vector<Line>& lines() const { return m_lines; }

private:
    std::vector<Line> m_lines;
};

// Best of `repeats` runs of `work`, in milliseconds. `setup` runs untimed before each run.
double bestMs(const std::function<void()>& work, int repeats = 3,
              const std::function<void()>& setup = {});

using Case = void (*)(Table&);
struct Registrar {
    Registrar(const char* group, Case run);
};

// The plain-Qt baseline for writing records: each text quoted on its own CR LF line through
// QTextStream, as simple code would do it.
inline void writeQuotedLinesWithTextStream(const QString& path, const QStringList& texts) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    for (const QString& text : texts)
        out << '"' << text << "\"\r\n";
}

// The same with the safe write every save of the program makes: a temporary file committed in
// place of the old one.
inline void saveQuotedLinesWithTextStream(const QString& path, const QStringList& texts) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    {
        QTextStream out(&file);
        for (const QString& text : texts)
            out << '"' << text << "\"\r\n";
    }
    file.commit();
}

// The same with the promise every save of the program keeps: once it returns, the new file and its
// name are on the disk. QSaveFile's commit syncs the file; the folder holding the new name is
// synced after it.
inline bool saveQuotedLinesDurably(const QString& path, const QStringList& texts) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QTextStream out(&file);
        for (const QString& text : texts)
            out << '"' << text << "\"\r\n";
    }
    if (!file.commit())
        return false;
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

// Best times of two pieces of work run in turns, so both meet the same load on the machine:
// run one after the other, a burst of load on either side would tilt the ratio.
struct BestPair {
    double first = -1;
    double second = -1;
};
inline BestPair bestInTurns(const std::function<void()>& first, const std::function<void()>& second,
                            int rounds, const std::function<void()>& setupFirst = {},
                            const std::function<void()>& setupSecond = {}) {
    BestPair best;
    for (int i = 0; i < rounds; ++i) {
        const double a = bestMs(first, 1, setupFirst);
        const double b = bestMs(second, 1, setupSecond);
        best.first = best.first < 0 ? a : std::min(best.first, a);
        best.second = best.second < 0 ? b : std::min(best.second, b);
    }
    return best;
}

// The plain-Qt baseline for opening a list file: one quoted text a line, read and sorted with the
// same alphabetical order the program uses.
inline QStringList readPlainSorted(const QString& path) {
    QStringList items;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return items;
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line))
        items.append(line.mid(1, line.size() - 2));
    std::sort(items.begin(), items.end(), alphabeticalCollator());
    return items;
}

} // namespace tallyvan::bench

#define TALLYVAN_BENCH_CONCAT2(a, b) a##b
#define TALLYVAN_BENCH_CONCAT(a, b) TALLYVAN_BENCH_CONCAT2(a, b)
// Registers a function void f(tallyvan::bench::Table&) under a group name.
#define TALLYVAN_BENCH(group, function)                                                            \
    static const tallyvan::bench::Registrar TALLYVAN_BENCH_CONCAT(benchRegistrar_,                 \
                                                                  __LINE__)(group, function)

// Runs every registered benchmark case and prints one table of ratios, each measured against a
// baseline in the same run. Usage: tallyvan_bench [group-substring]
#include "bench.h"

#include <QApplication>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace tallyvan::bench {

namespace {
// The list is a static inside the function, so it is built on the first call. Registrars in other
// source files run before main, in an order the language leaves open between files, and each still
// finds a list ready to use.
std::vector<std::pair<QString, Case>>& registry() {
    static std::vector<std::pair<QString, Case>> cases;
    return cases;
}
} // namespace

Registrar::Registrar(const char* group, Case run) {
    registry().emplace_back(QString::fromUtf8(group), run);
}

void Table::add(const QString& name, double ratio, double limit, const QString& detail) {
    m_lines.push_back(Line{name, ratio, limit, detail});
}

// The ratio is measured time over baseline time, so 3 ms against 2 ms gives 1.5 and lower is
// better. A baseline that is not above zero gives 0 instead of a division by zero.
void Table::addRatio(const QString& name, double measuredMs, double baselineMs, double limit) {
    const double ratio = baselineMs > 0 ? measuredMs / baselineMs : 0;
    add(name, ratio, limit,
        QStringLiteral("%1 ms vs %2 ms").arg(measuredMs, 0, 'f', 2).arg(baselineMs, 0, 'f', 2));
}

// Every finite ratio is within an infinite limit, so such a line cannot count as missed, and main
// prints "-" for its goal.
void Table::addReport(const QString& name, double measuredMs, double baselineMs) {
    addRatio(name, measuredMs, baselineMs, std::numeric_limits<double>::infinity());
}

// Takes the shortest run, because other load on the machine mostly adds time. The setup runs
// before every repetition and outside the timer. The -1 marks that nothing has been timed yet, and
// it is what comes back when repeats is zero.
double bestMs(const std::function<void()>& work, int repeats, const std::function<void()>& setup) {
    double best = -1;
    for (int i = 0; i < repeats; ++i) {
        if (setup)
            setup();
        QElapsedTimer timer;
        timer.start();
        work();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

} // namespace tallyvan::bench

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the QApplication is constructed, so the default has to be
    // set before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString filter = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    using namespace tallyvan::bench;
    // Sorting a copy by group name brings together the cases of a group. The sort is stable, so
    // within a group they keep the order in which they were registered.
    auto cases = registry();
    std::stable_sort(cases.begin(), cases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    QTextStream out(stdout);
    int missed = 0;
    // A negative width pads on the right and a positive one on the left. The widths 72, 8, 8 and 4
    // must match those of the rows below, or the columns no longer line up.
    out << QStringLiteral("%1  %2  %3  %4  %5\n")
               .arg(QStringLiteral("benchmark"), -72)
               .arg(QStringLiteral("ratio"), 8)
               .arg(QStringLiteral("goal"), 8)
               .arg(QStringLiteral("met"), 4)
               .arg(QStringLiteral("times"));
    for (const auto& [group, run] : cases) {
        if (!filter.isEmpty() && !group.contains(filter))
            continue;
        Table table;
        run(table);
        for (const Line& line : table.lines()) {
            const bool hasGoal = std::isfinite(line.limit);
            const bool met = line.ratio <= line.limit;
            missed += met ? 0 : 1;
            out << QStringLiteral("%1  %2  %3  %4  %5\n")
                       .arg(group + QStringLiteral(": ") + line.name, -72)
                       .arg(line.ratio, 8, 'f', 2)
                       .arg(hasGoal ? QStringLiteral("<=") + QString::number(line.limit)
                                    : QStringLiteral("-"),
                            8)
                       .arg(hasGoal ? (met ? QStringLiteral("yes") : QStringLiteral("NO"))
                                    : QStringLiteral("-"),
                            4)
                       .arg(line.detail);
            // Flushed line by line, so finished results can be read while later cases are still
            // running.
            out.flush();
        }
    }
    out << (missed == 0 ? QStringLiteral("all goals met\n")
                        : QStringLiteral("%1 goal(s) missed\n").arg(missed));
    // Missed goals are told in the printed text alone; the exit status is 0 either way.
    return 0;
}

#include "bench/Targets.h"
#include "tests/support/Programs.h"

#include <QProcess>
#include <QRegularExpression>

#include <climits>
#include <cmath>
#include <cstdio>

#include <malloc.h>

namespace {

constexpr char MeasureOne[] = "--measure";

/// By a process of this program of its own, which measures the target with the given index. Malloc keeps
/// what a target has used (see below), so that a large heap that one leaves behind would weigh on the
/// figures of those after it.
double MeasureApart(qsizetype index) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {MeasureOne, QString::number(index)});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return NAN;
    bool read = false;
    const double figure = process.readAllStandardOutput().trimmed().toDouble(&read);
    return read ? figure : NAN;
}

}  // namespace

int main(int argc, char** argv) {
    // By default malloc recycles a small run's memory but returns a large run's to the system after every
    // iteration, so that only the large one would pay for page faults. Both sides of a ratio get the same
    // terms.
    mallopt(M_MMAP_THRESHOLD, INT_MAX);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);

    const TestApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const std::vector<const Target*>& targets = Target::all();
    if (arguments.size() == 3 && arguments[1] == MeasureOne) {
        const qsizetype index = arguments[2].toLongLong();
        if (index < 0 || index >= std::ssize(targets))
            return 2;
        std::printf("%.17g\n", targets[index]->measure());
        return 0;
    }

    const QRegularExpression wanted(arguments.value(1), QRegularExpression::CaseInsensitiveOption);
    bool allMet = true;
    std::printf("%-76s %9s %7s\n", "Target", "Measured", "Limit");
    for (qsizetype index = 0; index < std::ssize(targets); ++index) {
        const Target& target = *targets[index];
        if (!wanted.match(QString::fromStdString(target.name)).hasMatch())
            continue;
        const double figure = MeasureApart(index);
        const bool met = figure <= target.limit;
        std::printf("%-76s %9.2f %7g%s\n", target.name.c_str(), figure, target.limit, met ? "" : "  MISSED");
        std::fflush(stdout);
        allMet = allMet && met;
    }
    return allMet ? 0 : 1;
}

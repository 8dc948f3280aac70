#include "bench/Targets.h"
#include "tests/support/Programs.h"

#include <QRegularExpression>

#include <climits>
#include <cstdio>

#include <malloc.h>

int main(int argc, char** argv) {
    // By default malloc recycles a small run's memory but returns a large run's to the system after every
    // iteration, so that only the large one would pay for page faults. Both sides of a ratio get the same
    // terms.
    mallopt(M_MMAP_THRESHOLD, INT_MAX);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);

    const TestApplication application(argc, argv);
    const QRegularExpression wanted(argc > 1 ? argv[1] : "", QRegularExpression::CaseInsensitiveOption);

    bool allMet = true;
    std::printf("%-76s %9s %7s\n", "Target", "Measured", "Limit");
    for (const Target* target : Target::all()) {
        if (!wanted.match(QString::fromStdString(target->name)).hasMatch())
            continue;
        const double figure = target->measure();
        const bool met = figure <= target->limit;
        std::printf("%-76s %9.2f %7g%s\n", target->name.c_str(), figure, target->limit,
                    met ? "" : "  MISSED");
        std::fflush(stdout);
        allMet = allMet && met;
    }
    return allMet ? 0 : 1;
}

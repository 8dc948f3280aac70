#include "bench/Targets.h"
#include "tests/support/Programs.h"

#include <QRegularExpression>

#include <cstdio>

int main(int argc, char** argv) {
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

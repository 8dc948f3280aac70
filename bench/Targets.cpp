/*
 * Keeps the list of targets and turns pairs of timed functions into ratios. Constructing a target
 * only registers it; the benchmarks run when its `measure` is called. A failed run yields NAN,
 * which passes through to the result.
 */
#include "bench/Targets.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

constexpr int Rounds = 5;
constexpr double SecondsPerRound = 0.2;

// Keeps the time in place of printing it. After an error the time stays NAN.
class LastTime : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        if (runs.front().error_occurred)
            GetErrorStream() << runs.front().error_message << '\n';
        else
            time = runs.front().GetAdjustedRealTime();
    }

    double time = NAN;
};

double TimeOf(const Timed& timed) {
    // Without this, the functions registered by earlier calls would run again too.
    benchmark::ClearRegisteredBenchmarks();
    // Real time, because the CPU time of this process would miss the work of child processes and
    // all waiting.
    benchmark::RegisterBenchmark("timed", timed)->UseRealTime()->MinTime(SecondsPerRound);
    LastTime reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.time;
}

/// The best round of each is the one least disturbed by whatever else the machine was doing.
double RatioOfBestRounds(const Timed& measured, const Timed& baseline) {
    double bestMeasured = INFINITY;
    double bestBaseline = INFINITY;
    for (int round = 0; round < Rounds; ++round) {
        const double measuredTime = TimeOf(measured);
        const double baselineTime = TimeOf(baseline);
        // The sum is NAN as soon as either time is.
        if (std::isnan(measuredTime + baselineTime))
            return NAN;
        bestMeasured = std::min(bestMeasured, measuredTime);
        bestBaseline = std::min(bestBaseline, baselineTime);
    }
    return bestMeasured / bestBaseline;
}

double MedianRatioOfPairs(const Timed& measured, const Timed& baseline, int pairs) {
    std::vector<double> ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        // Neither side is always the one that follows the other.
        const bool measuredFirst = pair % 2 == 0;
        const double first = TimeOf(measuredFirst ? measured : baseline);
        const double second = TimeOf(measuredFirst ? baseline : measured);
        if (std::isnan(first + second))
            return NAN;
        // Whichever ran first, the ratio is measured over baseline.
        ratios.push_back(measuredFirst ? first / second : second / first);
    }
    std::ranges::sort(ratios);
    const size_t middle = ratios.size() / 2;
    // An even count takes the mean of the middle two: 1.0, 1.1, 1.3 and 1.9 give 1.2.
    return ratios.size() % 2 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
}

}  // namespace

Target::Target(std::string name, double limit, std::function<double()> measure)
    : name(std::move(name)), limit(limit), measure(std::move(measure)) {
    // The list holds plain pointers, so a target must stay where it was constructed; those in the
    // benchmarks are constants at namespace scope.
    all().push_back(this);
}

std::vector<const Target*>& Target::all() {
    // Local to the function so that it exists at the first registration, whichever source file's
    // constants are initialized first.
    static std::vector<const Target*> targets;
    return targets;
}

Ratio::Ratio(const std::string& name, double limit, const Timed& measured, const Timed& baseline)
    : Target(name, limit, [measured, baseline] { return RatioOfBestRounds(measured, baseline); }) {}

PairedRatio::PairedRatio(const std::string& name, double limit, const Timed& measured, const Timed& baseline,
                         int pairs)
    : Target(name, limit,
             [measured, baseline, pairs] { return MedianRatioOfPairs(measured, baseline, pairs); }) {}

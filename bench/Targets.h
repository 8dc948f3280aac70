#pragma once

// A speed target is an object at namespace scope in a benchmark's file:
//
//     const Ratio parsing("Table: ten times the cells", 13, Parse(10'000), Parse(1'000));

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using Timed = std::function<void(benchmark::State&)>;

/// A figure that must not pass its limit.
struct Target {
    Target(std::string name, double limit, std::function<double()> measure);

    static std::vector<const Target*>& all();

    std::string name;
    double limit;
    std::function<double()> measure;
};

/// The wall-clock time of `measured` as a multiple of that of `baseline`, the two being run in turns.
struct Ratio : Target {
    Ratio(const std::string& name, double limit, const Timed& measured, const Timed& baseline);
};

/// The same, for work that waits on another process, such as a server, whose speed this machine changes from
/// one round to the next by more than the difference to be measured: the best rounds of either side would
/// mostly tell which had the luckier moment. So the two are timed in many pairs, each in the other order from
/// the last, and the figure is the median of the pairs' ratios.
struct PairedRatio : Target {
    PairedRatio(const std::string& name, double limit, const Timed& measured, const Timed& baseline,
                int pairs);
};

#include "bench/Targets.h"
#include "wizards/text/GradientHtml.h"
#include "wizards/text/ListHtml.h"

namespace {

Timed List(int items) {
    return [items](benchmark::State& state) {
        const QString data = QString("An item of the list\r\n").repeated(items);
        for (auto _ : state)
            benchmark::DoNotOptimize(BuildListHtml(data, {}));
    };
}

Timed Gradient(int characters) {
    return [characters](benchmark::State& state) {
        const QString text = QString("Cafe\u0301 time,").repeated(characters / 10);
        for (auto _ : state)
            benchmark::DoNotOptimize(BuildGradientHtml(text, Colors::Red, Colors::Blue));
    };
}

const Ratio list("List: ten times the items, to 100,000", 13, List(100'000), List(10'000));
const Ratio gradient("Gradient: ten times the characters, to 100,000", 13, Gradient(100'000),
                     Gradient(10'000));

}  // namespace

#include "host/LineMatch.h"

#include <QHash>

#include <algorithm>

namespace {

struct Range {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype size() const { return end - begin; }
};

class Matcher {
public:
    Matcher(std::span<const QStringView> before, std::span<const QStringView> after)
        : m_before(before), m_after(after), m_matches(after.size(), -1) {}

    std::vector<qsizetype> take() && {
        // An explicit stack rather than recursion, so that no document is deep enough to overflow it.
        std::vector<std::pair<Range, Range>> gaps{{{0, std::ssize(m_before)}, {0, std::ssize(m_after)}}};
        while (!gaps.empty()) {
            auto [before, after] = gaps.back();
            gaps.pop_back();
            matchGap(before, after, gaps);
        }
        return std::move(m_matches);
    }

private:
    void match(qsizetype before, qsizetype after) { m_matches[static_cast<size_t>(after)] = before; }

    void matchGap(Range before, Range after, std::vector<std::pair<Range, Range>>& gaps) {
        // The end first: where a line is deleted from among lines alike, the one that follows the gap is
        // the one that stays.
        while (before.size() > 0 && after.size() > 0 && m_before[before.end - 1] == m_after[after.end - 1])
            match(--before.end, --after.end);
        while (before.size() > 0 && after.size() > 0 && m_before[before.begin] == m_after[after.begin])
            match(before.begin++, after.begin++);
        if (before.size() == 0 || after.size() == 0)
            return;

        const std::vector<std::pair<qsizetype, qsizetype>> anchors = uniqueInOrder(before, after);
        if (anchors.empty()) {
            // As many lines as before: each was changed in place. Otherwise lines were parted or joined,
            // and none of them is one that was there.
            if (before.size() == after.size())
                for (qsizetype line = 0; line < before.size(); ++line)
                    match(before.begin + line, after.begin + line);
            return;
        }
        Range restBefore = before;
        Range restAfter = after;
        for (const auto& [one, other] : anchors) {
            match(one, other);
            gaps.push_back({{restBefore.begin, one}, {restAfter.begin, other}});
            restBefore.begin = one + 1;
            restAfter.begin = other + 1;
        }
        gaps.push_back({restBefore, restAfter});
    }

    /// The lines that each side of the gap holds once, the longest run of them that keeps its order.
    std::vector<std::pair<qsizetype, qsizetype>> uniqueInOrder(Range before, Range after) const {
        struct Seen {
            qsizetype before = -1, after = -1;
            int timesBefore = 0, timesAfter = 0;
        };
        QHash<QStringView, Seen> seen;
        seen.reserve(before.size() + after.size());
        for (qsizetype line = before.begin; line < before.end; ++line) {
            Seen& entry = seen[m_before[line]];
            entry.before = line;
            ++entry.timesBefore;
        }
        for (qsizetype line = after.begin; line < after.end; ++line)
            if (auto found = seen.find(m_after[line]); found != seen.end()) {
                found->after = line;
                ++found->timesAfter;
            }
        std::vector<std::pair<qsizetype, qsizetype>> pairs;
        for (qsizetype line = before.begin; line < before.end; ++line)
            if (const Seen& entry = seen[m_before[line]]; entry.timesBefore == 1 && entry.timesAfter == 1)
                pairs.emplace_back(line, entry.after);

        // The longest run whose lines of `after` rise, by patience sorting.
        std::vector<size_t> tops;  // the pair that ends each run of a length, the least
        std::vector<qsizetype> previous(pairs.size(), -1);
        for (size_t pair = 0; pair < pairs.size(); ++pair) {
            const auto place = std::ranges::lower_bound(tops, pairs[pair].second, {},
                                                        [&](size_t top) { return pairs[top].second; });
            if (place != tops.begin())
                previous[pair] = static_cast<qsizetype>(*(place - 1));
            if (place == tops.end())
                tops.push_back(pair);
            else
                *place = pair;
        }
        std::vector<std::pair<qsizetype, qsizetype>> run;
        for (qsizetype pair = tops.empty() ? -1 : static_cast<qsizetype>(tops.back()); pair >= 0;
             pair = previous[static_cast<size_t>(pair)])
            run.push_back(pairs[static_cast<size_t>(pair)]);
        std::ranges::reverse(run);
        return run;
    }

    std::span<const QStringView> m_before;
    std::span<const QStringView> m_after;
    std::vector<qsizetype> m_matches;
};

}  // namespace

std::vector<qsizetype> MatchLines(std::span<const QStringView> before, std::span<const QStringView> after) {
    return Matcher(before, after).take();
}

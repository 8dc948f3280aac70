#pragma once

#include <QtGlobal>

#include <functional>

/// Is told how far the work has come. False stops the work.
using ReportProgress = std::function<bool(qint64 done, qint64 total)>;

/// Reports a position in a text only now and then, so that it can be asked at every step.
class ProgressMeter {
public:
    /// `report` may be empty.
    ProgressMeter(ReportProgress report, qsizetype total) : m_report(std::move(report)), m_total(total) {}

    bool mayGoOn(qsizetype position) {
        if (position < m_nextReport)
            return true;
        m_nextReport = std::min(position + CharactersBetweenReports, m_total);
        return !m_report || m_report(position, m_total);
    }

private:
    static constexpr qsizetype CharactersBetweenReports = 16'384;

    ReportProgress m_report;
    qsizetype m_total;
    qsizetype m_nextReport = 0;
};

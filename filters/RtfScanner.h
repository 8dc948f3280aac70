#pragma once

#include "filters/ProgressMeter.h"
#include "filters/RtfInterpreter.h"

/// What a conversion needs from outside.
struct RtfSurroundings {
    QString fallbackTitle;
    TranslateCharacter translate;
    /// Is asked after an error whether the conversion is to go on.
    std::function<bool(const QString& question)> mayContinue;
    ReportProgress report;
};

/// The whole page; the bare body so far when the answer to an error was No; nothing when it was stopped.
/// It fails on a document whose page would grow out of all proportion to it.
Result<std::optional<QString>> RtfToHtml(QStringView rtf, const RtfSurroundings& surroundings);

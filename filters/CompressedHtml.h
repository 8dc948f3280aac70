#pragma once

#include "filters/ProgressMeter.h"

#include <QString>

#include <optional>

/// The page with the white space of its text reduced to single spaces. Nothing when it was stopped.
std::optional<QString> CompressHtml(QStringView page, const ReportProgress& report = {});
/// The same, written over the page, so that a large one is not held twice: the size that it has then.
/// Nothing when it was stopped, and the page is then part old and part new.
std::optional<qsizetype> CompressHtmlInPlace(QChar* page, qsizetype size, const ReportProgress& report = {});

#pragma once

#include "filters/ProgressMeter.h"

#include <QString>

#include <optional>

/// The page with the white space of its text reduced to single spaces. Nothing when it was stopped.
std::optional<QString> CompressHtml(QStringView page, const ReportProgress& report = {});

#pragma once

#include "filters/ProgressMeter.h"
#include "filters/TagDefinitions.h"

#include <optional>

/// Deeper lines stand no further in, or the size of a page could grow with the square of its depth.
inline constexpr int DeepestIndent = 64;

/// The page with its block tags on lines of their own, indented by depth. Nothing when it was stopped.
std::optional<QString> BeautifyHtml(QStringView page, const TagDefinitions& tags,
                                    const ReportProgress& report = {});

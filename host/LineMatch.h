#pragma once

#include <QStringView>

#include <span>
#include <vector>

/// For each line of `after`, the line of `before` that it is, or -1 for a line that is new. Lines of the same
/// text at the end of both, then at the start, are taken for each other first; between them the lines that
/// each text holds only once anchor the rest, as long a run of them in order as there is, and so on in each
/// gap. The lines of a gap that is left are taken for each other in turn where it has as many lines on both
/// sides, each line changed in place; otherwise they are new. Close to linear on a large document, however
/// many of its lines changed.
std::vector<qsizetype> MatchLines(std::span<const QStringView> before, std::span<const QStringView> after);

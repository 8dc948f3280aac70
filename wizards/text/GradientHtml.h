#pragma once

#include "platform/utility/Colors.h"
#include "platform/utility/Result.h"

/// Each character in a FONT element of its own, the colours going in equal steps from `start` to `end`.
/// A space becomes a line end, and uses up its step. It fails for fewer than two characters.
Result<QString> BuildGradientHtml(QStringView text, ColorValue start, ColorValue end);

#pragma once

#include "platform/utility/Result.h"

/// The HTML for a code of Windows-1252: its entity, or the character itself. Empty for a control character.
Result<QString> TranslateSpecialCharacter(int code);

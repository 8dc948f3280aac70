#pragma once

#include "platform/utility/Result.h"

/// The host's numbered texts, for Plugin_LoadResString.
Result<QString> StringResource(int number);

#pragma once

#include "core/modPlugin.h"

/// What runs for each member identifier.
Arms MemberArms();

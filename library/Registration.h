#pragma once

/// Each says whether the registry could be written.
bool RegisterClasses();
bool UnregisterClasses();

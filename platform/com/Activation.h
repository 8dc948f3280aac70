#pragma once

#include "platform/com/Automation.h"
#include "platform/utility/Result.h"

/// The registry key of a program identifier, or of "CLSID\{...}" and the like.
QString ClassesKey(const QString& name);

/// The library registered as the server of a program identifier; empty when there is none.
QString RegisteredServer(const QString& programId);
/// Loads a library and has it register its classes.
Status RegisterServer(const QString& libraryPath);

/// Creates an object of a registered class, loading its library, which then stays loaded.
Result<DispatchPtr> CreateObject(const QString& programId);

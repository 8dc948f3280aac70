#pragma once

#include "platform/utility/Result.h"

#include <QString>

/// The folder of the user's settings, shared by the host and the library within one process.
QString ConfigFolder();
void SetConfigFolder(const QString& folder);

// The registry is one file in that folder, readable by its owner only. A key is a list of names joined
// by "\"; the value with the empty name is the key's default value.

QString RegReadString(const QString& key, const QString& name, const QString& fallback = {});
Status RegWriteString(const QString& key, const QString& name, const QString& value);
/// With all its values and sub-keys.
Status RegDeleteKey(const QString& key);

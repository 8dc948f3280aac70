#pragma once

#include "platform/utility/Colors.h"
#include "platform/utility/Result.h"

#include <QStringList>

/// The host's branch of the registry.
namespace HostSettings {

QString read(const QString& section, const QString& key, const QString& fallback = {});
Status write(const QString& section, const QString& key, const QString& value);

/// The section that holds a section of the store for plug-ins.
QString pluginSection(const QString& section = {});

Result<ColorValue> customColor(int index);
Status setCustomColor(int index, ColorValue color);

/// The most recent first.
QStringList urlHistoryItems();
/// The same, joined by ";".
QString urlHistory();
Status addToUrlHistory(const QString& url);

}  // namespace HostSettings

#pragma once

// What the Connection wizard offers for each provider and ODBC driver.

#include "platform/com/PluginTypes.h"

#include <QStringList>

struct ConnectionParameter {
    enum Kind { Text, File, Folder };

    QString name;
    QString value;  // that it starts with
    Kind kind = Text;
    QStringList offeredValues;
    QString category = "General Parameters";
};

/// In the order of DATA_PROVIDERS.
QStringList ProviderNames();
/// In the order of ODBC_DRIVERS, from OD_ACCESS on.
QStringList DriverNames();

/// One feature on each line.
QString ProviderFeatures(DATA_PROVIDERS provider);

/// The driver counts for DP_ODBC only.
QList<ConnectionParameter> ParameterSet(DATA_PROVIDERS provider, ODBC_DRIVERS driver);

/// The help text for a parameter or a category of the sheet.
QString ParameterHelp(const QString& name, DATA_PROVIDERS provider);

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

/// The names for the list of providers, and the provider of a row of that list.
QStringList ProviderNames();
DATA_PROVIDERS ProviderAt(int row);
/// The names for the list of ODBC drivers, and the driver of a row of that list; OD_NONE for no row.
QStringList DriverNames();
ODBC_DRIVERS DriverAt(int row);

/// One feature on each line.
QString ProviderFeatures(DATA_PROVIDERS provider);

/// The driver counts for DP_ODBC only.
QList<ConnectionParameter> ParameterSet(DATA_PROVIDERS provider, ODBC_DRIVERS driver);

/// The help text for a parameter or a category of the sheet.
QString ParameterHelp(const QString& name, DATA_PROVIDERS provider);

#pragma once

// What the Connection wizard offers for each provider and ODBC driver.

#include "platform/ado/Providers.h"

/// An item of the sheet.
struct ConnectionParameter : Ado::ConnectionKeyword {
    QString category = "General Parameters";
};

/// A provider of the wizard's list.
struct ProviderChoice {
    DATA_PROVIDERS provider;
    QString caption;
    bool odbc;  // connects through an ODBC driver, named or given by a data source
    QStringList features;
};

/// In the order of the wizard's list.
const QList<ProviderChoice>& ProviderChoices();
bool GoesThroughOdbc(DATA_PROVIDERS provider);

/// One feature on each line.
QString ProviderFeatures(DATA_PROVIDERS provider);

/// The driver counts for DP_ODBC only.
QList<ConnectionParameter> ParameterSet(DATA_PROVIDERS provider, ODBC_DRIVERS driver);

/// The help text for a parameter or a category of the sheet.
QString ParameterHelp(const QString& name, DATA_PROVIDERS provider);

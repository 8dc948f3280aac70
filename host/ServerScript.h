#pragma once

#include <QString>

/// Whether the end of the text lies inside "<% ... %>" or a SCRIPT element with RUNAT=Server.
bool EndsInServerScript(const QString& text);

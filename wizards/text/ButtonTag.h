#pragma once

#include <QSize>
#include <QStringList>

/// The IMG tag of a saved picture. The caption lines make its ALT text; a bullet has neither.
QString BuildButtonTag(const QString& address, QSize size, const QStringList& captionLines);

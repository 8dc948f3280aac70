#pragma once

// What the editor knows of particular members, by their identifiers: the menu that each goes in, what it asks
// for before one starts, and the list of files that it hands the Publish wizard. The plug-in leaves its
// "Hidden" members for the host to place.

#include "host/Plugin.h"

#include <optional>

class QWidget;

inline constexpr const char* FilterMenu = "&Tools";

/// The title of its menu; empty for a member that is reached only through "New from Wizard".
QString MenuFor(const MemberDescription& member);
/// Plugin_Parameter for the member; nothing when the user cancelled. `folder` is where a dialog starts.
std::optional<QString> AskForParameter(QWidget* owner, const QString& memberId, const QString& folder);
/// The number of files, then their paths, each after a NUL.
QString PublishListParameter(const QStringList& files);

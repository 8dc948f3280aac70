#pragma once

#include "platform/com/DispatchTable.h"

class Workspace;

/// The `Plugin_` members that a plug-in calls, for MakeDispatch. The workspace must outlive them.
std::vector<DispatchMember> HostMembers(Workspace& workspace);

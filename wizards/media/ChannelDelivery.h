#pragma once

// Where a finished channel goes in the host.

#include "wizards/media/Channel.h"

/// A new document with the channel's definition.
Status OpenDefinition(const ExplorerChannel& channel);

/// The subscription script in the current page, or in a new page where the wizard was started for a new
/// document or none is open.
Status InsertSubscription(const NetCasterChannel& channel);

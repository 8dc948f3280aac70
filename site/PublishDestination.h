#pragma once

#include "core/HostObject.h"
#include "platform/net/Patience.h"
#include "site/PublishList.h"

#include <memory>

/// Where a run puts its files. The reason of a failure is written for the log.
class PublishDestination {
public:
    virtual ~PublishDestination() = default;

    /// A failure here or in `enterFolder` aborts the run. `project` is the project being published.
    virtual Status open(const ProjectFile& /*project*/) { return {}; }
    /// `folder` is relative, and empty for the top. What is missing of it is created.
    virtual Status enterFolder(const QString& folder) = 0;
    /// Stores the bytes of `source`, which is the item's file or its publishing copy, under the item's name.
    /// `meanwhile` is offered the waits for the far end, if there are any.
    virtual Status put(const QString& source, const PublishItem& item,
                       const std::function<void(int percent)>& onProgress, const Meanwhile& meanwhile) = 0;
    /// Whether a `put` that fails or is broken off leaves the file that was there before as it was.
    virtual bool keepsEarlierFile() const = 0;
    /// After a failed `put`: whether it would be of no use to try another file.
    virtual bool isLost() const { return false; }
};

/// `folder` ends with "/".
std::unique_ptr<PublishDestination> LocalDestination(const HostObject& host, const QString& folder);

/// The server of exactly that description in the host's list. `askPassword` is given the description.
std::unique_ptr<PublishDestination> RemoteDestination(const HostObject& host, const QString& description,
                                                      std::function<QString(const QString&)> askPassword,
                                                      Patience patience);

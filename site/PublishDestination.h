#pragma once

#include "core/HostObject.h"
#include "platform/net/Patience.h"
#include "site/PublishList.h"

#include <memory>
#include <optional>

/// What is sent of an item: its file, or its publishing copy with the bytes written to it.
struct PublishSource {
    QString path;
    std::optional<QByteArray> bytes;  // what goes, even if a later copy is written over the file meanwhile
};

/// Where a run puts its files. The reason of a failure is written for the log.
class PublishDestination {
public:
    virtual ~PublishDestination() = default;

    /// A failure here or in `enterFolder` aborts the run. `project` is the project being published.
    virtual Status open(const ProjectFile& /*project*/) { return {}; }
    /// `folder` is relative, and empty for the top. What is missing of it is created.
    virtual Status enterFolder(const QString& folder) = 0;
    /// Begins to store the source under the item's name. `finish` tells how that went; the item must outlive
    /// it.
    virtual void send(const PublishSource& source, const PublishItem& item) = 0;
    /// How the earliest item sent and not finished went, once it has. `onProgress` is told how far it has
    /// come.
    virtual Status finish(const std::function<void(int percent)>& onProgress) = 0;
    /// Whether the next items may be sent while the last is on its way. Each follows only if those before it
    /// arrive; otherwise it waits for its own `finish`.
    virtual bool sendsAhead() const { return false; }
    /// Where it sends ahead: the items sent after this go to `folder` once those before have gone, if it can
    /// be entered. `finishFolder` tells whether it could, as `enterFolder` does, and `withdrawFolder` takes
    /// it back when it was sent last.
    virtual void sendFolder(const QString& /*folder*/) {}
    virtual Status finishFolder() { return {}; }
    virtual void withdrawFolder() {}
    /// Takes back the item sent last and not finished, and breaks it off. True when none of it had gone.
    virtual bool withdraw() { return true; }
    /// Whether a file sent that fails or is broken off leaves the file that was there before as it was.
    virtual bool keepsEarlierFile() const = 0;
    /// After a file that failed: whether it would be of no use to try another.
    virtual bool isLost() const { return false; }
};

/// `folder` ends with "/".
std::unique_ptr<PublishDestination> LocalDestination(const HostObject& host, const QString& folder);

/// The server of exactly that description in the host's list. `askPassword` is given the description.
std::unique_ptr<PublishDestination> RemoteDestination(const HostObject& host, const QString& description,
                                                      std::function<QString(const QString&)> askPassword,
                                                      Patience patience);

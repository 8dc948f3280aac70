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
    /// Begins to store the source under the item's name, in its folder. `finish` tells how that went; the
    /// item must outlive it.
    virtual void send(const PublishSource& source, const PublishItem& item) = 0;
    /// Whether the item was sent and not finished.
    virtual bool isSent(const PublishItem& item) const = 0;
    /// Whether another item may be sent while those before it are on their way. Each follows only if those
    /// before it arrive; otherwise it waits for its own `finish`.
    virtual bool hasRoomAhead() const { return false; }
    /// Whether `finish` would return at once.
    virtual bool isFinished() const { return true; }

    /// How an item went. A failure to enter its folder aborts the run, as one of `enterFolder` does; then
    /// nothing of it went.
    struct Finished {
        Status entered;
        Status stored;
    };
    /// How the earliest item sent and not finished went, once it has. `onProgress` is told how far it has
    /// come.
    virtual Finished finish(const std::function<void(int percent)>& onProgress) = 0;
    struct Withdrawn {
        const PublishItem* item;
        bool noneGone;
    };
    /// Takes back the item sent last and not finished, and breaks it off; nothing when there is none.
    virtual std::optional<Withdrawn> withdraw() = 0;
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

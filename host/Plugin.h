#pragma once

#include "platform/com/LateBound.h"

class Workspace;

struct MemberDescription {
    QString id;
    QString name;
    QString category;
    QString version;
    QString description;
    bool makesNewDocument = false;
    DispatchPtr icon;
};

/// The wizard plug-in as the host sees it: found by its program identifier and called by name.
class Plugin {
public:
    /// Registers the library that is installed with the program, unless that is done, and creates its class.
    static Result<Plugin> load();

    /// The listed members, in the plug-in's order.
    std::vector<MemberDescription> members() const;
    /// Also true for a member that the list leaves out.
    bool hasMember(const QString& id) const;

    /// Runs a member, with what the host does before and after it. The result of StartMember.
    Result<bool> start(const QString& id, Workspace& workspace, const DispatchPtr& hostObject) const;

private:
    explicit Plugin(const DispatchPtr& object) : m_object(object) {}

    MemberDescription describe(const QString& id) const;

    LateBound m_object;
};

#pragma once

#include "platform/utility/Result.h"

#include <QStringList>

#include <memory>

/// A SourceSafe database that a user has logged in to.
/// A project is known by its path: "$/" followed by the project names, joined by "/".
class VSSDatabase {
public:
    static inline const QString RootProject = QStringLiteral("$/");

    /// A blank `iniFile` stands for the database of the local machine.
    static Result<std::unique_ptr<VSSDatabase>> Open(const QString& iniFile, const QString& user,
                                                     const QString& password);
    virtual ~VSSDatabase() = default;

    /// It may be empty.
    virtual QString DatabaseName() const = 0;
    /// The paths of the projects directly below this one; none when it cannot be opened.
    virtual QStringList SubProjects(const QString& project) const = 0;
    /// The user's working folder for the project, as it was set; empty when none is.
    virtual Result<QString> LocalSpec(const QString& project) const = 0;
    /// Sets the user's working folder for the project.
    virtual Status SetLocalSpec(const QString& project, const QString& folder) = 0;
};

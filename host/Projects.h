#pragma once

#include "platform/utility/Result.h"

#include <QStringList>

/// The user's projects, each known by the full path of its file. The list is kept from one start to the next.
class Projects {
public:
    Projects();

    const QStringList& paths() const { return m_paths; }
    static QString nameOf(const QString& path);

    /// Empty when none is selected.
    const QString& current() const { return m_current; }
    /// Adds the project to the list, if it is new, and selects it.
    Status open(const QString& path);

    /// Notes that the file of the current project has changed, for whoever shows its contents.
    void reload() { ++m_revision; }
    int revision() const { return m_revision; }

private:
    QStringList m_paths;
    QString m_current;
    int m_revision = 0;
};

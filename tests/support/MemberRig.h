#pragma once

#include "host/Plugin.h"
#include "host/Workspace.h"
#include "platform/com/DispatchTable.h"
#include "tests/support/FormDriver.h"
#include "tests/support/Programs.h"

#include <map>

/// The real library, started by the real host object, with fresh settings and a stand-in for the user.
class MemberRig {
public:
    TempFolder folder;  // for the test's own files
    User user;

    Workspace& workspace() { return m_workspace; }
    const Plugin& plugin() const { return m_plugin; }
    /// The host object, with the replacements made so far.
    DispatchPtr hostObject();

    /// Opens a new document. What stands between "«" and "»" is selected; without them the caret is at the
    /// end.
    void openDocument(QString text = {});
    /// The text of the current document.
    QString document() const;

    /// Starts a member and runs the script in its form. The result of StartMember.
    bool run(const QString& memberId, const Script& script = {});

    /// The plug-in's stored settings.
    static QString setting(const QString& key);
    static void setSetting(const QString& key, const QString& value);

    /// For the runs that follow. It takes the place of both the call and the assignment.
    void replaceHostMember(const QString& name, const DispatchHandler& handler) {
        m_replacements[name] = handler;
    }
    void breakHostMember(const QString& name);
    /// The names of the host members called so far, in order; an assignment has "=" after its name.
    QStringList hostCalls;

private:
    struct Configuration {
        Configuration();
        TempFolder folder;
    };

    static Plugin loadPlugin();

    Configuration m_configuration;  // first: the workspace reads the settings
    Workspace m_workspace;
    Plugin m_plugin = loadPlugin();
    std::map<QString, DispatchHandler> m_replacements;
};

class MemberTest : public testing::Test, public MemberRig {};

/*
 * Starts plug-in members against a host object whose calls are recorded and can be replaced by the
 * test. Each run builds that object anew from the workspace's members, so replacements have to be
 * made before run().
 */
#include "tests/support/MemberRig.h"

#include "host/HostAutomation.h"
#include "host/HostFolders.h"
#include "host/HostSettings.h"
#include "platform/utility/Registry.h"

MemberRig::Configuration::Configuration() {
    SetConfigFolder(folder.path());
    const Status prepared = PrepareUserFolders();
    EXPECT_TRUE(prepared) << prepared.reason();
}

Plugin MemberRig::loadPlugin() {
    const auto plugin = Plugin::load();
    if (!plugin)
        throw std::runtime_error(plugin.reason().toStdString());
    return *plugin;
}

DispatchPtr MemberRig::hostObject() {
    const auto watch = [this](const QString& name, const QString& entry, DispatchHandler& handler) {
        // A member that lacks a call or an assignment keeps lacking it, even when replaced.
        if (!handler)
            return;
        // Copied before the handler is overwritten, or the wrapper would end up calling itself.
        const DispatchHandler body = m_replacements.contains(name) ? m_replacements[name] : handler;
        handler = [this, entry, body](DispatchCall& call) {
            // Noted before the body runs, so a call that fails is listed too.
            hostCalls << entry;
            return body(call);
        };
    };
    std::vector<DispatchMember> members = HostMembers(m_workspace);
    for (DispatchMember& member : members) {
        watch(member.name, member.name, member.call);
        watch(member.name, member.name + u'=', member.assign);
    }
    return MakeDispatch(std::move(members));
}

void MemberRig::breakHostMember(const QString& name) {
    replaceHostMember(name, [](DispatchCall& call) {
        call.failure = "The host refused.";
        return DISP_E_EXCEPTION;
    });
}

void MemberRig::openDocument(QString text) {
    text = ToCrLf(text);
    // In "a«bc»d" the marks are at 1 and 4, so the length is 4 - 1 - 1 = 2, and in "abcd" the
    // selection {1, 2} is "bc". Positions are taken after ToCrLf(), which may lengthen the text.
    const qsizetype start = text.indexOf(u'«');
    const qsizetype length = text.indexOf(u'»') - start - 1;
    Document& document = m_workspace.newDocument();
    document.setText(text.remove(u'«').remove(u'»'));
    document.select(start < 0 ? Selection{text.size(), 0} : Selection{start, length});
}

QString MemberRig::document() const {
    return m_workspace.current() ? m_workspace.current()->text() : "(no document)";
}

bool MemberRig::run(const QString& memberId, const Script& script) {
    // Queued first, because the form opens while start() is running.
    if (script)
        user.inNextDialog(script);
    const Result<bool> started = m_plugin.start(memberId, m_workspace, hostObject());
    EXPECT_TRUE(started) << started.reason();
    return started.valueOr(false);
}

QString MemberRig::setting(const QString& key) {
    return HostSettings::read(HostSettings::pluginSection(), key);
}

void MemberRig::setSetting(const QString& key, const QString& value) {
    EXPECT_TRUE(HostSettings::write(HostSettings::pluginSection(), key, value));
}

/*
 * Finds, lists and runs the members of the wizard plug-in through late-bound calls.
 * InitializeMember selects a member, and the properties read afterwards describe that one, so each
 * description or start has to select first.
 */
#include "host/Plugin.h"

#include "host/HostSettings.h"
#include "host/MemberIds.h"
#include "host/Workspace.h"
#include "platform/com/Activation.h"

#include <QCoreApplication>
#include <QDir>

Result<Plugin> Plugin::load() {
    const QString library =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/libHXWizardPlugin.so");
    // Registration comes before CreateObject, which goes by the program identifier, and is
    // repeated when another library path is registered.
    if (RegisteredServer(PluginProgramId) != library)
        if (const Status registered = RegisterServer(library); !registered)
            return registered.failure();
    const auto object = CreateObject(PluginProgramId);
    if (!object)
        return object.failure();
    return Plugin(*object);
}

MemberDescription Plugin::describe(const QString& id) const {
    if (!m_object.call(u"InitializeMember", {id}))
        return {};
    const auto text = [this](QStringView name) { return m_object.get<QString>(name).valueOr({}); };
    return {.id = id,
            .name = text(u"Name"),
            .category = text(u"Category"),
            .version = text(u"Version"),
            .description = text(u"FileDescription"),
            .makesNewDocument = m_object.get<bool>(u"IsNewDocumentWizardElement").valueOr(false),
            .icon = m_object.get<DispatchPtr>(u"Icon").valueOr({})};
}

std::vector<MemberDescription> Plugin::members() const {
    std::vector<MemberDescription> members;
    for (const QString& id :
         m_object.get<QString>(u"EnumMembers").valueOr({}).split(u'|', Qt::SkipEmptyParts))
        members.push_back(describe(id));
    return members;
}

bool Plugin::hasMember(const QString& id) const {
    // InitializeMember accepts any identifier, but one that it does not know leaves the name as it was.
    const QString firstListed = m_object.get<QString>(u"EnumMembers").valueOr({}).section(u'|', 0, 0);
    // Selecting the first listed member gives a known name to compare with. An unknown `id` leaves
    // that name standing, so equal names mean false; the first member itself would look the same
    // and is therefore compared by identifier.
    const QString nameBefore = describe(firstListed).name;
    return id == firstListed || describe(id).name != nameBefore;
}

Result<bool> Plugin::start(const QString& id, Workspace& workspace, const DispatchPtr& hostObject) const {
    if (id == MemberId::RTF2HTML)  // it replaces the text of the current document
        workspace.newDocument();

    // Selects again, since `describe` may have left another member selected.
    if (const Status initialized = m_object.call(u"InitializeMember", {id}); !initialized)
        return initialized.failure();
    QVariantList arguments{QVariant::fromValue(hostObject)};
    Result<bool> started = m_object.exchange<bool>(u"StartMember", arguments);

    if (id == MemberId::ProjectWizard && started.valueOr(false)) {
        // The plug-in can leave this path with Plugin_SaveRegEntry and an empty section, which is
        // the same place. If the project cannot be opened, that failure replaces the member's own
        // result.
        const QString created = HostSettings::read(HostSettings::pluginSection(), "ProjectFile");
        if (const Status opened = workspace.projects.open(created); !opened)
            return opened.failure();
        workspace.projects.reload();  // it may have replaced one that was open
    }
    return started;
}

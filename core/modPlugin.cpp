#include "core/modPlugin.h"

#include "BuildSettings.h"
#include "core/Messages.h"
#include "core/Progress.h"
#include "core/ThreadState.h"
#include "platform/controls/Desktop.h"

#include <algorithm>

namespace {

Status CheckStart(const MemberRun& run, bool initialized) {
    if (!initialized)
        return Failure{"This plugin member must first be initialized."};
    if (run.host.Plugin_Name() != "Hexlume")
        return Failure{"This plugin is only to be used by Hexlume."};
    if (run.host.Plugin_InterfaceVersion() < PluginInterfaceVersion)
        return Failure{
            QString("This plugin uses an interface version (%1) newer than that found in your version of "
                    "Hexlume (%2) and is therefore incompatible.  Please go to the Hexlume web site (%3) "
                    "and download the latest version of Hexlume to fix this problem.")
                .arg(PluginInterfaceVersion)
                .arg(run.host.Plugin_InterfaceVersion())  // asked once more, as the host may have changed
                .arg(BuildSettings::ProductUrl)};
    if (run.host.Plugin_DocumentCount() == 0 && run.member.RequiresDocument)
        return Failure{"This plugin cannot be run unless a document is open in Hexlume."};
    return {};
}

Status CheckPrecondition(const MemberRun& run, const Arm& arm) {
    const QString& name = run.member.Name;
    if (arm.needs == Needs::Project && run.host.Plugin_CurrentProjectName().isEmpty())
        return Failure{
            QString("Please select a project in the project tree and run the %1 again.").arg(name)};
    if (arm.needs == Needs::DataConnection && run.host.Plugin_CurrentDataConnectionString().isEmpty())
        return Failure{
            QString("Please select a database in the data connections tree and run the %1 again.").arg(name)};
    if (arm.needsWindow && !HasDisplay())
        return Failure{QString("The %1 needs a window, and there is no display.").arg(name)};
    return {};
}

ArmEnd RunArm(MemberRun& run, const Arm& arm) {
    if (Succeeded(CheckPrecondition(run, arm)))
        return arm.run();
    run.member.Cancelled = true;
    return ArmEnd::Done;
}

bool StartMemberDispatch(MemberRun& run, Arms arms) {
    run.colorChooserParams = run.host.Plugin_GetColorChooserParams(run.colorChooserParams);
    const auto arm = std::ranges::find(arms, run.member.MemberId, &Arm::memberId);
    if (arm != arms.end() && RunArm(run, *arm) == ArmEnd::Refused)
        return false;
    run.host.Plugin_SetColorChooserParams(run.colorChooserParams);
    return !run.member.Cancelled;
}

}  // namespace

Arm FilterArm(const QString& memberId, const QString& startText, void (*filter)(Progress&)) {
    const auto run = [startText, filter] {
        Progress progress(startText);
        filter(progress);
        return ArmEnd::Done;
    };
    return {.memberId = memberId, .run = run, .needsWindow = false};
}

bool CheckAndStartMember(const DispatchPtr& host, bool initialized, Arms arms) {
    MemberRun run(host);
    return Succeeded(CheckStart(run, initialized)) && StartMemberDispatch(run, arms);
}

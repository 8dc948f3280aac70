#pragma once

// The start checks and the dispatcher.

#include "platform/com/Automation.h"

#include <functional>
#include <span>

class Progress;

inline constexpr int PluginInterfaceVersion = 2;

/// What must be selected in the host before a member can run.
enum class Needs { Nothing, Project, DataConnection };

enum class ArmEnd {
    Done,
    Refused,  // StartMember returns False at once, without handing the colour-chooser values back
};

/// What runs for one member identifier.
struct Arm {
    QString memberId;
    std::function<ArmEnd()> run;
    Needs needs = Needs::Nothing;
    bool needsWindow = true;
};
using Arms = std::span<const Arm>;

/// The arm of a filter, which runs under the progress window where there is a display.
Arm FilterArm(const QString& memberId, const QString& startText, void (*filter)(Progress&));

/// The arm of a form that is created and shown modally.
template <class Wizard>
Arm WizardArm(const QString& memberId, Needs needs = Needs::Nothing) {
    const auto run = [] {
        Wizard().showModal();
        return ArmEnd::Done;
    };
    return {memberId, run, needs};
}

/// The whole of StartMember, for the member that was initialized last.
bool CheckAndStartMember(const DispatchPtr& host, bool initialized, Arms arms);

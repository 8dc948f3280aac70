#pragma once

// The identifiers of the members that the host treats by name. The host spells them only here, and a test
// holds each one of `KnownMemberIds` to the plug-in's own list, so that a misspelt name fails it.

#include <array>

namespace MemberId {
inline constexpr char ProjectWizard[] = "ProjectWizard";
inline constexpr char PublishWizard[] = "PublishWizard";
inline constexpr char SourceSafeWizard[] = "SourceSafeWizard";
inline constexpr char SynchronizationWizard[] = "SynchronizationWizard";
inline constexpr char ConnectionWizard[] = "ConnectionWizard";
inline constexpr char RTF2HTML[] = "RTF2HTML";
inline constexpr char AutoBackup[] = "AutoBackup";
}  // namespace MemberId

/// Every name above.
inline constexpr std::array KnownMemberIds{MemberId::ProjectWizard,    MemberId::PublishWizard,
                                           MemberId::SourceSafeWizard, MemberId::SynchronizationWizard,
                                           MemberId::ConnectionWizard, MemberId::RTF2HTML,
                                           MemberId::AutoBackup};

/*
 * Sorts members into menus and prepares the parameter that each starts with, going by their
 * identifiers and categories.
 */
#include "host/window/KnownMembers.h"

#include "host/MemberIds.h"
#include "platform/controls/FileDialogs.h"
#include "platform/utility/Paths.h"

QString MenuFor(const MemberDescription& member) {
    static const QStringList projectMembers{MemberId::ProjectWizard, MemberId::PublishWizard,
                                            MemberId::SourceSafeWizard, MemberId::SynchronizationWizard};
    // Identifiers are tested before categories, so these wizards stay under Project whatever
    // category the plug-in gives them.
    if (projectMembers.contains(member.id))
        return "&Project";
    if (member.id == MemberId::ConnectionWizard || member.category == "Data Wizard")
        return "&Data";
    if (member.category != "Hidden")
        return "&Wizards";
    return member.makesNewDocument ? "" : FilterMenu;
}

std::optional<QString> AskForParameter(QWidget* owner, const QString& memberId, const QString& folder) {
    if (memberId == MemberId::RTF2HTML)
        return ShowOpenDialog(owner, {.title = "Convert RTF File",
                                      .folder = folder,
                                      .filterText = "Rich Text Files (*.rtf)",
                                      .filterSet = FileFilter::AllFiles});
    if (memberId == MemberId::SourceSafeWizard)
        return QString("0");  // a new link
    if (memberId == MemberId::AutoBackup) {
        const auto chosen = ShowFolderDialog(owner);
        return chosen ? std::optional(AsFolder(*chosen)) : std::nullopt;
    }
    // Empty but present, so the member starts without a question; nullopt would mean that the user
    // cancelled.
    return QString();
}

QString PublishListParameter(const QStringList& files) {
    // The files a.htm and b.htm give "2", NUL, "a.htm", NUL, "b.htm", with no NUL at the end; an
    // empty list gives "0" and a NUL.
    return QString::number(files.size()) + QChar(u'\0') + files.join(QChar(u'\0'));
}

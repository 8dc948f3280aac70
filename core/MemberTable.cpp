/*
 * Holds the fixed table of members and answers two questions from it: which identifiers to list,
 * and what describes one of them. MemberList walks the table in order and leaves out the rows
 * flagged Unlisted. FillMemberInfo looks up a single row by its identifier, unlisted rows
 * included, and copies it into a record that the caller owns. Both read the same rows, so one new
 * row is enough for a member to be listed and described.
 */
#include "core/MemberTable.h"

#include "BuildSettings.h"
#include "platform/utility/Numbers.h"

#include <QStringList>

#include <algorithm>

namespace {

// Bits that a row joins with |, so a new trait must take the next free power of two. SQLWizard has
// NeedsDocument | Unlisted, 2 | 4 = 6: it needs a document and is missing from the list.
enum Trait {
    None = 0,
    NewDocument = 1,  // offered by the host's new-document dialog
    NeedsDocument = 2,
    Unlisted = 4,  // left out of the list, but started when the host names it
};

// One row of the table. It is initialized by position, so a field that is added or moved changes
// the meaning of the values in every row.
struct Member {
    // The key of the row. It must be unique, since the lookup stops at the first match, and free
    // of "|", which separates the identifiers in the list.
    const char* id;
    const char* name;
    const char* category;
    int version;
    int traits;
    const char* description;
    // Stands last because its default lets a row leave it out; FrameWizard and SQLQueryBuilder
    // name pictures of their own.
    const char* icon = "wizard";
};

// clang-format off
constexpr Member Members[] = {
    {"AutoBackup", "AutoBackup", "Hidden", 1, None,
     "Automatically backs up all open documents."},
    {"Beautify", "Beautification Filter", "Hidden", 1, NeedsDocument,
     "Formats an HTML document properly."},
    {"ButtonWizard", "Button Wizard", "Extra Wizard", 2, None,
     "Creates customized buttons and bullets for use in Hexlume web pages."},
    {"CalendarWizard", "Calendar Wizard", "Wizard", 2, NeedsDocument,
     "Creates web page calendars."},
    {"ChannelWizard", "Channel Wizard", "Internet Wizard", 2, NewDocument,
     "Creates Internet Explorer and Netscape NetCaster channels."},
    {"Compress", "Compression Filter", "Hidden", 1, NeedsDocument,
     "Compresses an HTML document, removing extra space between tags."},
    {"ConnectionWizard", "Connection Wizard", "Hidden", 1, None,
     "Creates Hexlume database connections."},
    {"FormWizard", "Form Wizard", "Wizard", 2, NeedsDocument,
     "Creates forms."},
    {"FrameWizard", "Frame Wizard", "Wizard", 2, NewDocument,
     "Creates frames.", "framewizard"},
    {"GlossaryOfTermsWizard", "Glossary of Terms Wizard", "Hidden", 2, NewDocument,
     "Creates a Glossary of Terms page."},
    {"GradientTextColorWizard", "Gradient Text Color Wizard", "Wizard", 2, NeedsDocument,
     "Creates a gradient color fade over text by using FONT tags."},
    {"InternetRatingsWizard", "Internet Ratings Wizard", "Internet Wizard", 2, NeedsDocument,
     "Generates Internet ratings META tags based on the PICS standard."},
    {"ListWizard", "List Wizard", "Wizard", 2, NeedsDocument,
     "Creates ordered, unordered, and definition lists based on input data."},
    {"MetaTagWizard", "Meta Tag Wizard", "Wizard", 2, NeedsDocument,
     "Creates various META tags."},
    {"ViduzOdidaWizard", "ViduzOdida Wizard", "Internet Wizard", 1, NeedsDocument,
     "Allows you to generate money by placing free advertisements on your web pages."},
    {"QuickStartWizard", "Quick Start Wizard", "Hidden", 2, NewDocument,
     "Creates a new HTML document from the page options, document type, and meta information specified."},
    {"PhotoAlbumWizard", "Photo Album Wizard", "Wizard", 2, NewDocument,
     "Creates a photo album page from a directory of images."},
    {"ProjectWizard", "Project Wizard", "Hidden", 2, None,
     "Creates and defines a new Hexlume project."},
    {"PublishWizard", "Publish Wizard", "Hidden", 2, None,
     "Publishes project files to a local folder structure or remote web site."},
    {"RTF2HTML", "RTF to HTML Filter", "Hidden", 2, None,
     "Converts an RTF document to an HTML document."},
    {"ScriptWizard", "Script Wizard", "Wizard", 2, NeedsDocument,
     "Automatically inserts Javascript code into your document to perform different functions."},
    {"SourceSafeWizard", "SourceSafe Wizard", "Hidden", 1, None,
     "Allows for linking to Microsoft Visual SourceSafe databases for source control."},
    {"SQLQueryBuilder", "SQL Query Builder", "Data Wizard", 1, NewDocument,
     "Provides an interactive environment for generating SQL statements and viewing resulting data.", "builder"},
    {"SQLWizard", "SQL Wizard", "Data Wizard", 1, NeedsDocument | Unlisted,
     "Aids the process of generating various SQL statements."},
    {"SynchronizationWizard", "Synchronization Wizard", "Hidden", 2, None,
     "Aids in the addition to and removal of files from a project."},
    {"TableWizard", "Table Wizard", "Wizard", 2, NeedsDocument,
     "Creates tables."},
};
// clang-format on

}  // namespace

QString MemberList() {
    QStringList ids;
    // The order of the rows is the order of the list, which begins
    // AutoBackup|Beautify|ButtonWizard.
    for (const Member& member : Members)
        if (!IsFlagSet(member.traits, Unlisted))
            ids << member.id;
    return ids.join(u'|');
}

void FillMemberInfo(MemberInfo& info, const QString& memberId) {
    // These fields are set before the lookup, so they change for an unknown identifier too:
    // MemberId then holds the new name beside the older Name and Category.
    info.MemberId = memberId;
    info.Cancelled = false;
    info.CompanyName = BuildSettings::Company;
    info.LegalCopyright = BuildSettings::Copyright;

    // The comparison is exact, case included: "beautify" does not find the row "Beautify".
    const auto* member = std::ranges::find_if(Members, [&](const Member& row) { return memberId == row.id; });
    if (member == std::end(Members))
        return;
    info.Name = member->name;
    info.Category = member->category;
    info.IconName = member->icon;
    // The table knows only the major number. VersionMinor keeps what the record held, which is 0
    // in a new one.
    info.VersionMajor = member->version;
    // For QuickStartWizard the traits are 1, so this becomes true and RequiresDocument false; for
    // TableWizard they are 2, and it is the other way round.
    info.IsNewDocumentWizardElement = IsFlagSet(member->traits, NewDocument);
    info.RequiresDocument = IsFlagSet(member->traits, NeedsDocument);
    info.Description = member->description;
}

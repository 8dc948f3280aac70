#pragma once

#include <QString>

struct MemberInfo {
    QString MemberId;
    bool Cancelled = false;  // StartMember returns its negation; only the next fill resets it
    QString Name;
    QString Category;
    QString IconName;
    int VersionMajor = 0;
    int VersionMinor = 0;
    bool IsNewDocumentWizardElement = false;
    bool RequiresDocument = false;
    QString Description;
    QString CompanyName;
    QString LegalCopyright;
};

/// The identifiers of the listed members, joined by "|".
QString MemberList();

/// An identifier that is no member's leaves the description of the one before.
void FillMemberInfo(MemberInfo& info, const QString& memberId);

#pragma once

// The file "srcsafe.dat", which the wizard writes and the host reads. The host knows a link by its record
// number, so records never move.

#include "platform/records/RecordFile.h"

struct SourceSafeLinkRecord {
    enum Flag { UseRootURL = 1, KeepCheckedOut = 2 };

    QString Version = "1.0";
    QString ProjectName;  // blank in a free record
    QString Description;
    QString IniFile;  // blank for the database of the local machine
    QString UserName;
    QString Password;
    QString RootPath;
    QString RootURL;
    int Flags = 0;

    static const RecordLayout<SourceSafeLinkRecord> Layout;
};

struct NumberedLink {
    int number;
    SourceSafeLinkRecord link;
};

/// The records that are not free, in the order of their numbers.
Result<std::vector<NumberedLink>> ReadLinks(const QString& configFolder);

/// Nothing when the file has no record of that number.
Result<std::optional<SourceSafeLinkRecord>> ReadLink(const QString& configFolder, int number);

/// Replaces that record whole. With a number that the file does not have the link is new, and takes the first
/// free record or goes last. Gives the number of the record written.
Result<int> StoreLink(const QString& configFolder, int number, const SourceSafeLinkRecord& link);

#pragma once

#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

/// Whether "*.<its extension>;" occurs in the list, without regard to case.
bool HasListedExtension(const QString& fileName, const QString& extensions);

/// The same test for many names against one list.
class ListedExtensions {
public:
    explicit ListedExtensions(const QString& extensions);
    bool contains(const QString& fileName) const;

private:
    QString m_extensions;
    QSet<QString> m_folded;  // each text between a "*." and the next ";", folded
};

struct FolderScan {
    QStringList files;    // relative paths, in the order that the walk met them
    QStringList leftOut;  // for each file or folder that could not be taken, a sentence that names it
};

/// Is told the relative path of each entry on the way. False ends the work.
using ScanStep = std::function<bool(const QString& relativePath)>;

/// The files of the listed types, under the folder of a project file and all its sub-folders, that are
/// `wanted`. No file with the project file's name is taken. Nothing when `step` ended the walk.
std::optional<FolderScan> ScanFolder(const QString& projectPath, const QString& extensions,
                                     const ScanStep& step,
                                     const std::function<bool(const QString& relativePath)>& wanted = {});

/// The one message for all that a scan left out.
QString LeftOutMessage(const FolderScan& scan);

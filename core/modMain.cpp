#include "core/modMain.h"

#include "platform/utility/Files.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"

#include <QDir>
#include <QFontDatabase>
#include <QListWidget>

namespace {

constexpr int ExtensionLength = 4;  // ".jpg"

void AddFindResult(QListWidget* list, const QFileInfo& entry, bool foldersOnly) {
    QString name = Trim(entry.fileName());
    if (!foldersOnly && name.size() >= ExtensionLength)
        name.chop(ExtensionLength);
    if (entry.isDir() == foldersOnly && name != "." && name != "..")
        list->addItem(name);
}

}  // namespace

void ListFiles(QListWidget* list, const QString& folder, QStringView patterns, bool foldersOnly) {
    list->clear();
    const QFileInfoList entries =
        QDir(FindStoredPath(folder)).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System);
    while (patterns.contains(u';')) {
        const QString pattern = PopToken(patterns, u";").toString();
        for (const QFileInfo& entry : entries)
            if (MatchesWildcard(entry.fileName(), pattern))
                AddFindResult(list, entry, foldersOnly);
    }
}

void EnumFontFamProc(const std::function<void(const QString&)>& addItem) {
    for (const QString& family : QFontDatabase::families())
        addItem(family);
}

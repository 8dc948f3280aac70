#include "platform/com/ImageList.h"

#include "platform/com/DispatchTable.h"
#include "platform/com/Picture.h"

#include <QDir>

#include <algorithm>

DispatchPtr MakeImageList(const QString& folder) {
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    return MakeDispatch({
        {"IndexOf",
         [files](const QString& key) {
             const auto found = std::ranges::find_if(files, [&](const QFileInfo& file) {
                 return file.baseName().compare(key, Qt::CaseInsensitive) == 0;
             });
             return found == files.end() ? -1 : static_cast<int>(found - files.begin());
         }},
        {"Picture", [files](int index) { return LoadPicture(files.value(index).filePath()); }},
    });
}

QIcon NVImageList::icon(const QString& key) const {
    if (!m_icons.contains(key)) {
        const int index = m_list.get<int>(u"IndexOf", {key}).valueOr(-1);
        m_icons.insert(key, PictureToIcon(m_list.get<DispatchPtr>(u"Picture", {index}).valueOr({})));
    }
    return m_icons.value(key);
}

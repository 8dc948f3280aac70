#include "platform/utility/Files.h"

#include "platform/utility/Encoding.h"
#include "platform/utility/Markup.h"
#include "platform/utility/Memory.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"

#include <QDir>
#include <QSaveFile>

Failure ReadFailure(const QString& path, const QString& why) {
    return {QString("The file \"%1\" could not be read: %2.").arg(path, why)};
}

Failure WriteFailure(const QString& path, const QString& why) {
    return {QString("The file \"%1\" could not be written: %2.").arg(path, why)};
}

Result<QByteArray> ReadFile(const QString& path) {
    if (path.isEmpty())
        return ReadFailure(path, "No file was named");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadFailure(path, file.errorString());
    QByteArray bytes(std::max<qint64>(file.size(), 0), Qt::Uninitialized);
    PrepareLargeBlock(bytes.data(), bytes.size());
    bytes.truncate(std::max<qint64>(file.read(bytes.data(), bytes.size()), 0));
    bytes += file.readAll();  // what a file without a size, or one that grew meanwhile, still holds
    if (file.error() != QFile::NoError)
        return ReadFailure(path, file.errorString());
    return bytes;
}

Result<QString> ReadTextFile(const QString& path) {
    const auto bytes = ReadFile(path);
    if (!bytes)
        return bytes.failure();
    return DecodeText(*bytes).text;
}

namespace {

/// A disk that fills up part of the way takes the first bytes and gives no reason; only the write that
/// follows is refused with the system's own ("No space left on device"), so the rest is written until then,
/// unbuffered, as a buffer's flush would lose that reason.
bool WriteAll(QFileDevice& file, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

}  // namespace

Status WriteFile(const QString& path, QByteArrayView bytes, Readers readers) {
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        (readers == Readers::Anyone || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
        WriteAll(file, bytes) && file.flush() && file.commit();
    if (!written)
        return WriteFailure(path, file.errorString());
    return {};
}

Status WriteTextFile(const QString& path, QStringView text) { return WriteFile(path, text.toUtf8()); }

Status WritePage(const QString& path, QStringView page) {
    return WriteTextFile(path, WithCharacterReferences(page) + CrLf);
}

QString FindStoredPath(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    if (path.endsWith(u'/'))
        return AsFolder(FindStoredPath(path.chopped(1)));

    const QString folder = FindStoredPath(GetFolder(path));
    const QString wanted = GetFileName(path);
    if (QFileInfo::exists(folder + wanted))
        return folder + wanted;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden, QDir::Name))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder + name;
    return path;
}

#pragma once

#include "platform/utility/Result.h"

#include <QByteArray>
#include <QString>

// A failure's reason names the file and says why.
Failure ReadFailure(const QString& path, const QString& why);
Failure WriteFailure(const QString& path, const QString& why);

Result<QByteArray> ReadFile(const QString& path);
/// The whole file, decoded by DecodeText. Its line ends stay as they are.
Result<QString> ReadTextFile(const QString& path);

enum class Readers { Anyone, OwnerOnly };

/// An existing file is replaced only once its successor is complete.
Status WriteFile(const QString& path, QByteArrayView bytes, Readers readers = Readers::Anyone);
/// In UTF-8.
Status WriteTextFile(const QString& path, QStringView text);
/// A page of our own making: plain ASCII, so that it needs no charset, with a closing line end.
Status WritePage(const QString& path, QStringView page);

/// The path as it is spelt on disk: itself if it exists, otherwise the one that differs only in case.
/// A path that names nothing comes back unchanged.
QString FindStoredPath(const QString& path);

#pragma once

// For work on thousands of files that can be made again: unlike WriteFile, these do not wait for the disk.

#include "platform/utility/Result.h"

/// Removes whatever has the name and writes a new file, so that nothing is written through a link.
Status WriteFreshFile(const QString& path, QByteArrayView bytes);

/// An existing destination is replaced only once the copy is complete, and passes its permissions on to it.
Status CopyFileOver(const QString& source, const QString& destination);

/// Whether both paths exist and lead to one file.
bool IsSameFile(const QString& path, const QString& otherPath);

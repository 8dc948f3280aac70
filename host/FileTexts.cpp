/*
 * Formats a file's time and size as text; a time that cannot be converted to local time gives an
 * empty string.
 */
#include "host/FileTexts.h"

#include <ctime>

QString FileDateText(FileTime time) {
    const std::time_t seconds = time.unixSeconds();
    std::tm local{};
    char text[32] = "";
    if (localtime_r(&seconds, &local))  // many times quicker than QDateTime
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

QString FileSizeText(qint64 bytes) {
    constexpr int Kilobyte = 1024;
    // 0 bytes give 0, 1 and 1024 give 1, and 1025 gives 2.
    return QString::number(bytes / Kilobyte + (bytes % Kilobyte > 0 ? 1 : 0)) + " KB";
}

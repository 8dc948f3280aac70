#include "platform/records/RecordFile.h"

#include "platform/utility/Numbers.h"

#include <QFileInfo>

#include <algorithm>

Result<RecordFile> RecordFile::open(const QString& path, int recordLength) {
    Result<QByteArray> bytes = ReadFile(path);
    if (!bytes)
        return bytes.failure();
    // A half goes to the even number; record counts in existing files depend on it.
    const qsizetype count = RoundHalfEven(static_cast<double>(bytes->size()) / recordLength);
    RecordFile file(path, recordLength);
    file.m_lengthRead = bytes->size();
    file.m_bytes = std::move(*bytes);
    file.m_bytes.resize(count * recordLength, '\0');
    return file;
}

Result<RecordFile> RecordFile::openList(const QString& folder, const QString& name, int recordLength) {
    if (folder.isEmpty())
        return Failure{
            QString("The file \"%1\" could not be read: The host has no folder for it.").arg(name)};
    // Whether it can be created matters only once there is something to save.
    QFile missing(folder + name);
    missing.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    if (!missing.exists() && QFileInfo(folder).isReadable())
        return RecordFile(folder + name, recordLength);
    return open(folder + name, recordLength);
}

Status RecordFile::saveRecord(int number) const {
    m_pending.push_back(number);
    return savePending();
}

Status RecordFile::saveRecordSoon(int number) const {
    constexpr int MostMillisecondsWaiting = 100;
    m_pending.push_back(number);
    return m_sinceWritten.isValid() && !m_sinceWritten.hasExpired(MostMillisecondsWaiting) ? Status()
                                                                                           : savePending();
}

Status RecordFile::savePending() const {
    if (m_pending.empty())
        return {};
    if (!m_written || m_written->fileName() != m_path)
        m_written = std::make_shared<QFile>(m_path);
    QFile& file = *m_written;
    bool written =
        file.isOpen() || file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered);
    // Records that follow one another go in one write.
    std::ranges::sort(m_pending);
    m_pending.erase(std::unique(m_pending.begin(), m_pending.end()), m_pending.end());
    for (auto first = m_pending.begin(); written && first != m_pending.end();) {
        auto next = std::next(first);
        while (next != m_pending.end() && *next == *std::prev(next) + 1)
            ++next;
        const qint64 length = qint64{m_length} * (next - first);
        written = file.seek(offsetOf(*first)) && file.write(at(*first), length) == length;
        first = next;
    }
    m_sinceWritten.start();
    if (written) {
        m_pending.clear();
        return {};
    }
    const Status failed = WriteFailure(m_path, file.errorString());
    m_written.reset();  // the next record tries anew
    return failed;
}

Status RecordFile::store(int number, const Result<QByteArray>& bytes) {
    if (!bytes)
        return bytes.failure();
    if (number > count())
        m_bytes += *bytes;
    else
        std::ranges::copy(*bytes, m_bytes.data() + offsetOf(number));
    return {};
}

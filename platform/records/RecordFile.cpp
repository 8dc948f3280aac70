#include "platform/records/RecordFile.h"

#include "platform/utility/Numbers.h"

#include <QFileInfo>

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
    if (!m_written || m_written->fileName() != m_path)
        m_written = std::make_shared<QFile>(m_path);
    QFile& file = *m_written;
    if ((file.isOpen() ||
         file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) &&
        file.seek(offsetOf(number)) && file.write(at(number), m_length) == m_length)
        return {};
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

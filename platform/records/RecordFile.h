#pragma once

#include "platform/records/RecordFields.h"
#include "platform/utility/Files.h"

#include <QElapsedTimer>
#include <QFile>

#include <memory>
#include <vector>

/// Where the members of a record type lie in its bytes. Each such type has one, as its static `Layout`.
template <class Record>
struct RecordLayout {
    struct Field {
        std::variant<QString Record::*, int Record::*> member;
        FieldFormat format;
    };

    int length;
    char reserved;  // what a new record holds between and behind its fields
    std::vector<Field> fields;
};

/// A file of fixed-length records, numbered from 1, held in memory. Nothing changes on disk until it is
/// saved.
class RecordFile {
public:
    /// With no records yet.
    RecordFile(QString path, int recordLength) : m_path(std::move(path)), m_length(recordLength) {}
    static Result<RecordFile> open(const QString& path, int recordLength);
    /// For a list in the configuration folder: a missing file is created empty, for its owner only.
    static Result<RecordFile> openList(const QString& folder, const QString& name, int recordLength);

    const QString& path() const { return m_path; }
    int count() const { return static_cast<int>(m_bytes.size() / m_length); }
    /// The length of the file as it was read, which need not be whole records.
    qsizetype lengthRead() const { return m_lengthRead; }
    void reserve(qsizetype records) { m_bytes.reserve(records * m_length); }

    template <class Record>
    Record read(int number) const {
        Record record;
        for (const auto& field : Record::Layout.fields)
            std::visit([&](auto member) { ReadField(at(number), field.format, record.*member); },
                       field.member);
        return record;
    }

    /// The one field, as `read` would give it.
    QString readField(int number, const FieldFormat& field) const {
        QString text;
        ReadField(at(number), field, text);
        return text;
    }

    bool isBlankField(int number, const FieldFormat& field) const { return IsBlankField(at(number), field); }

    /// Writes a whole new record over `number`, which may be the one after the last.
    template <class Record>
    Status replace(int number, const Record& record) {
        return store(number, encode<Record>(record, nullptr, QByteArray(m_length, Record::Layout.reserved)));
    }

    /// Writes the fields that differ. Every other byte stays as it was read.
    template <class Record>
    Status update(int number, const Record& record) {
        const auto before = read<Record>(number);
        return store(number, encode(record, &before, QByteArray(at(number), m_length)));
    }

    /// Writes the one field, if it differs. Every other byte stays as it was read.
    Status updateField(int number, const FieldFormat& field, const QString& text) {
        QString before;
        ReadField(at(number), field, before);
        return before == text ? Status() : WriteField(m_bytes.data() + offsetOf(number), field, text);
    }

    /// The records behind it move up.
    void erase(int number) { m_bytes.remove(offsetOf(number), m_length); }

    /// All or nothing.
    Status save(Readers readers = Readers::Anyone) const {
        m_written.reset();  // the file is replaced
        m_pending.clear();
        return WriteFile(m_path, m_bytes, readers);
    }
    /// Writes this one record into the existing file, in a single step, and those that `saveRecordSoon`
    /// keeps waiting. The file then stays open for the next record, until this object and its copies are
    /// gone.
    Status saveRecord(int number) const;
    /// The same for a record of many that are saved one after another: it may wait for those that follow,
    /// and so share their writes, for a tenth of a second while they keep coming, or until `savePending`.
    Status saveRecordSoon(int number) const;
    Status savePending() const;

private:
    qsizetype offsetOf(int number) const { return qsizetype{number - 1} * m_length; }
    const char* at(int number) const { return m_bytes.constData() + offsetOf(number); }
    Status store(int number, const Result<QByteArray>& bytes);

    template <class Record>
    static Result<QByteArray> encode(const Record& record, const Record* before, QByteArray bytes) {
        for (const auto& field : Record::Layout.fields) {
            const auto write = [&](auto member) {
                const bool unchanged = before && before->*member == record.*member;
                return unchanged ? Status() : WriteField(bytes.data(), field.format, record.*member);
            };
            if (const Status written = std::visit(write, field.member); !written)
                return written.failure();
        }
        return bytes;
    }

    QString m_path;
    int m_length;
    QByteArray m_bytes;  // always whole records
    qsizetype m_lengthRead = 0;
    mutable std::shared_ptr<QFile> m_written;  // by saveRecord
    mutable std::vector<int> m_pending;        // the numbers of the records that wait
    mutable QElapsedTimer m_sinceWritten;
};

/// Succeeds when every field of the record can be stored.
template <class Record>
Status CheckStorable(const Record& record) {
    return RecordFile({}, Record::Layout.length).replace(1, record);
}

/// Succeeds when each of these text fields of the record can be stored as it stands; otherwise the first
/// that cannot is named.
template <class Record>
Status CheckStorable(const Record& record, const std::vector<QString Record::*>& members) {
    QByteArray bytes(Record::Layout.length, Record::Layout.reserved);
    for (const auto& field : Record::Layout.fields) {
        const auto* member = std::get_if<QString Record::*>(&field.member);
        if (member && std::ranges::find(members, *member) != members.end())
            if (const Status written = WriteField(bytes.data(), field.format, record.**member); !written)
                return written;
    }
    return {};
}

#pragma once

#include "platform/ado/OdbcHandle.h"

#include <QList>
#include <QString>

#include <deque>
#include <string>
#include <vector>

namespace Ado {

struct Field {
    QString Name;
    short sqlType = 0;
    qint64 size = 0;  // in digits or characters
    bool nullable = true;
    bool identity = false;

    bool isBinary() const;
};

/// The whole result of a statement, held on the client.
class Recordset {
public:
    Recordset() = default;
    explicit Recordset(QList<Field> fields) : m_fields(std::move(fields)) {}

    const QList<Field>& Fields() const { return m_fields; }
    qsizetype RecordCount() const { return m_fields.isEmpty() ? 0 : std::ssize(m_ends) / m_fields.size(); }

    bool isNull(qsizetype record, qsizetype field) const { return m_nulls[cell(record, field)]; }
    /// Text is in UTF-8.
    QByteArrayView bytes(qsizetype record, qsizetype field) const;
    QString text(qsizetype record, qsizetype field) const { return FromDriverText(bytes(record, field)); }

    // Values are added record by record, each in as many pieces as it takes.
    void appendPiece(const char* piece, size_t size) { m_openBlock.append(piece, size); }
    void endValue(bool isNull);

private:
    size_t cell(qsizetype record, qsizetype field) const { return record * m_fields.size() + field; }

    QList<Field> m_fields;
    // The values stand end to end in blocks. A string for each, or one that doubles as it grows, would take
    // several times the room.
    std::vector<std::string> m_fullBlocks;
    std::string m_openBlock;
    std::deque<size_t> m_ends;  // of each value, within its block
    std::vector<bool> m_nulls;
};

}  // namespace Ado

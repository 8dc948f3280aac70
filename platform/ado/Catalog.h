#pragma once

#include "platform/ado/Connection.h"

#include <map>

namespace Ado {

struct TableName {
    QString Owner;  // the schema; empty in a database that has none
    QString Name;
};

/// A table or a view.
struct Table : TableName {
    QString Type;  // "TABLE", "VIEW", "SYSTEM TABLE", ...

    bool isView() const { return Type.endsWith("VIEW"); }
    bool SystemObject() const;
};

struct Column {
    enum Attribute { Fixed = 1, Nullable = 2 };

    QString Name;
    int Type = 0;      // ADO's code
    QString Datatype;  // as the server names the type
    qint64 Precision = 0;
    qint64 DefinedSize = 0;  // of text and binary values; 0 when it has no limit
    qint64 Length = 0;       // the same, or the bytes that a value of any other type takes
    int Attributes = 0;
    bool Identity = false;
};

/// The schema of a database, read through ODBC's catalogue functions on a connection of its own.
class Catalog {
public:
    explicit Catalog(Connection connection) : m_connection(std::move(connection)) {}

    /// Of every type, views and system tables included.
    Result<QList<Table>> Tables() const;
    Result<QList<Column>> Columns(const TableName& table) const;
    /// Cheap enough to be asked of every table in turn.
    Result<qsizetype> ColumnCount(const TableName& table);

private:
    Result<Recordset> listColumns(const TableName& table) const;
    Result<Recordset> selectNothing(const TableName& table) const;
    bool listsColumnsWell() const;

    Connection m_connection;
    std::optional<std::map<std::pair<QString, QString>, qsizetype>> m_columnCounts;
};

}  // namespace Ado

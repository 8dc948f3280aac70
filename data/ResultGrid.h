#pragma once

#include "platform/ado/Recordset.h"

#include <QTableView>

/// The rows of a query. A value is turned into text only when it comes into sight.
class ResultGrid : public QTableView {
public:
    ResultGrid();

    void setRecordset(Ado::Recordset records);
    /// Greys the rows, until the next record set comes.
    void markStale();

    QStringList captions() const;

private:
    class Model;
    Model* m_model;
};

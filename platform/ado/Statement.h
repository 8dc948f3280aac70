#pragma once

#include "platform/ado/OdbcHandle.h"
#include "platform/ado/Recordset.h"

#include <functional>

namespace Ado {

/// Asked now and then while rows arrive; false stops the fetching.
using KeepWorking = std::function<bool()>;

/// One use of an ODBC statement handle: a call on `get()`, whose return code goes to `results`.
class Statement {
public:
    explicit Statement(const OdbcHandle& connection);

    void* get() const { return m_handle.get(); }
    /// The first result that has columns; one without fields when there is none. A later statement of the
    /// same batch that fails makes the whole fail.
    Result<Recordset> results(short returnCode, const KeepWorking& keepWorking = {}) const;

private:
    Result<QList<Field>> describe() const;
    Result<Recordset> fetch(const KeepWorking& keepWorking) const;
    bool fetchValue(unsigned short column, bool binary, Recordset& into) const;

    OdbcHandle m_handle;
    bool m_runsBatches = false;
};

}  // namespace Ado

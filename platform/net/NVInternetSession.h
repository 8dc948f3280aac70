#pragma once

#include "platform/net/Patience.h"
#include "platform/utility/Result.h"

#include <QByteArray>

#include <memory>

class CurlHandle;

/// Transfers over one connection, which the first of them opens.
class NVInternetSession {
public:
    explicit NVInternetSession(Patience patience = {});
    ~NVInternetSession();

    /// The body of the reply to an HTTP GET. Any status but a success is a failure, as is a body beyond the
    /// limit.
    Result<QByteArray> ReadUrl(const QString& url, qsizetype sizeLimit);

private:
    /// The session's handle, with no option left from an earlier transfer.
    Result<CurlHandle*> freshHandle();

    Patience m_patience;
    std::unique_ptr<CurlHandle> m_handle;
};

#pragma once

#include "platform/utility/Result.h"

#include <memory>

namespace Ado {

/// Owns an ODBC handle. Text passes to and from the drivers as UTF-8.
class OdbcHandle {
public:
    static OdbcHandle environment();
    static OdbcHandle connection(const OdbcHandle& environment);
    static OdbcHandle statement(const OdbcHandle& connection);

    /// Null when it could not be allocated; every call on it then fails.
    void* get() const { return m_handle.get(); }
    /// What the driver has to say about the last call, or else `fallback`.
    Failure
    failure(const QString& fallback = "The ODBC driver reported an error without a description.") const;

private:
    struct Release {
        short type;
        void operator()(void* handle) const;
    };

    OdbcHandle(short type, void* parent);

    std::unique_ptr<void, Release> m_handle;
};

/// Text that a driver gave, exactly as it gave it. A mark of byte order at its start is the value's own
/// character, which Qt's usual reading of UTF-8 would drop.
QString FromDriverText(QByteArrayView bytes);

/// A text argument of an ODBC call, valid to the end of the expression. An empty text is "not given".
class OdbcText {
public:
    explicit OdbcText(const QString& text) : m_bytes(text.toUtf8()) {}
    unsigned char* get() {
        return m_bytes.isEmpty() ? nullptr : reinterpret_cast<unsigned char*>(m_bytes.data());
    }

private:
    QByteArray m_bytes;
};

/// Room for a name or a message that an ODBC call gives back.
struct OdbcBuffer {
    static constexpr short Size = 1024;
    unsigned char bytes[Size + 1] = {};

    QString text() const { return FromDriverText(reinterpret_cast<const char*>(bytes)); }
};

}  // namespace Ado

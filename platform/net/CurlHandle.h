#pragma once

#include "platform/net/CurlLibrary.h"
#include "platform/net/Patience.h"

#include <array>
#include <memory>

/// One libcurl handle, whose connection stays open from one transfer to the next.
class CurlHandle {
public:
    static Result<std::unique_ptr<CurlHandle>> open(Patience patience);
    ~CurlHandle();
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    /// The value must have exactly the type that libcurl documents for the option: a number is a long.
    template <class Value>
    void set(CURLoption option, Value value) {
        m_curl.easySetOption(m_easy, option, value);
    }
    /// Forgets every option that was set, but keeps the connection.
    void reset();

    /// Runs the transfer that the options describe.
    Status perform();
    /// How the last transfer ended: CURLE_ABORTED_BY_CALLBACK when it was told to stop,
    /// CURLE_OPERATION_TIMEDOUT after the server's silence.
    CURLcode outcome() const { return m_outcome; }
    /// The last HTTP status or FTP reply code; 0 when none came.
    long responseCode() const;

private:
    CurlHandle(const CurlLibrary& curl, Patience patience);
    CURLcode drive();
    QString describeOutcome() const;

    const CurlLibrary& m_curl;
    Patience m_patience;
    CURL* m_easy;
    CURLM* m_multi;
    CURLcode m_outcome = CURLE_OK;
    std::array<char, CURL_ERROR_SIZE> m_errorText{};
};

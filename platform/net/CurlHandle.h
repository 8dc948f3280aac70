#pragma once

#include "platform/net/CurlLibrary.h"
#include "platform/net/Patience.h"

#include <array>
#include <memory>
#include <set>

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
        m_fresh = false;
        m_curl.easySetOption(m_easy, option, value);
    }
    /// Forgets every option that was set, but keeps the connection.
    void reset();
    /// Whether no option has been set since the last reset.
    bool isFresh() const { return m_fresh; }

    /// Runs the transfer that the options describe.
    Status perform();
    /// libcurl is about to open a socket. With `holdBack`, what it writes to it waits for `releaseSocket`, or
    /// a fifth of a second.
    void expectSocket(bool holdBack) {
        m_expectsSocket = true;
        m_holdsNextSocket = holdBack;
    }
    void releaseSocket();
    /// To be called over TLS as the last bytes of an FTP upload are handed over. libcurl would close the data
    /// connection with them still on their way; whatever the server then sends, as TLS 1.3 does, resets it,
    /// and the file arrives cut short. So that socket is kept until the server has closed its end.
    void awaitDeliveryOnClose() { m_awaitsDelivery = true; }
    /// How the last transfer ended: CURLE_ABORTED_BY_CALLBACK when it was told to stop,
    /// CURLE_OPERATION_TIMEDOUT after the server's silence.
    CURLcode outcome() const { return m_outcome; }
    /// The last HTTP status or FTP reply code; 0 when none came.
    long responseCode() const;
    /// The last HTTP reply's Content-Type; empty when it had none.
    QByteArray contentType() const;

private:
    using Clock = std::chrono::steady_clock;

    CurlHandle(const CurlLibrary& curl, Patience patience);
    CURLcode drive();
    bool keepGoing() const;
    CURLcode awaitDelivery(curl_socket_t socket);
    /// Ends every wait of libcurl's own at once.
    void stopListening() const;
    QString describeOutcome() const;

    // libcurl's callbacks
    static int askWhetherToStop(void* handle, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    static int noteSocket(void* handle, curl_socket_t socket, curlsocktype);
    static int closeSocket(void* handle, curl_socket_t socket);

    const CurlLibrary& m_curl;
    Patience m_patience;
    CURL* m_easy;
    CURLM* m_multi;
    std::set<curl_socket_t> m_sockets;
    bool m_expectsSocket = false;
    bool m_holdsNextSocket = false;
    curl_socket_t m_heldSocket = CURL_SOCKET_BAD;
    bool m_awaitsDelivery = false;
    Clock::time_point m_stepStart;  // of libcurl's current step
    CURLcode m_givenUp = CURLE_OK;  // why the delivery was not waited for
    CURLcode m_outcome = CURLE_OK;
    bool m_fresh = false;
    std::array<char, CURL_ERROR_SIZE> m_errorText{};
};

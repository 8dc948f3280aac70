/*
 * Runs one libcurl transfer at a time, through a multi handle, so that the waiting happens here
 * and can end on request or after the server's silence. `perform` attaches the easy handle and
 * `drive` alternates between a step of libcurl and a wait for its sockets. Callbacks report each
 * socket's opening and closing back to the object, and this record lets it cut short waits that
 * libcurl does by itself. What expectSocket and awaitDeliveryOnClose announce lasts no longer than
 * the transfer.
 */
#include "platform/net/CurlHandle.h"

#include <algorithm>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// libcurl sometimes has work to do with no socket to announce it, so the first waits are short.
constexpr int ShortestWaitMs = 1;
constexpr int LongestWaitMs = 12;
// A step of libcurl's that takes longer waits for the server by itself.
constexpr auto LongestStep = std::chrono::milliseconds(30);

// While corked, the kernel holds back segments that are not full; uncorking sends what has
// gathered.
void SetCorked(curl_socket_t socket, bool corked) {
    const int value = corked;
    setsockopt(socket, IPPROTO_TCP, TCP_CORK, &value, sizeof value);
}

}  // namespace

Result<std::unique_ptr<CurlHandle>> CurlHandle::open(Patience patience) {
    const Result<CurlLibrary>& curl = LoadCurl();
    if (!curl)
        return curl.failure();
    std::unique_ptr<CurlHandle> handle(new CurlHandle(*curl, std::move(patience)));
    // The constructor cannot report failure, so both handles are checked here, before reset() uses
    // the easy one.
    if (!handle->m_easy || !handle->m_multi)
        return Failure{"libcurl could not be started."};
    handle->reset();
    return handle;
}

CurlHandle::CurlHandle(const CurlLibrary& curl, Patience patience)
    : m_curl(curl), m_patience(std::move(patience)), m_easy(curl.easyInit()), m_multi(curl.multiInit()) {}

CurlHandle::~CurlHandle() {
    stopListening();  // or libcurl would wait for an FTP server's answer to its goodbye
    // Sockets that libcurl closes during the cleanup still come through closeSocket, which needs
    // this object and its set of sockets intact.
    m_curl.easyCleanup(m_easy);
    m_curl.multiCleanup(m_multi);
}

// The callbacks are lost with the caller's options, so they are set again each time. The time
// limits are rounded up to whole seconds: 2.5 becomes 3, and 0.4 becomes 1 and not 0, which
// libcurl would take as its default connect timeout.
void CurlHandle::reset() {
    m_curl.easyReset(m_easy);
    set(CURLOPT_ERRORBUFFER, m_errorText.data());
    set(CURLOPT_QUICK_EXIT, 1L);  // or stopping would wait for a name lookup to end
    set(CURLOPT_SOCKOPTFUNCTION, &noteSocket);
    set(CURLOPT_SOCKOPTDATA, this);
    set(CURLOPT_CLOSESOCKETFUNCTION, &closeSocket);
    set(CURLOPT_CLOSESOCKETDATA, this);

    // For a data connection's handshake libcurl waits by itself; also for the reply that ends an FTP upload,
    // there calling back once a second.
    const long seconds = std::chrono::ceil<std::chrono::seconds>(m_patience.silence).count();
    set(CURLOPT_CONNECTTIMEOUT, seconds);
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    set(CURLOPT_XFERINFOFUNCTION, &askWhetherToStop);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);

    // libcurl copies the string, so the local byte array may go out of scope.
    if (const QByteArray authorities = qgetenv("SSL_CERT_FILE"); !authorities.isEmpty())
        set(CURLOPT_CAINFO, authorities.constData());
    // This comes last, because each `set` above has cleared it.
    m_fresh = true;
}

Status CurlHandle::perform() {
    // libcurl writes this text only on an error, and describeOutcome would take a leftover for the
    // current one.
    m_errorText.front() = '\0';
    // Stands as the outcome if the handle cannot even be added.
    m_outcome = CURLE_FAILED_INIT;
    if (m_curl.multiAddHandle(m_multi, m_easy) == CURLM_OK) {
        m_givenUp = CURLE_OK;
        const CURLcode outcome = drive();
        // libcurl may report success although closeSocket gave up waiting for the delivery, so
        // that reason takes precedence.
        m_outcome = m_givenUp == CURLE_OK ? outcome : m_givenUp;
        // An announcement that no socket took up must not reach the next transfer. It is dropped
        // before the handle is removed, as a socket closed by that step should not start a wait
        // for delivery.
        m_expectsSocket = m_holdsNextSocket = m_awaitsDelivery = false;
        m_curl.multiRemoveHandle(m_multi, m_easy);
    }
    if (m_outcome != CURLE_OK)
        return Failure{describeOutcome()};
    return {};
}

CURLcode CurlHandle::drive() {
    auto lastHeard = Clock::now();
    int waitMs = ShortestWaitMs;
    // Allows one step without a wait in each transfer, so an announced socket that does not come
    // cannot keep the loop spinning.
    bool hurried = false;
    for (;;) {
        int count = 0;
        m_stepStart = Clock::now();
        if (m_curl.multiPerform(m_multi, &count) != CURLM_OK)
            return CURLE_FAILED_INIT;
        // Only one easy handle is attached, so the first message is the end of this transfer.
        if (const CURLMsg* done = m_curl.multiInfoRead(m_multi, &count))
            return done->data.result;

        // About to open the announced socket, libcurl has none to wait on.
        if (m_expectsSocket && !std::exchange(hurried, true))
            continue;
        if (!keepGoing())
            return CURLE_ABORTED_BY_CALLBACK;
        int readySockets = 0;
        if (m_curl.multiPoll(m_multi, nullptr, 0, waitMs, &readySockets) != CURLM_OK)
            return CURLE_FAILED_INIT;
        if (readySockets > 0) {
            // Silence is counted from the last activity on a socket, not from the start, so a long
            // transfer may go on as long as data keeps moving.
            lastHeard = Clock::now();
            waitMs = ShortestWaitMs;
        } else if (Clock::now() - lastHeard > m_patience.silence) {
            return CURLE_OPERATION_TIMEDOUT;
        } else {
            // Waits without activity grow from 1 to 2, 4, 8 and then 12 milliseconds, where they
            // stay until a socket is ready.
            waitMs = std::min(2 * waitMs, LongestWaitMs);
        }
    }
}

// Without a function to ask, the transfer is not stopped from here.
bool CurlHandle::keepGoing() const { return !m_patience.keepGoing || m_patience.keepGoing(); }

// libcurl calls this many times in each step, which `drive` asks about anyway. Only a wait of libcurl's own
// must be asked about from here, and there it calls once a second.
int CurlHandle::askWhetherToStop(void* handle, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const CurlHandle& self = *static_cast<CurlHandle*>(handle);
    if (Clock::now() - self.m_stepStart < LongestStep)
        return 0;
    // Anything but 0 makes libcurl abort the transfer.
    return self.keepGoing() ? 0 : 1;
}

int CurlHandle::noteSocket(void* handle, curl_socket_t socket, curlsocktype) {
    CurlHandle& self = *static_cast<CurlHandle*>(handle);
    self.m_sockets.insert(socket);
    self.m_expectsSocket = false;
    // Taking the flag back at once means that only the first socket after the announcement is
    // held, not a later one.
    if (std::exchange(self.m_holdsNextSocket, false)) {
        self.m_heldSocket = socket;
        SetCorked(socket, true);
    }
    return CURL_SOCKOPT_OK;
}

void CurlHandle::releaseSocket() {
    // The held socket may have been closed since, and its number may belong to something else, so
    // it is uncorked only if it is still on record. With none held, CURL_SOCKET_BAD is not in the
    // set and nothing happens.
    if (const curl_socket_t socket = std::exchange(m_heldSocket, CURL_SOCKET_BAD); m_sockets.contains(socket))
        SetCorked(socket, false);
}

int CurlHandle::closeSocket(void* handle, curl_socket_t socket) {
    CurlHandle& self = *static_cast<CurlHandle*>(handle);
    if (std::exchange(self.m_awaitsDelivery, false)) {
        // This callback has no way to fail the transfer, so the reason is kept for `perform`.
        // Ending all reading then spares the caller a further wait for the server's reply.
        self.m_givenUp = self.awaitDelivery(socket);
        if (self.m_givenUp != CURLE_OK)
            self.stopListening();
    }
    self.m_sockets.erase(socket);
    // With this callback set, libcurl leaves the closing to it, so the descriptor has to be closed
    // here.
    return close(socket);
}

CURLcode CurlHandle::awaitDelivery(curl_socket_t socket) {
    // Tells the server that no more will come, while its side can still be read until it closes.
    shutdown(socket, SHUT_WR);
    auto lastHeard = Clock::now();
    for (int unsentBefore = 0; keepGoing();) {
        pollfd reply{.fd = socket, .events = POLLIN};
        std::array<char, BUFSIZ> ignored;
        // Data that arrives is thrown away and the wait goes on. The server's end, or an error,
        // finishes it.
        if (poll(&reply, 1, LongestWaitMs) > 0 && recv(socket, ignored.data(), ignored.size(), 0) <= 0)
            return CURLE_OK;
        int unsent = 0;
        ioctl(socket, SIOCOUTQ, &unsent);
        // The kernel's count of bytes not yet acknowledged shows whether the upload still moves: a
        // drop from 5000 to 3000 restarts the clock, while a count that stays at 3000 for longer
        // than the allowed silence is a timeout.
        if (std::exchange(unsentBefore, unsent) != unsent)
            lastHeard = Clock::now();
        else if (Clock::now() - lastHeard > m_patience.silence)
            return CURLE_OPERATION_TIMEDOUT;
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

void CurlHandle::stopListening() const {
    // Reads on these sockets now return at once with an end of data. The descriptors stay open for
    // libcurl to close.
    for (const curl_socket_t socket : m_sockets)
        shutdown(socket, SHUT_RD);
}

QString CurlHandle::describeOutcome() const {
    if (m_outcome == CURLE_ABORTED_BY_CALLBACK)
        return "The transfer was cancelled.";
    if (m_outcome == CURLE_OPERATION_TIMEDOUT)
        return "The server did not answer in time.";
    // libcurl's text about this very failure is preferred; the general text for the code serves
    // when it left none.
    return QString::fromUtf8(m_errorText.front() ? m_errorText.data() : m_curl.easyErrorText(m_outcome));
}

QByteArray CurlHandle::contentType() const {
    const char* type = nullptr;
    m_curl.easyGetInfo(m_easy, CURLINFO_CONTENT_TYPE, &type);
    // The string belongs to the easy handle, so a copy is returned.
    return type ? QByteArray(type) : QByteArray();
}

long CurlHandle::responseCode() const {
    long code = 0;
    m_curl.easyGetInfo(m_easy, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

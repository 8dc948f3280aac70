#include "platform/net/CurlHandle.h"

#include <algorithm>

namespace {

// libcurl sometimes has work to do with no socket to announce it, so the first waits are short.
constexpr int ShortestWaitMs = 1;
constexpr int LongestWaitMs = 12;

}  // namespace

Result<std::unique_ptr<CurlHandle>> CurlHandle::open(Patience patience) {
    const Result<CurlLibrary>& curl = LoadCurl();
    if (!curl)
        return curl.failure();
    std::unique_ptr<CurlHandle> handle(new CurlHandle(*curl, std::move(patience)));
    if (!handle->m_easy || !handle->m_multi)
        return Failure{"libcurl could not be started."};
    handle->reset();
    return handle;
}

CurlHandle::CurlHandle(const CurlLibrary& curl, Patience patience)
    : m_curl(curl), m_patience(std::move(patience)), m_easy(curl.easyInit()), m_multi(curl.multiInit()) {}

CurlHandle::~CurlHandle() {
    m_curl.easyCleanup(m_easy);
    m_curl.multiCleanup(m_multi);
}

void CurlHandle::reset() {
    m_curl.easyReset(m_easy);
    set(CURLOPT_ERRORBUFFER, m_errorText.data());
    set(CURLOPT_QUICK_EXIT, 1L);  // or stopping would wait for a name lookup to end
}

Status CurlHandle::perform() {
    m_errorText.front() = '\0';
    m_outcome = CURLE_FAILED_INIT;
    if (m_curl.multiAddHandle(m_multi, m_easy) == CURLM_OK) {
        m_outcome = drive();
        m_curl.multiRemoveHandle(m_multi, m_easy);
    }
    if (m_outcome != CURLE_OK)
        return Failure{describeOutcome()};
    return {};
}

CURLcode CurlHandle::drive() {
    using Clock = std::chrono::steady_clock;
    auto lastHeard = Clock::now();
    int waitMs = ShortestWaitMs;
    while (!m_patience.keepGoing || m_patience.keepGoing()) {
        int count = 0;
        if (m_curl.multiPerform(m_multi, &count) != CURLM_OK)
            return CURLE_FAILED_INIT;
        if (const CURLMsg* done = m_curl.multiInfoRead(m_multi, &count))
            return done->data.result;

        int readySockets = 0;
        if (m_curl.multiPoll(m_multi, nullptr, 0, waitMs, &readySockets) != CURLM_OK)
            return CURLE_FAILED_INIT;
        if (readySockets > 0) {
            lastHeard = Clock::now();
            waitMs = ShortestWaitMs;
        } else if (Clock::now() - lastHeard > m_patience.silence) {
            return CURLE_OPERATION_TIMEDOUT;
        } else {
            waitMs = std::min(2 * waitMs, LongestWaitMs);
        }
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

QString CurlHandle::describeOutcome() const {
    if (m_outcome == CURLE_ABORTED_BY_CALLBACK)
        return "The transfer was cancelled.";
    if (m_outcome == CURLE_OPERATION_TIMEDOUT)
        return "The server did not answer in time.";
    return QString::fromUtf8(m_errorText.front() ? m_errorText.data() : m_curl.easyErrorText(m_outcome));
}

long CurlHandle::responseCode() const {
    long code = 0;
    m_curl.easyGetInfo(m_easy, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

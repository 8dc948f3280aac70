#include "platform/net/NVInternetSession.h"

#include "platform/net/CurlHandle.h"

namespace {

constexpr long MostRedirections = 5;

struct Body {
    qsizetype limit;
    QByteArray bytes;
};

size_t Receive(char* data, size_t, size_t size, void* target) {
    Body& body = *static_cast<Body*>(target);
    if (qsizetype(size) > body.limit - body.bytes.size())
        return CURL_WRITEFUNC_ERROR;
    body.bytes.append(data, qsizetype(size));
    return size;
}

bool IsSuccess(long httpStatus) { return httpStatus >= 200 && httpStatus < 300; }

}  // namespace

Result<CurlHandle*> NVInternetSession::freshHandle() {
    if (!m_handle) {
        auto opened = CurlHandle::open({[this] { return keepGoing(); }, m_patience.silence});
        if (!opened)
            return opened.failure();
        m_handle = std::move(*opened);
        m_overTls = false;
    }
    m_servesLogin = false;
    if (!m_handle->isFresh())
        m_handle->reset();
    return m_handle.get();
}

Result<QByteArray> NVInternetSession::ReadUrl(const QString& url, qsizetype sizeLimit) {
    auto reply = ReadReply(url, sizeLimit);
    if (!reply)
        return reply.failure();
    return std::move(reply->body);
}

Result<WebReply> NVInternetSession::ReadReply(const QString& url, qsizetype sizeLimit) {
    if (Status free = refuseWhileSending(); !free)
        return free.failure();
    const auto handle = freshHandle();
    if (!handle)
        return handle.failure();

    CurlHandle& curl = **handle;
    Body body{sizeLimit};
    curl.set(CURLOPT_URL, url.toUtf8().constData());
    curl.set(CURLOPT_PROTOCOLS_STR, "http,https");
    curl.set(CURLOPT_FOLLOWLOCATION, 1L);
    curl.set(CURLOPT_MAXREDIRS, MostRedirections);
    curl.set(CURLOPT_WRITEFUNCTION, &Receive);
    curl.set(CURLOPT_WRITEDATA, &body);

    const Status done = curl.perform();
    if (curl.outcome() == CURLE_WRITE_ERROR)
        return Failure{"The server's reply is too large."};
    if (!done)
        return done.failure();
    if (!IsSuccess(curl.responseCode()))
        return Failure{QString("The server answered with the status %1.").arg(curl.responseCode())};
    return WebReply{std::move(body.bytes), curl.contentType()};
}

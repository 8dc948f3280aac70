/*
 * Reads pages from a small HTTP server of the test and checks the bodies, the reasons for failure
 * and the ways to end a wait. The fixture maps each request target to a canned reply and counts
 * the requests. Sessions get a keepGoing callback that handles Qt events while a read is waiting,
 * and whose result decides whether the read goes on.
 */
#include "platform/net/NVInternetSession.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Printers.h"

#include <QCoreApplication>

using namespace std::chrono_literals;

namespace {

constexpr qsizetype SizeLimit = 100'000;

class Http : public testing::Test {
protected:
    // A target that is not listed makes at() throw, so each path that a test asks for needs an
    // entry. The two pages of SizeLimit and SizeLimit + 1 bytes mark both sides of the limit.
    const std::map<QByteArray, HttpReply> pages = {
        {"/page?a=b", {.body = QByteArray("one\0two", 7)}},
        {"/moved", {.status = 302, .headers = "Location: /page?a=b\r\n"}},
        {"/full", {.body = QByteArray(SizeLimit, 'x')}},
        {"/too-large", {.body = QByteArray(SizeLimit + 1, 'x')}},
        {"/missing", {.status = 404, .body = "Not here"}},
        {"/to-a-file", {.status = 302, .headers = "Location: file:///etc/passwd\r\n"}},
        {"/silent", {.status = HttpReply::Silence}},
    };
    // Declared before the server, as is pages, because the server's handler uses both: they are
    // built before it and destroyed after it.
    int requests = 0;
    HttpServer server{[this](const QByteArray& target) {
        ++requests;
        return pages.at(target);
    }};

    static bool RunEvents() {
        QCoreApplication::processEvents();
        return true;
    }
};

TEST_F(Http, ReadsRepliesOverOneConnection) {
    NVInternetSession session({.keepGoing = RunEvents});
    EXPECT_EQ(session.ReadUrl(server.url("/page?a=b"), SizeLimit).valueOr({}), QByteArray("one\0two", 7));
    // The redirect is followed, so this read makes two requests.
    EXPECT_EQ(session.ReadUrl(server.url("/moved"), SizeLimit).valueOr({}), QByteArray("one\0two", 7));
    EXPECT_EQ(session.ReadUrl(server.url("/full"), SizeLimit).valueOr({}).size(), SizeLimit);
    // Three reads with four requests in all, the redirect included, have shared one connection.
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(Http, SaysWhyAReadFailed) {
    const std::pair<QString, const char*> cases[] = {
        {server.url("/missing"), "404"},
        {server.url("/too-large"), "too large"},
        {server.url("/to-a-file"), "not supported"},
        {"file:///etc/passwd", "not supported"},
    };
    NVInternetSession session({.keepGoing = RunEvents});
    for (const auto& [url, reason] : cases)
        EXPECT_THAT(session.ReadUrl(url, SizeLimit).reason(), Has(reason)) << url;

    server.stopListening();
    // Nothing listens any more, so this session needs no callback to keep a server running.
    EXPECT_THAT(NVInternetSession().ReadUrl(server.url("/full"), SizeLimit).reason(), Has("connect"));
}

TEST_F(Http, LeavesASilentServer) {
    NVInternetSession impatient({.keepGoing = RunEvents, .silence = 50ms});
    EXPECT_EQ(impatient.ReadUrl(server.url("/silent"), SizeLimit).reason(),
              "The server did not answer in time.");

    // The read before has already counted a request. From zero, the callback returns true until
    // the server has received the new one, so the cancelling falls into the wait for the reply.
    requests = 0;
    NVInternetSession cancelled({.keepGoing = [this] { return RunEvents() && requests == 0; }});
    EXPECT_EQ(cancelled.ReadUrl(server.url("/silent"), SizeLimit).reason(), "The transfer was cancelled.");
}

}  // namespace

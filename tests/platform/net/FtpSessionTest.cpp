/*
 * Starts an upload on an FTP session and checks that the session turns down other requests until
 * the file is either finished or withdrawn. SendFile leaves the transfer pending, and FinishFile
 * or WithdrawFile ends that state, after which the session can be used again.
 */
#include "platform/net/NVInternetSession.h"
#include "platform/utility/Files.h"
#include "tests/support/FtpServer.h"
#include "tests/support/Printers.h"

namespace {

constexpr qsizetype SizeLimit = 1000;
constexpr char StillSending[] = "Files are still on their way to the server.";

TEST(FtpSession, RefusesOtherRequestsWhileAFileIsOnItsWay) {
    const FtpServer server;
    const FtpLogin login{"127.0.0.1", server.port(), FtpServer::User, FtpServer::Password};
    NVInternetSession session;
    ASSERT_TRUE(session.Connect(login));
    const struct {
        const char* request;
        std::function<Status()> ask;
    } requests[] = {
        {"Connect", [&] { return session.Connect(login); }},
        {"ChangeDir", [&] { return session.ChangeDir("/elsewhere"); }},
        {"ReadUrl", [&] { return Status(session.ReadUrl("http://127.0.0.1:1/", SizeLimit).failure()); }},
    };

    // Has to live until the file is finished or withdrawn, since the session is given its address.
    const int tag = 0;
    session.SendFile("/", {}, "page.html", QByteArray("<P>"), &tag);
    for (const auto& request : requests)
        EXPECT_EQ(request.ask().reason(), QString(StillSending)) << request.request;
    // Neither the file nor the session was disturbed.
    EXPECT_TRUE(session.FinishFile([](int) {}).outcome);
    // Read only after FinishFile, before which the file may not have arrived.
    EXPECT_EQ(ReadFile(server.root() + "page.html").valueOr({}), "<P>");
    EXPECT_TRUE(session.ChangeDir("/elsewhere"));

    session.SendFile("/", {}, "withdrawn.html", QByteArray("<P>"), &tag);
    // Withdrawing frees the session just as finishing does, without a call of FinishFile.
    ASSERT_TRUE(session.WithdrawFile());
    EXPECT_TRUE(session.ChangeDir("/"));
    EXPECT_TRUE(session.Connect(login));
}

}  // namespace

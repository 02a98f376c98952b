/*
 * Sends requests to a local TLS server whose answers are scripted to be cut, stalled or silent,
 * and checks the response and the downloaded file. Fetch runs one request to its end, while tests
 * that interrupt a request keep it in a variable. In these scripts a status of 203 stands for a
 * server that ignores ranges and sends the whole body.
 */
#include "platform/net/WebRequest.h"

#include "support/Headless.h"
#include "support/TlsServer.h"

namespace pemby {
namespace {

using namespace std::chrono_literals;
using Manner = ScriptedAnswer::Manner;

class WebRequestTest : public testing::Test {
protected:
    static WebResponse Fetch(WebRequestDef def) { return WebRequest(std::move(def)).Response(); }

    // Running numbers, 288,890 bytes in all, so that a part joined at the wrong offset does not
    // match.
    static std::string Numbers() {
        std::string text;
        for (int i = 0; i < 50'000; ++i) text += std::to_string(i) + ",";
        return text;
    }

    // The server comes first and so outlives the app and its transfers. The file's path comes
    // after the app, which sets the persistent folder.
    TlsServer server;
    Headless app{{.web = {.caFile = TestCertificates::Get().caFile}}};
    const Path file = Folders::Persistent() / "download";
    const std::string content = Numbers();
};

TEST_F(WebRequestTest, ARangeGivesItsBytesAndTheSizeOfTheWhole) {
    server.On("/movie", {.body = content});
    const WebResponse part = Fetch({.url = server.Url("/movie"), .range = ByteRange{1000, 64}});
    EXPECT_EQ(part.body, content.substr(1000, 64));
    EXPECT_EQ(part.totalSize, content.size());

    server.On("/movie", {.body = content, .status = 203});
    // A successful status is not enough: the bytes are not the ones asked for, and taking them
    // would put them at the wrong offset.
    EXPECT_FALSE(Fetch({.url = server.Url("/movie"), .range = ByteRange{1000, 64}}).Ok()) << "the range was ignored";
}

TEST_F(WebRequestTest, ACutDownloadGoesOnWhereItStoppedOrStartsOverWhenTheServerCannot) {
    for (const int secondStatus : {200, 203}) {
        server.Handle("/pack", [this, secondStatus](const ReceivedRequest& request) {
            // The first request has no range and gets half of the body. The retry asks for the
            // rest, and with 203 it gets everything again and must not append it.
            return request.headers.contains("range") ? ScriptedAnswer{.body = content, .status = secondStatus}
                                                     : ScriptedAnswer{.body = content, .manner = Manner::Cut};
        });
        // The old content must not end up in front of the new.
        Files::Replace(file, "left by an earlier run");
        EXPECT_EQ(Fetch({.url = server.Url("/pack"), .method = WebMethod::Post, .downloadTo = file}).error, "");
        // Compared inside EXPECT_TRUE, so that a failure does not print both long texts.
        EXPECT_TRUE(Files::Read(file) == content) << secondStatus;
        EXPECT_EQ(server.Requests().back().headers["range"], fmt::format("bytes={}-", content.size() / 2));
    }
}

TEST_F(WebRequestTest, AFailedOrAbortedDownloadLeavesNoFile) {
    // Each retry starts over and is cut again, so the download can never be completed.
    server.On("/cut", {.body = content, .status = 203, .manner = Manner::Cut});
    for (const char* path : {"/cut", "/missing"}) {
        EXPECT_FALSE(Fetch({.url = server.Url(path), .downloadTo = file}).Ok()) << path;
        EXPECT_FALSE(Files::Exists(file)) << path;
    }

    server.On("/slow", {.body = content, .manner = Manner::Stall});
    std::optional<WebRequest> request(WebRequestDef{.url = server.Url("/slow"), .downloadTo = file});
    // The answer stalls half-way, so past 0.49 part of the file is on disk and the request is
    // still open.
    ASSERT_TRUE(app.WaitForThreads([&] { return request->Progress() > 0.49f; }));
    EXPECT_TRUE(Files::Exists(file));
    // Destroying the request aborts it and removes the partial file.
    request.reset();
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyToHttps) {
    server.On("/there", {.body = "found"});
    server.On("/moved", {.status = 302, .headers = {{"Location", server.Url("/there")}}});
    EXPECT_EQ(Fetch({.url = server.Url("/moved")}).body, "found");

    // The file exists, so a file address that was followed would succeed and show up in the
    // result.
    Files::Replace(file, "private");
    for (const std::string& url : {"file://" + file.string(), "http" + server.Url("/there").substr(5)}) {
        server.On("/moved", {.status = 302, .headers = {{"Location", url}}});
        EXPECT_EQ(Fetch({.url = url}).error, "Unsupported protocol");
        // The same address is refused as the target of a redirect, not just when it is asked for
        // directly.
        EXPECT_EQ(Fetch({.url = server.Url("/moved")}).error, "Unsupported protocol");
    }
}

TEST_F(WebRequestTest, AnEndlessAnswerIsGivenUp) {
    // 33 MiB, kept in memory because no file is named, is more than a response may hold.
    server.On("/", {.body = std::string(33 << 20, 'x')});
    EXPECT_EQ(Fetch({.url = server.Url("/")}).error, "the answer is too long");
}

TEST(WebClient, EndingTheAppAbortsWhatIsUnderWay) {
    TlsServer server;
    server.On("/", {.manner = Manner::Silent});
    // With an hour of patience, a timeout cannot be what ends the request.
    std::optional<Headless> app(HeadlessDef{.web = {.caFile = TestCertificates::Get().caFile, .patience = 1h}});
    const WebRequest request({.url = server.Url("/")});
    // Makes sure that the request has reached the server, so that ending the app interrupts a
    // transfer and not one still waiting to start.
    ASSERT_TRUE(app->WaitForThreads([&] { return !server.Requests().empty(); }));
    app.reset();
    // The request outlives its app: it must count as done and hold a failed response, or a caller
    // would wait forever.
    ASSERT_TRUE(request.IsDone());
    EXPECT_FALSE(request.Response().Ok());
}

}  // namespace
}  // namespace pemby

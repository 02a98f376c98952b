/*
 * Plays generated movies from files and from a local TLS server, and checks the events, the
 * picture and the time that the player reports. Cinema joins a headless app to one player and
 * records its events in order. With OnRequest decoding, tests count exact game steps; with
 * Continuous, they wait for threads, and the game clock then outruns real time. The test movies
 * run at 10 frames a second, and the frame number can be read back from the picture.
 */
#include "platform/media/movie/VideoPlayer.h"

#include <gmock/gmock.h>

#include <cstring>

#include <atomic>
#include <chrono>

#include "platform/draw/Image.h"
#include "platform/media/Speaker.h"
#include "platform/ui/Canvas.h"
#include "support/Headless.h"
#include "support/Movies.h"
#include "support/TlsServer.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;
using enum VideoEvent;

/// A player on an empty stage, and all that it has reported.
struct Cinema : Headless {
    explicit Cinema(MovieDecoding decoding = MovieDecoding::Continuous)
        : Headless({.movies = decoding, .web = {.caFile = TestCertificates::Get().caFile}}) {
        player = Show([](Scene&) {}).Add("Player").Add<VideoPlayer>();
        player->events += Unowned([this](VideoPlayer&, VideoEvent event, VideoError code) {
            events.push_back(event);
            error = code;
        });
    }

    void OpenFile(std::string_view bytes, bool autoPlay) {
        Files::Replace(folder / "movie.mp4", bytes);
        player->Open(folder / "movie.mp4", autoPlay);
    }

    // Forgets earlier events first, so call it right after the action whose event is awaited. What
    // `events` holds afterwards is what has come since this call, which tests rely on to show that
    // nothing else was reported.
    bool Await(VideoEvent event) {
        events.clear();
        return WaitForThreads([&] { return std::ranges::count(events, event) > 0; });
    }

    int Frame() const { return FrameNumberOf(*player->Picture()); }

    TempFolder folder;
    Ref<VideoPlayer> player;
    std::vector<VideoEvent> events;
    VideoError error = VideoError::None;
};

TEST(VideoPlayer, AnUnwatchedMovieKeepsTheGameClockAndStillShowsInAScreenshot) {
    Cinema app(MovieDecoding::OnRequest);
    app.OpenFile(TestMovie({.sound = false}), true);
    app.Step();
    ASSERT_THAT(app.events, ElementsAre(FirstFrameReady));
    EXPECT_EQ(app.player->FrameCount(), 30);
    EXPECT_DOUBLE_EQ(app.player->DurationMs(), 3000);

    AddImage(AddCanvas(Scenes::Active()->Root()).Object(), "", {.frame = Frame::Stretched()}).sprite =
        app.player->Picture();
    app.Wait(2.55f);
    // 2.55 seconds at 10 frames a second is frame 25, whose green value works out at about 87.
    EXPECT_NEAR(app.Capture().At(640, 360)[1], 25 * 3 * 255 / 219, 2);

    // Counted from the first frame, 153 steps have passed. These 26 make 179, one short of the
    // movie's 3 seconds.
    app.Step(26);
    EXPECT_TRUE(app.player->IsPlaying());
    app.Step();
    EXPECT_THAT(app.events, ElementsAre(FirstFrameReady, FinishedPlaying));

    app.events.clear();
    app.player->loop = true;
    app.player->Play();
    app.Wait(6.5f);
    // Playing again after the end first seeks back to the start. Then 6.5 seconds of a 3 second
    // movie pass the loop point twice.
    EXPECT_THAT(app.events, ElementsAre(SeekCompleted, LoopPointReached, LoopPointReached));
}

TEST(VideoPlayer, SeeksToTheVeryFrameWhilePausedAndWhilePlaying) {
    Cinema app;
    app.OpenFile(TestMovie({.seconds = 6}), false);
    ASSERT_TRUE(app.Await(FirstFrameReady));
    // A time falls in the frame that is showing then, so 1999 gives 19 and not 20. Times outside
    // the movie go to its last or first frame.
    for (const auto& [ms, frame] : {std::pair{3750, 37}, {1999, 19}, {2000, 20}, {99'000, 59}, {-5, 0}}) {
        app.player->Seek(ms);
        ASSERT_TRUE(app.Await(SeekCompleted));
        app.Wait(0.5f);
        EXPECT_EQ(app.Frame(), frame) << ms;
    }

    app.player->Play();
    app.player->Seek(1000);
    app.Step();
    // Overtakes the seek to 1000 that may still be under way; the picture awaited is that of the
    // later one.
    app.player->SeekToFrame(43);
    ASSERT_TRUE(app.Await(SeekCompleted));
    EXPECT_EQ(app.Frame(), 43);
    ASSERT_TRUE(app.Await(FinishedPlaying));
    EXPECT_THAT(app.events, ElementsAre(FinishedPlaying));
    // A few of the last frames may be skipped when the clock runs ahead of the decoder.
    EXPECT_GE(app.Frame(), 57);
}

TEST(VideoPlayer, WithASoundCardTheSoundKeepsTheTime) {
    // Declared before the app, so that the sound output outlives the player using it.
    const Speaker speaker(Speaker::Kind::Silent);
    Cinema app;
    app.OpenFile(TestMovie(), true);
    ASSERT_TRUE(app.Await(FirstFrameReady));
    app.player->Seek(2400);
    ASSERT_TRUE(app.Await(SeekCompleted));

    // The game clock runs some ten times too fast here.
    const auto start = Clock::now();
    ASSERT_TRUE(app.Await(FinishedPlaying));
    // From 2400 the movie has 600 ms left. Following the game clock, it would be over in a
    // fraction of that.
    EXPECT_GT(Clock::now() - start, std::chrono::milliseconds(450));
}

TEST(VideoPlayer, ReportsWhatIsNoMovieOnce) {
    const std::string good = TestMovie({.bulky = true});
    // The first byte after the box's name, so that wiping from here keeps the name and all before
    // it intact.
    const size_t samples = good.find("mdat") + 4;
    // The play list is well formed but names another local file, which must not be opened in the
    // movie's place.
    const std::map<std::string, std::string> cases = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"wiped", good.substr(0, samples) + std::string(good.size() - samples, '\x7f')},
        {"a play list", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile:///etc/passwd\n#EXT-X-ENDLIST\n"},
        {"sound only", EncodeMovie("-f lavfi -i sine -t 1")},
    };
    Cinema app;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        app.OpenFile(bytes, true);
        ASSERT_TRUE(app.Await(Error));
        // Playing after the failure must neither report it again nor start anything. The same
        // player then opens the next case.
        app.player->Play();
        app.Wait(1);
        EXPECT_THAT(app.events, ElementsAre(Error));
        EXPECT_EQ(app.error, VideoError::DecodeFailed);
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("movie.mp4")));
    }
    app.player->Open(app.folder / "missing.mp4");
    ASSERT_TRUE(app.Await(Error));
    EXPECT_EQ(app.error, VideoError::LoadFailed);
}

TEST(VideoPlayer, SetsNoMemoryAsideForATableThatClaimsGigabytes) {
    // The peak of the address space also counts memory that was reserved but never touched, and it
    // never falls. So it is read just before the movie is opened.
    const auto peakKilobytes = [] {
        const std::string status = Files::Read("/proc/self/status");
        return std::stoll(status.substr(status.find("VmPeak:") + std::strlen("VmPeak:")));
    };
    constexpr size_t kEntryCountField = 8;
    std::string movie = TestMovie();
    // The count is stored with its highest byte first, so this claims at least 0x0a000000 entries,
    // about 168 million. At 12 bytes each, that is some 2 GB, twice what the check below allows.
    movie[movie.find("stsc") + kEntryCountField] = '\x0a';
    Cinema app;
    const auto before = peakKilobytes();
    app.OpenFile(movie, true);
    ASSERT_TRUE(app.Await(Error));
    EXPECT_LT(peakKilobytes() - before, 1'000'000);
}

TEST(VideoPlayer, StreamsInRangesAndPlaysOnFromItsBuffer) {
    TlsServer server;
    server.On("/a.mp4", {.body = TestMovie({.bulky = true})});
    Cinema app;
    app.player->Open(server.Url("/a.mp4"));
    ASSERT_TRUE(app.WaitForThreads([&] { return app.player->IsPrepared() && !app.player->IsBuffering(); }));
    EXPECT_EQ(app.player->BufferingProgress(), 1);
    // More than two requests show that the movie came in parts and not in one answer.
    EXPECT_GT(server.Requests().size(), 2u);

    server.Stop();
    app.player->Play();
    EXPECT_TRUE(app.Await(FinishedPlaying));
}

TEST(VideoPlayer, RefusesAnUntrustedServerAndPlainHttp) {
    TlsServer server(TestCertificates::Get().untrusted);
    server.On("/a.mp4", {.body = TestMovie()});
    Cinema app;
    // Dropping the five letters of "https" and putting "http" in front gives the same address
    // without encryption.
    for (const std::string& url : {server.Url("/a.mp4"), "http" + server.Url("/a.mp4").substr(5)}) {
        app.player->Open(url, true);
        ASSERT_TRUE(app.Await(Error));
        EXPECT_EQ(app.error, VideoError::LoadFailed);
    }
    // The certificate is refused during the handshake, before the request and its headers are
    // sent.
    EXPECT_FALSE(server.AnyRequestByteArrived());
}

/// Sends the first part of a movie whole, and the later ones in the manner that `rest` holds at the time.
void Serve(TlsServer& server, const std::atomic<ScriptedAnswer::Manner>& rest) {
    // `rest` is captured by reference and read for each request, so it must be declared before the
    // server and can be changed while the server runs.
    server.Handle("/a.mp4", [&rest, movie = TestMovie({.bulky = true})](const ReceivedRequest& request) {
        const bool first = request.headers.at("range").starts_with("bytes=0-");
        return ScriptedAnswer{.body = movie, .manner = first ? ScriptedAnswer::Manner::Whole : rest.load()};
    });
}

TEST(VideoPlayer, RidesOutAHiccupButReportsAServerThatDies) {
    std::atomic rest = ScriptedAnswer::Manner::Cut;
    const Speaker speaker(Speaker::Kind::Silent);
    TlsServer server;
    Serve(server, rest);
    Cinema app;
    app.player->Open(server.Url("/a.mp4"), true);
    // The second request is the first one to be cut, so waiting for it makes sure that the hiccup
    // has happened.
    ASSERT_TRUE(app.WaitForThreads([&] { return app.player->IsPrepared() && server.Requests().size() >= 2; }));
    rest = ScriptedAnswer::Manner::Whole;
    app.player->Seek(2800);
    ASSERT_TRUE(app.Await(FinishedPlaying));

    rest = ScriptedAnswer::Manner::Cut;
    app.player->Open(server.Url("/a.mp4"), true);
    ASSERT_TRUE(app.Await(FirstFrameReady));
    server.Stop();
    ASSERT_TRUE(app.Await(Error));
    EXPECT_THAT(app.events, ElementsAre(Error));
    // The movie plays what had arrived and stops there; its time does not run on towards 3000.
    EXPECT_LT(app.player->CurrentTimeMs(), 2000);
    EXPECT_GT(app.Frame(), 0);
}

TEST(VideoPlayer, WaitsForAStalledServerButClosesWithoutIt) {
    const std::atomic rest = ScriptedAnswer::Manner::Stall;
    TlsServer server;
    Serve(server, rest);
    Cinema app;
    app.player->Open(server.Url("/a.mp4"), true);
    ASSERT_TRUE(app.Await(FirstFrameReady));
    // The condition is never met, so this just gives the threads 0.3 seconds of real time to reach
    // the stall.
    app.WaitForThreads([] { return false; }, 0.3f);
    // Longer than the whole movie, so a player that did not wait for data would have finished or
    // failed by now.
    app.Wait(5);
    EXPECT_TRUE(app.player->IsWaiting());
    EXPECT_LT(app.player->BufferingProgress(), 0.6f);

    const auto start = Clock::now();
    app.player->Close();
    // Closing has to abort the stalled transfer; waiting for it to time out would take the full
    // patience.
    EXPECT_LT(Clock::now() - start, WebSettings().patience / 4);
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace pemby

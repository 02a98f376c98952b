/*
 * Checks how sounds are timed, decoded, refused, converted, streamed and sent to the speaker.
 * AudioTest plays through one source in a headless app and asks the app which sounds were heard.
 * SpeakerTest adds a speaker whose feed measures the output, and waits for that measurement rather
 * than counting steps. Mp3 builds a silent file of known length in memory, and BuiltInBytes reads
 * installed sounds to compare or to damage.
 */
#include "platform/media/Audio.h"

#include <gmock/gmock.h>

#include <atomic>

#include "platform/media/AudioData.h"
#include "platform/media/AudioStream.h"
#include "platform/media/Speaker.h"
#include "support/Headless.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// A tag and 40 silent frames of 1152 samples, at 32 kHz and 32 kbit/s.
std::string Mp3() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes. The tag's size counts seven bits a byte, so the 1 before
    // the last byte means the 128 zeros that follow.
    std::string bytes = "ID3\3\0\0\0\0\1\0"s + std::string(128, '\0');
    // At this rate a frame is 144 bytes: 4 of header and 140 of zeros. Each lasts 1152 / 32000 =
    // 0.036 seconds, and 40 make 1.44.
    for (int frame = 0; frame < 40; ++frame) bytes += "\xFF\xFB\x18\xC0" + std::string(140, '\0');
    return bytes;
}
constexpr float kMp3Length = 1.44f;

std::string BuiltInBytes(const Path& name) {
    return Files::Read(Folders::Installation() / "sounds" / name);
}

class AudioTest : public testing::Test {
protected:
    Headless app;
    TempFolder folder;
    AudioSource& source = app.Show([](Scene&) {}).Add("Source").Add<AudioSource>();
};

TEST_F(AudioTest, ASoundEndsByItsLengthEvenDuringAPause) {
    Time::SetScale(0);
    source.clip = Clips::Decode(Mp3(), "word");
    source.Play(1);
    app.Wait(0.9f);
    EXPECT_THAT(app.Sounds(), IsEmpty());
    // The delay of 1 second and the sound both run on while time is scaled to 0, so the end is at
    // 2.44. This wait stops at 2.39 and the last one at 2.49.
    app.Wait(kMp3Length + 0.05f);
    EXPECT_THAT(app.Sounds(), ElementsAre(Field(&Heard::name, "word")));
    EXPECT_TRUE(source.IsPlaying());
    app.Wait(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopGoesOnUntilItsObjectIsSwitchedOff) {
    source.clip = Clips::Get("effects/pop");
    source.loop = true;
    source.Play();
    app.Wait(5);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADelayedSoundIsNeverHeardOnceItsSourceIsGone) {
    source.clip = Clips::Get("effects/pop");
    source.Play(0.5f);
    source.Object().DestroyNow();
    app.Wait(1);
    EXPECT_THAT(app.Sounds(), IsEmpty());
}

TEST_F(AudioTest, HeadersGiveTheLengthThatDecodingDoes) {
    for (const std::string& bytes : {BuiltInBytes("effects/fanfare.wav"), BuiltInBytes("music/shop.ogg"), Mp3()}) {
        AudioData data(bytes, "sound", SoundSource::BuiltIn);
        // Samples are interleaved, so the count is divided by the channels as well as the rate.
        // The tolerance leaves room for one MP3 frame of 0.036 seconds.
        EXPECT_NEAR(double(data.Samples().size()) / kAudioChannels / kSampleRate, data.length(), 0.04);
    }
}

TEST_F(AudioTest, AWavThatClaimsGigabytesIsAsLongAsWhatItHolds) {
    const std::string honest = BuiltInBytes("effects/pop.wav");
    std::string boasting = honest;
    // The four bytes after "data" give the chunk's size. They now claim 4 GB, and the bytes kept
    // must show the real size again.
    boasting.replace(honest.find("data") + 4, 4, "\xff\xff\xff\xff");
    EXPECT_EQ(AudioData(boasting, "sound").bytes(), honest) << "the decoder must not see the claim";
}

TEST_F(AudioTest, ADamagedOrUnsafeFileIsNamed) {
    const Path file = folder / "apple.wav";
    const auto wavWithOneAt = [](size_t field) {
        // The count of 4 is needed because the text holds zero bytes, at the first of which it
        // would otherwise end.
        return BuiltInBytes("effects/pop.wav").replace(field, 4, "\1\0\0\0", 4);
    };
    constexpr size_t kFramesASecond = 24;
    constexpr size_t kBytesASecond = 28;
    // The whole OGG file is refused here too, though the test of the headers reads it as a
    // built-in sound.
    for (const std::string& bytes :
         {wavWithOneAt(kFramesASecond), wavWithOneAt(kBytesASecond), BuiltInBytes("music/shop.ogg"), std::string(),
          std::string("<html>Not found</html>"), std::string(4000, '\xFF'),
          BuiltInBytes("effects/pop.wav").substr(0, 30), BuiltInBytes("music/shop.ogg").substr(0, 9000),
          Mp3().substr(0, 150)}) {
        Files::Replace(file, bytes);
        EXPECT_THAT([&] { Clips::Load(file, "apple"); }, ThrowsMessage<std::exception>(HasSubstr(file.string())));
    }
}

TEST_F(AudioTest, AMissingBuiltInSoundIsAnErrorButStillEnds) {
    source.clip = Clips::Get("effects/nothing");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("effects/nothing")));
    source.Play();
    EXPECT_TRUE(app.WaitUntil([&] { return !source.IsPlaying(); }, 1));
}

TEST_F(AudioTest, AnMp3BecomesAWavWholeOrNotAtAll) {
    Files::Replace(folder / "good.mp3", Mp3());
    Clips::ConvertToWav(folder / "good.mp3", folder / "out.wav");
    const std::string converted = Files::Read(folder / "out.wav");
    AudioData wav(converted, "out");
    EXPECT_EQ(wav.format(), AudioFormat::Wav);
    EXPECT_NEAR(wav.length(), kMp3Length, 0.04);
    EXPECT_FALSE(wav.Samples().empty());

    Files::Replace(folder / "bad.mp3", "no sound");
    EXPECT_ANY_THROW(Clips::ConvertToWav(folder / "bad.mp3", folder / "out.wav"));
    EXPECT_EQ(Files::Read(folder / "out.wav"), converted);
}

TEST_F(AudioTest, AStreamsClockStandsWhilePausedOrStarved) {
    AudioStream stream;
    const auto positionAfter = [&](int steps) {
        while (steps-- > 0) stream.Step();
        return stream.Position();
    };
    stream.Restart(10);
    // One second of sound. 30 steps play half of it, and the next 90 find only the other half, so
    // the clock stops at 11.
    stream.Push(std::vector<std::int16_t>(size_t(kSampleRate) * kAudioChannels));
    EXPECT_EQ(positionAfter(30), 10);
    stream.SetPlaying(true);
    EXPECT_NEAR(positionAfter(30), 10.5, 1e-6);
    EXPECT_NEAR(positionAfter(90), 11, 1e-6);
}

/// Listens to what the sound card is given.
class SpeakerTest : public AudioTest {
protected:
    SpeakerTest() {
        speaker.SetFeed([this](std::span<std::int16_t> output, float) {
            // Swing is the distance between the highest and the lowest sample, so a constant level
            // counts as silence.
            const auto [least, most] = std::ranges::minmax(output);
            swing = most - least;
        });
    }

    bool BecomesAudible() {
        return app.WaitForThreads([&] { return swing > 0; });
    }
    bool FallsSilent() {
        return app.WaitForThreads([&] { return swing == 0; });
    }

    // Atomic, as the feed may write it while the test reads it. It stands before the speaker so
    // that it is destroyed after it.
    std::atomic<int> swing = 0;
    Speaker speaker{Speaker::Kind::Silent};
};

TEST_F(SpeakerTest, FollowsTheSourceAndTheDevicesVolume) {
    source.loop = true;
    for (const char* name : {"music/shop", "effects/engine"}) {
        SCOPED_TRACE(name);
        source.clip = Clips::Get(name);
        source.Play();
        ASSERT_TRUE(BecomesAudible());
        source.mute = true;
        ASSERT_TRUE(FallsSilent());
        source.mute = false;
        ASSERT_TRUE(BecomesAudible());
        app.device.volume = 0;
        ASSERT_TRUE(FallsSilent());
        app.device.volume = 5;
        ASSERT_TRUE(BecomesAudible());
        source.Stop();
        ASSERT_TRUE(FallsSilent());
    }
}

}  // namespace
}  // namespace pemby

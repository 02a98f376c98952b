/*
 * Plays voices through SDL_mixer: a looping Ogg clip as its one music stream, the rest as decoded
 * chunks on channels. Start only queues a voice; Update first follows stops and volumes, which
 * frees channels and the stream, and then starts what is queued. Voices are held while SDL may
 * read their samples or bytes. The sound card's thread uses the master volume, which is atomic,
 * and the feed, which is swapped only while it is unhooked.
 */
#include "platform/media/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "platform/core/Log.h"
#include "platform/media/AudioData.h"
#include "platform/media/Mixer.h"

namespace pemby {
namespace {

/// 23 ms: a tap still feels answered at once, and a busy machine does not crackle.
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
constexpr int kForever = -1;

bool OpenOutput(Speaker::Kind kind) {
    // This outranks an environment variable that names a driver. It is reset once audio has
    // started, so that a later real output is not silent too.
    if (kind == Speaker::Kind::Silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (kind == Speaker::Kind::Silent) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    // The last 0 allows no other format, so SDL converts where the card differs and the app's
    // samples can be passed on as they are.
    if (started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kAudioChannels, kBufferFrames, nullptr, 0) == 0) {
        return true;
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

struct Speaker::Output {
    using Playing = std::shared_ptr<const Voice>;

    struct Channel {
        Playing voice;  ///< Keeps the samples that `chunk` points into.
        Mix_Chunk chunk{};
    };

    int Level(const Voice& voice) const {
        // A voice at 0.5 under a master of 0.5 gets 32 of 128.
        return int(std::lround(std::clamp(voice.volume, 0.0f, 1.0f) * master * MIX_MAX_VOLUME));
    }

    void FollowChannels() {
        for (int index = 0; Channel & channel : channels) {
            // Halted first, so that the next line finds the channel idle and lets go of the voice.
            // Dropping it while the channel plays could free samples that are still being read.
            if (channel.voice && channel.voice->stopped) Mix_HaltChannel(index);
            if (channel.voice && !Mix_Playing(index)) channel.voice = nullptr;
            if (channel.voice) Mix_Volume(index, Level(*channel.voice));
            ++index;
        }
    }

    void FollowMusic() {
        if (!musicVoice) return;
        Mix_VolumeMusic(Level(*musicVoice));
        if (!musicVoice->stopped) return;
        // Freed before the voice, since the music reads the clip's bytes in place.
        music.reset();
        musicVoice = nullptr;
    }

    /// Music is decoded as it plays, since decoding half a minute at once would hold up a frame. There is one such
    /// stream; false when it is taken or `voice` is no music.
    bool StartMusic(const Playing& voice) {
        const AudioData& data = *voice->clip->data;
        if (musicVoice || !voice->loop || data.format() != AudioFormat::Ogg) return false;
        music.reset(Mix_LoadMUS_RW(SDL_RWFromConstMem(data.bytes().data(), int(data.bytes().size())), SDL_TRUE));
        Mix_VolumeMusic(Level(*voice));
        if (!music || Mix_PlayMusic(music.get(), kForever) != 0) return false;
        musicVoice = voice;
        return true;
    }

    /// With every channel busy, one more sound would not be missed.
    void StartChannel(const Playing& voice) {
        const auto channel = std::ranges::find(channels, Playing(), &Channel::voice);
        // This may decode and throw, so it comes before the channel is taken.
        const auto samples = voice->clip->data->Samples();
        if (channel == channels.end() || samples.empty()) return;
        const int index = int(channel - channels.begin());
        channel->voice = voice;
        channel->chunk = {.abuf = reinterpret_cast<Uint8*>(samples.data()),
                          .alen = Uint32(samples.size_bytes()),
                          .volume = MIX_MAX_VOLUME};
        Mix_Volume(index, Level(*voice));
        Mix_PlayChannel(index, &channel->chunk, voice->loop ? kForever : 0);
    }

    static void SDLCALL RunFeed(void* self, Uint8* bytes, int size) {
        const auto& output = *static_cast<Output*>(self);
        output.feed({reinterpret_cast<std::int16_t*>(bytes), size_t(size) / sizeof(std::int16_t)}, output.master);
    }

    std::atomic<float> master = 1;
    std::vector<Playing> starting;
    std::array<Channel, kChannelCount> channels;
    Playing musicVoice;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    Feed feed;
};

Speaker::Speaker(Kind kind) {
    if (!OpenOutput(kind)) return;
    Mix_AllocateChannels(kChannelCount);
    output_ = std::make_unique<Output>();
    open_ = this;
}

Speaker::~Speaker() {
    if (!output_) return;
    // The feed is unhooked and the channels are halted before the output they use goes; the music
    // is freed with it, while the mixer is still open.
    SetFeed(nullptr);
    Mix_HaltChannel(-1);
    output_.reset();
    open_ = nullptr;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Start(std::shared_ptr<const Voice> voice) {
    // A clip without data is dropped here, as the code that starts voices uses its data unchecked.
    if (voice->clip->data) output_->starting.push_back(std::move(voice));
}

void Speaker::Update(float master) {
    output_->master = master;
    output_->FollowChannels();
    output_->FollowMusic();
    for (const auto& voice : std::exchange(output_->starting, {})) {
        try {
            if (!voice->stopped && !output_->StartMusic(voice)) output_->StartChannel(voice);
        } catch (const std::exception& error) {
            Log::Error("A sound stays silent: {}", error.what());
        }
    }
}

void Speaker::SetFeed(Feed feed) {
    // Mix_SetPostMix takes the audio lock and so waits for a running callback; after this line the
    // feed can be replaced without a race.
    Mix_SetPostMix(nullptr, nullptr);
    output_->feed = std::move(feed);
    if (output_->feed) Mix_SetPostMix(&Output::RunFeed, output_.get());
}

}  // namespace pemby

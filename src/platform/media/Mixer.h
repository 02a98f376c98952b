// Keeps the time of everything that is playing, and passes it on to the speaker if there is one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/core/Service.h"
#include "platform/media/Audio.h"

namespace pemby {

/// One playing of a clip. Whoever started it may change its volume or stop it.
struct Voice {
    ClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool stopped = false;
    std::int64_t firstFrame = 0;

    /// Also while it waits for its first frame.
    bool IsPlaying() const;
};

using VoicePtr = std::shared_ptr<Voice>;
/// Is told of every sound as it starts.
using SoundListener = std::function<void(const Voice&)>;

class Mixer : public Service<Mixer> {
public:
    explicit Mixer(SoundListener listener) : listener_(std::move(listener)) {}

    /// `delay` is in seconds that also pass during a pause.
    VoicePtr Play(Voice voice, float delay = 0);
    ClipPtr BuiltIn(std::string_view name);

    void Step();

private:
    void Start(const VoicePtr& voice);

    SoundListener listener_;
    std::vector<VoicePtr> delayed_;
    std::map<std::string, ClipPtr, std::less<>> builtIn_;
};

}  // namespace pemby

/*
 * Chooses clips and hands them to the app-wide `AudioManager`. `SoundEffect` picks by index, and
 * its public methods all end in the single-index `PlayFixedSoundEffect`. `AniAudioManager` picks
 * by name: creation fills a map and subscribes to the animator, and each event's text is then
 * resolved through that map.
 */
#include "kit/SoundEffect.h"

#include "kit/AudioManager.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/motion/Animator.h"

namespace pemby {

std::vector<ClipPtr> ClipsNamed(const std::vector<std::string>& names) {
    std::vector<ClipPtr> clips;
    clips.reserve(names.size());
    for (const std::string& name : names) clips.push_back(Clips::Get(name));
    return clips;
}

int SoundEffect::Clamped(int index) const {
    // Of three clips, 7 gives 2 and -4 gives 0. An empty set gives 0 as well, which is no valid
    // index, so the set must be tested before the result is used.
    return std::max(0, std::min(index, int(soundEffect.size()) - 1));
}

void SoundEffect::PlayRandomSoundEffect(Function function) const {
    PlayFixedSoundEffect(Random::Range(0, int(soundEffect.size())), std::move(function));
}

void SoundEffect::PlayFixedSoundEffect(int arrayIndex, Function function) const {
    // Here `function` is dropped without being called, so nothing that must happen may depend on
    // it when the set is empty.
    if (soundEffect.empty()) return;
    AudioManager::Instance->PlayMultiAudio(soundEffect[size_t(Clamped(arrayIndex))], soundVolume, std::move(function));
}

void SoundEffect::PlayFixedSoundEffect(std::span<int> arrayIndexs, Function function) const {
    for (int& index : arrayIndexs) index = Clamped(index);
    if (!arrayIndexs.empty()) PlayFixedSoundEffect(Random::Pick(arrayIndexs), std::move(function));
}

void AniAudioManager::OnCreate() {
    for (const ClipPtr& clip : audioClips) {
        if (!audioDic.emplace(clip->name, clip).second) break;
    }
    if (auto* animator = Object().Get<Animator>()) {
        animator->On("PlaySingleSound", Bind(&AniAudioManager::PlaySingleSound));
        animator->On("PlayMultiSound", Bind(&AniAudioManager::PlayMultiSound));
    }
}

std::pair<ClipPtr, float> AniAudioManager::Resolve(const std::string& clipName) const {
    const std::vector<std::string> parts = Split(clipName, ',');
    // "ding,0.5" plays "ding" at 0.5, and "ding" alone plays at 1.
    const std::optional<float> volume = parts.size() > 1 ? ParseFloat(parts[1]) : 1.0f;
    const auto found = audioDic.find(parts[0]);
    // The empty pair holds a null clip, which both callers test before playing.
    if (!volume || found == audioDic.end()) return {};
    return {found->second, *volume};
}

void AniAudioManager::PlaySingleSound(const std::string& clipName) {
    if (const auto [clip, volume] = Resolve(clipName); clip) AudioManager::Instance->PlayEffAudio(clip, volume);
}

void AniAudioManager::PlayMultiSound(const std::string& clipName) {
    if (const auto [clip, volume] = Resolve(clipName); clip) AudioManager::Instance->PlayMultiAudio(clip, volume);
}

}  // namespace pemby

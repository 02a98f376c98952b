// The small services that every game uses: timed calls, word lists, shuffling, fades and sizing.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "kit/Word.h"
#include "platform/core/Random.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Image.h"
#include "platform/draw/SpriteRenderer.h"

namespace pemby::Utils {

// Timed calls. They count game time, and run on the app-wide `Instance`.

/// The one pending delayed call of the whole app: a new one, from anywhere, cancels it, and so does every sound that
/// is played with a callback. An empty `function` only cancels. A wait of 0 ends in the next frame.
void Invoke(Function function, float waitTime);
Routine InvoCoroutine(Function function, float waitTime);

/// Call it on every tap. One tap gives `oneClick` after `waitTime`; a second within that time gives `twoClick`.
void ClickStart(float waitTime, Function oneClick, Function twoClick);
Routine ClickReset(float waitTime, Function oneClick, Function twoClick);

Routine Active(std::vector<Ref<GameObject>> targets, float time, bool gradually, float graduallyTime, bool OnOff);
void StartActive(std::vector<Ref<GameObject>> targets, float time, bool gradually, float graduallyTime, bool OnOff);

/// Stops the pending call, the staged activations and the tap timers.
void StopAllCoroutines();

/// The objects of a list of objects or components, given as pointers or `Ref`s. Those that are gone are left out.
template <class List>
std::vector<Ref<GameObject>> ObjectsOf(const List& targets) {
    std::vector<Ref<GameObject>> objects;
    for (const auto& target : targets) {
        if (!target) continue;
        if constexpr (requires { target->Object(); }) {
            objects.emplace_back(target->Object());
        } else {
            objects.emplace_back(target);
        }
    }
    return objects;
}

/// Switch objects on or off after `time`, and with `gradually` one every `graduallyTime`.
template <class List>
void ActiveOn(const List& targets, float time, bool gradually = false, float graduallyTime = 0) {
    StartActive(ObjectsOf(targets), time, gradually, graduallyTime, true);
}
template <class List>
void ActiveOff(const List& targets, float time, bool gradually = false, float graduallyTime = 0) {
    StartActive(ObjectsOf(targets), time, gradually, graduallyTime, false);
}

// Word lists.

/// The entries of one type in the word list `file`, in file order, with their pictures and sounds. Throws when the
/// list or one of its pictures cannot be read.
Words LoadFromJSON(std::string_view file, std::string_view type);
/// Says to the player, as for a list that cannot be loaded, that the word list `file` holds too little to play, and
/// logs why. The back button still leads out.
void ReportUnplayable(std::string_view file, std::string_view why);

/// Shuffles in place.
template <class List>
void DifferRandom(List& arr) {
    for (int i = int(std::size(arr)) - 1; i > 0; --i) std::swap(arr[size_t(i)], arr[size_t(Random::Range(0, i + 1))]);
}

/// Fills `returnArray`, in random order, with the element at `includeArrayIndex` and others from different places of
/// `originArray`. It is left as it was when there are too few.
template <class Origin, class Result>
void DifferRandom(const Origin& originArray, int includeArrayIndex, Result& returnArray) {
    if (std::size(originArray) < std::size(returnArray)) return;
    std::vector others(std::begin(originArray), std::end(originArray));
    returnArray.at(0) = others.at(size_t(includeArrayIndex));
    others.erase(others.begin() + includeArrayIndex);
    DifferRandom(others);
    std::copy_n(others.begin(), std::size(returnArray) - 1, std::begin(returnArray) + 1);
    DifferRandom(returnArray);
}

// The screen.

/// In a lesson, the game's camera rather than that of the lesson screen below it. Throws when there is none.
Camera& getMainCamera();
/// Moves a sprite to the origin and scales it, keeping its shape, to cover the view.
void FullscreenSprite(SpriteRenderer& spriteRenderer);

/// 1 on a 16:9 screen, and more on a wider one.
float RatioFactor();
void SizeChangeByRatio(Component& component);
void PositionChangeByRatio(Component& component);
template <std::ranges::range List>
void SizeChangeByRatio(const List& components) {
    for (const auto& component : components) SizeChangeByRatio(*component);
}
template <std::ranges::range List>
void PositionChangeByRatio(const List& components) {
    for (const auto& component : components) PositionChangeByRatio(*component);
}

/// Whether a finger is down on more than `clickCount` things of the interface.
bool IsPointerOverUIObject(int clickCount);

// Fades. Each first stops the tweens of what it fades.

void FadeIn(Drawable& target, float duration);
void FadeOut(Drawable& target, float duration);
/// Also switches taps on or off: a sprite's box collider, or an image as a raycast target.
void FadeTappable(Drawable& target, float duration, bool shown);
template <std::ranges::range List>
void FadeIn(const List& targets, float duration) {
    for (const auto& target : targets) FadeTappable(*target, duration, true);
}
template <std::ranges::range List>
void FadeOut(const List& targets, float duration) {
    for (const auto& target : targets) FadeTappable(*target, duration, false);
}
/// Switch the target on and flash it in and out, or out and in, each way taking `duration`.
void FadeInOut(Drawable& fadeTarget, float duration);
void FadeOutIn(Drawable& fadeTarget, float duration);

/// From "RRGGBB" or "RRGGBBAA", after "#" or "0x" or alone. Throws for anything else.
Color hexToColor(std::string_view hex);

}  // namespace pemby::Utils

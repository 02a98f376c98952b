/*
 * Loads and picks through word lists for the catch games, and sets up their speech, candies and
 * celebration. The list helpers answer a bad index or a missing name with an empty word or string
 * instead of failing. `Say` and `CelebrateAfter` both go through the app's one pending call, so
 * whichever comes later replaces the earlier.
 */
#include "games/catch/common/Lesson.h"

#include "games/catch/common/Spelling.h"
#include "kit/AudioManager.h"
#include "kit/Instance.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/TopBarManager.h"

namespace pemby::Catch {

Words LoadWords(std::string_view type) {
    const std::string& file = Instance::instance->jsonFileName;
    return file.empty() ? Words() : Utils::LoadFromJSON(file, type);
}

Words StudyList(const Words& words) {
    constexpr int kRepeats = 3;
    Words list;
    for (int i = 0; i < kRepeats; ++i) list.insert(list.end(), words.begin(), words.end());
    return list;
}

// The empty word is static, so the returned reference stays valid.
const Word& WordAt(const Words& words, int index) {
    static const Word none;
    return index >= 0 && index < int(words.size()) ? words[size_t(index)] : none;
}

const Word& LastNamed(const Words& words, std::string_view name) {
    const auto last = std::ranges::find(words.rbegin(), words.rend(), name, &Word::name);
    // With the match at index 2, `rend() - last` is 3, which gives 2 again. Without a match it is
    // 0, and the -1 that results makes `WordAt` give the empty word.
    return WordAt(words, int(words.rend() - last) - 1);
}

std::string EndingAsInList(const Words& list, std::string_view name) {
    const auto ending = std::ranges::find_if(list, [](const Word& word) { return IsEnding(word.name); });
    const std::vector<std::string> letters = Letters(name);
    if (ending == list.end() || letters.empty()) return "";
    // The dash does not count: "-og" has three letters, so two are taken. The early return keeps
    // the upper bound at 1 or more, as `std::clamp` needs.
    const size_t length = std::clamp(Letters(ending->name).size() - 1, size_t(1), letters.size());
    std::string dealt = "-";
    for (size_t i = letters.size() - length; i < letters.size(); ++i) dealt += letters[i];
    return dealt;
}

int TakePlace(int& place, const Words& list) {
    // At the last place, or in an empty list, the next place is 0.
    return std::exchange(place, place + 1 < int(list.size()) ? place + 1 : 0);
}

void TopUp(Words& list, const Words& extras, size_t& used) {
    constexpr size_t kShortList = 4;
    constexpr size_t kMostExtras = 3;
    if (list.size() <= kShortList && used < std::min(kMostExtras, extras.size())) list.push_back(extras[used++]);
}

void Say(const Word& word, Function then) {
    if (word.audio) {
        AudioManager::Instance->PlayEffAudio(word.audio, 1, std::move(then));
    } else if (then) {
        Utils::Invoke(std::move(then), 0);
    }
}

void SetCandies(int maxRound, const Words& words) {
    TopBarManager::instance->SetCandyMax(maxRound == kCandyPerWord ? int(words.size()) : maxRound);
}

void CelebrateAfter(float seconds) {
    EndingEffect& ending = *EndingEffect::instance;
    Utils::Invoke(ending.Bind([&ending] { ending.ShowEffect(); }), seconds);
}

}  // namespace pemby::Catch

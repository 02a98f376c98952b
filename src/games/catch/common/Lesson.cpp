#include "games/catch/common/Lesson.h"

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

const Word& WordAt(const Words& words, int index) {
    static const Word none;
    return index >= 0 && index < int(words.size()) ? words[size_t(index)] : none;
}

void Say(const Word& word, Function then) {
    if (word.audio) {
        AudioManager::Instance->PlayEffAudio(word.audio, 1, std::move(then));
    } else if (then) {
        Utils::Invoke(std::move(then), 0);
    }
}

bool SayNamed(const Words& words, std::string_view name) {
    const auto last = std::ranges::find(words.rbegin(), words.rend(), name, &Word::name);
    if (last != words.rend()) Say(*last);
    return last != words.rend();
}

void SetCandies(int maxRound, const Words& words) {
    TopBarManager::instance->SetCandyMax(maxRound == kCandyPerWord ? int(words.size()) : maxRound);
}

void CelebrateAfter(float seconds) {
    EndingEffect& ending = *EndingEffect::instance;
    Utils::Invoke(ending.Bind([&ending] { ending.ShowEffect(); }), seconds);
}

}  // namespace pemby::Catch

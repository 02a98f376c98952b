#include "games/choice/flash_card_phonics/GameManager.h"

#include <cctype>

#include "kit/AudioManager.h"
#include "kit/Instance.h"
#include "kit/Utils.h"
#include "kit/rounds/RoundPass.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby::FlashCardPhonics {
namespace {

/// Whether the word holds the letters of `letter`, in their order: "a" in "cat", "sh" in "fish", "a_e" in "cake".
bool Holds(const Word& word, const Word& letter) {
    const std::string name = ToLower(word.name);
    size_t from = 0;
    bool any = false;
    for (const char c : ToLower(letter.name)) {
        if (!std::isalpha(static_cast<unsigned char>(c))) continue;
        from = name.find(c, from);
        if (from == std::string::npos) return false;
        ++from;
        any = true;
    }
    return any;
}

/// In a review, the letter of the word at `place`: the one at the same place where the word holds it; else, as in a
/// list out of step with the words or shorter than them, the first that is the word's first letter, and else only
/// that letter's sound.
Word ReviewLetter(const Words& letters, const Word& word, size_t place) {
    if (place < letters.size() && Holds(word, letters[place])) return letters[place];
    const std::string initial = ToLower(LetterAt(word.name, 0));
    const auto isInitial = [&](const Word& letter) { return ToLower(letter.name) == initial; };
    if (const auto found = std::ranges::find_if(letters, isInitial); found != letters.end()) return *found;
    return {initial, nullptr, initial.empty() ? nullptr : AudioManager::findResourceAudio("p_" + initial)};
}

}  // namespace

void GameManager::OnCreate() {
    instance = this;
    const std::string& file = Instance::instance->jsonFileName;
    if (file.empty()) return;
    phonicsList = Utils::LoadFromJSON(file, "phonics");
    if (IsReview()) {
        wordInfo = Utils::LoadFromJSON(file, "word");
        wordDic[kLobby] = Utils::LoadFromJSON(file, kLobby);
        for (size_t i = 0; i < wordInfo.size(); ++i) wordLetters.push_back(ReviewLetter(phonicsList, wordInfo[i], i));
        return RoundPass::instance->SetRounds(int(wordInfo.size()));
    }
    for (size_t i = 0; i < phonicsList.size(); ++i) {
        const std::string& letter = phonicsList[i].name;
        Log::Info("{}th Key = {}", i, letter);
        // "CR" is the letters of the list "word_cr".
        Words words = Utils::LoadFromJSON(file, "word_" + letter);
        if (words.empty() && letter != ToLower(letter)) words = Utils::LoadFromJSON(file, "word_" + ToLower(letter));
        wordDic[letter] = std::move(words);
    }
    // A letter without pictures would open on nothing: it is not offered.
    std::erase_if(phonicsList, [this](const Word& letter) {
        const bool bare = wordDic[letter.name].empty();
        if (bare) Log::Info("no pictures for the letter {}", letter.name);
        return bare;
    });
    RoundPass::instance->SetRounds(int(phonicsList.size()));
}

void GameManager::ChooseLetter(const std::string& letter) {
    resourcesType = letter;
    if (const auto found = wordDic.find(letter); found != wordDic.end()) {
        wordInfo = found->second;
        return;
    }
    Log::Error("{}없음", letter);
    for (const auto& [key, list] : wordDic) Log::Error("{} 있음", key);
}

}  // namespace pemby::FlashCardPhonics

// How the manager chooses and lays out the items of a round. A list that is too thin gives fewer items.

#include "games/catch/collect/Fence.h"
#include "games/catch/collect/GameManager.h"
#include "kit/Deal.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "platform/core/Log.h"

namespace pemby::Collect {
namespace {

using Catch::WordAt;

/// Of ten items of a random list, so many are drawn from the whole list on average; the others are the answer.
constexpr int kDrawnOfTen = 8;
/// The alphabet list repeats only its first few letters.
constexpr size_t kRepeatedLetters = 3;

}  // namespace

void GameManager::MakeObject() {
    Log::Info("=== MakeObject ===");
    DealWords();
    if (int(listObject.size()) >= kItemCount) return;
    const bool counting = Rules().items == Items::Counting;
    const int penned = counting ? PennedAtFirst() : 0;
    for (int k = 0; k < std::min(kItemCount, int(subList.size())); ++k) {
        CollectObject& item = *Object().Instantiate(collectObj).Get<CollectObject>();
        item.Object().name = CollectObject::kName;
        item.SetWord(subList[size_t(k)]);
        if (counting && ObjSprite) item.wordSprite->sprite = ObjSprite;
        listObject.emplace_back(item);
        fence->Place(item, k < penned);
    }
}

int GameManager::PennedAtFirst() const {
    return *Deal::IndexWhere(kItemCount, [this](int index) { return index + 1 != Target(); }) + 1;
}

void GameManager::DealWords() {
    switch (Rules().items) {
        case Items::RandomWords: return MakeRandomList(wordInfo);
        case Items::RandomSeconds: return MakeRandomList(subWordInfo);
        case Items::Alphabet: return MakeAlphabetList();
        case Items::Counting: return subList.assign(kItemCount, ObjSprite ? Word() : WordAt(wordInfo, Target() - 1));
        case Items::RoundWord: return subList.assign(kItemCount, Asked());
        case Items::ByLetter:
            if (int(wordInfo.size()) >= kItemCount) {
                MakeMixList(subWordInfo, wordInfo);
                return KeepAnAnswer(wordInfo);
            }
            subList = wordInfo;
            return FillUp(wordInfo);
        case Items::Mix:
            Rules().source == Source::Words ? MakeMixList(wordInfo, subWordInfo) : MakeMixList(subWordInfo, wordInfo);
            return DealAsked();
    }
}

void GameManager::DealAsked() {
    const Word asked = Asked();
    if (!asked.image ||
        std::ranges::any_of(subList, [&](const Word& word) { return SameLetters(word.name, asked.name); }))
        return;
    if (int(subList.size()) < kItemCount) {
        subList.insert(subList.begin() + Random::Range(0, int(subList.size()) + 1), asked);
    } else {
        subList[size_t(Random::Range(0, kItemCount))] = asked;
    }
}

void GameManager::FillUp(const Words& words) {
    while (!words.empty() && int(subList.size()) < kItemCount) subList.push_back(Random::Pick(words));
}

void GameManager::MakeRandomList(const Words& words) {
    subList.clear();
    if (words.empty()) return;
    // The second list is not shuffled with the words, so the answer is found by its name and not by its place.
    const Word asked = Asked();
    const Word* namesake = Rules().items == Items::RandomSeconds ? FindLetter(words, asked.name) : nullptr;
    const Word& answer = namesake ? *namesake : asked;
    // Asked by its first letter, the word cannot be told from another that begins with the same.
    Words drawn = words;
    if (AskedByLetter()) {
        std::erase_if(drawn, [&](const Word& word) {
            return SameInitial(word.name, answer.name) && !SameLetters(word.name, answer.name);
        });
    }
    while (int(subList.size()) < kItemCount) {
        subList.push_back(Random::Range(0, 10) >= kDrawnOfTen ? answer : Random::Pick(drawn));
    }
    if (!SameLetters(subList.front().name, answer.name)) subList.back() = answer;
}

void GameManager::MakeMixList(const Words& questionWords, const Words& answerWords) {
    Log::Info("=== MakeMixList ===");
    const std::string& asked = WordAt(questionWords, round).name;
    Words others;
    subList.clear();
    for (const Word& candidate : answerWords) {
        Log::Info("{} == {}", candidate.name, asked);
        (SameLetters(candidate.name, asked) ? subList : others).push_back(candidate);
    }
    for (const Word& match : subList) Log::Info("정답을 제외한 리스트 생성 == {}", match.name);
    Utils::DifferRandom(others);
    for (const Word& other : others) {
        if (int(subList.size()) < kItemCount) subList.push_back(other);
    }
    Utils::DifferRandom(subList);
}

void GameManager::MakeAlphabetList() {
    Log::Info("=== MakeAlphabetList ===");
    subList = wordInfo;
    Words repeated = wordInfo;
    repeated.resize(std::min(repeated.size(), kRepeatedLetters));
    FillUp(repeated);
    Utils::DifferRandom(subList);
    KeepAnAnswer(wordInfo);
}

// Only the first ten are laid out, and without an answer among them an empty pen would be right.
void GameManager::KeepAnAnswer(const Words& words) {
    subList.resize(std::min(subList.size(), size_t(kItemCount)));
    const std::string asked = Asked().name;
    Deal::EnsureOne(subList, words, [&](const Word& word) { return Matches(word, asked); });
}

}  // namespace pemby::Collect

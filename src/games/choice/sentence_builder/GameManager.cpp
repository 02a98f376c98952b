#include "games/choice/sentence_builder/GameManager.h"

#include <numeric>

#include "games/choice/common/ExampleQuiz.h"
#include "games/choice/sentence_builder/Objects.h"
#include "kit/Deal.h"
#include "kit/Instance.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/TopBarManager.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"

namespace pemby::SentenceBuilder {
namespace {

// Seconds.
constexpr float kDealDelay = 0.3f;
constexpr float kNextRoundDelay = 2;
constexpr float kCelebrationDelay = 2;

constexpr int kMostDeals = 20;

/// In the order of `Studytype`.
constexpr std::array<ThemeRules, 9> kThemeRules{{
    {Filling::FlyAtOnce, false},    // CAMERA
    {Filling::Window, false},       // COUNTRY
    {Filling::FlyAtOnce, true},     // MYHOME
    {Filling::FlyAtOnce, true},     // ICAN
    {Filling::FlyOnceSaid, false},  // WORKPLACE
    {Filling::FlyAtOnce, false},    // SPORTS
    {Filling::FadeIn, true},        // WINTER
    {Filling::FlyAtOnce, true},     // SICKNESS
    {Filling::FlyAtOnce, true},     // STORE
}};

}  // namespace

const ThemeRules& GameManager::Rules() const {
    return kThemeRules.at(size_t(studytype));
}

void GameManager::OnCreate() {
    inst = this;
    if (const std::string& launched = Instance::instance->jsonFileName; !launched.empty()) resourcesJSON = launched;
    wordInfo = Utils::LoadFromJSON(resourcesJSON, "word");
    _wordInfo = Utils::LoadFromJSON(resourcesJSON, "_word");
    roundIndex.resize(wordInfo.size());
    std::iota(roundIndex.begin(), roundIndex.end(), 0);
    Utils::DifferRandom(roundIndex);
    maxRound = int(wordInfo.size());
    count->SetMaxCount(maxRound);
}

void GameManager::Start() {
    if (isMaterial) {
        --maxRound;
    } else {
        TopBarManager::instance->SetCandyMax(std::max(maxRound, 0));
    }
}

void GameManager::SetGameState(GameState state) {
    _gameState = state;
    if (state == GameState::END && !isMaterial) Invoke(&GameManager::End, kCelebrationDelay);
}

void GameManager::SetGame(int /*round*/) {
    // A teacher may move on at any moment, and what the round before still had coming must not reach this one.
    CancelInvoke();
    Utils::Invoke(nullptr, 0);
    Reset();
    Invoke(&GameManager::SetQuiz, kDealDelay);
    Invoke(&GameManager::MakeObject, kDealDelay);
    SetGameState(GameState::PLAY);
}

void GameManager::Reset() {
    for (size_t i = 0; i < answerObject.size(); ++i) {
        GameObject& card = *answerObject[i];
        card.Get<AnswerObject>()->text->Object().SetActive(false);
        Tweens::Kill(card);
        card.rotation = 0;
        card.SetPosition(answerOriginPos.at(i)->Position());
    }
    for (GameObject* sentence : quizText->Children()) sentence->SetActive(false);
    for (const Ref<GameObject>& target : targetPos) target->SetActive(false);
    quizSprite->Object().SetActive(false);
    quizText->SetActive(false);
    if (answerWindow) answerWindow->SetActive(false);
}

void GameManager::SetQuiz() {
    const Word& word = RoundWord();
    quizSprite->sprite = word.image;
    quizSprite->Object().SetActive(true);
    quizText->SetActive(true);
    Choice::Say(word);
    for (GameObject* sentence : quizText->Children()) {
        if (word.image && sentence->name == word.image->name) return sentence->SetActive(true);
    }
}

// A word listed twice, or more words than the scene has sentences, is out of step with the gaps: the sentence is
// found by the word's picture, as the round shows it. A word that has none keeps a gap at its place.
GameObject& GameManager::Target() const {
    const Word& word = RoundWord();
    for (const Ref<GameObject>& target : targetPos) {
        if (word.image && target->Parent()->name == word.image->name) return *target;
    }
    return *targetPos.at(size_t(WordIndex()) % targetPos.size());
}

void GameManager::DealCards() {
    // The round's card is the first of its name: a list out of step with the rounds, or too short for them, holds it
    // elsewhere or not at all, and then the round's own word is dealt.
    const Word& roundWord = RoundWord();
    for (int deal = 0; deal < kMostDeals; ++deal) {
        returnWord = Choice::DealAround(_wordInfo, roundWord, returnWordArraySize);
        if (!CheckDuplication(returnWord)) return;
        Log::Info("CheckDuplication");
    }
    // The list is too thin for luck: as many different cards as it has.
    const Word* listed = FindLetter(_wordInfo, roundWord.name);
    const Word& answer = listed ? *listed : roundWord;
    const auto sameName = [](const Word& one, const Word& other) { return SameLetters(one.name, other.name); };
    returnWord = Deal::Distractors(_wordInfo, answer, returnWordArraySize - 1, sameName);
    returnWord.push_back(answer);
    Utils::DifferRandom(returnWord);
}

void GameManager::MakeObject() {
    DealCards();
    for (size_t i = 0; i < answerObject.size(); ++i) {
        auto& card = *answerObject[i]->Get<AnswerObject>();
        card.SetWord(i < returnWord.size() ? returnWord[i] : Word());
        // A list with fewer names than cards leaves the rest of them empty.
        if (card.word().name.empty()) continue;
        card.text->color = Rules().whiteCards ? Palette::kWhite : Palette::kInk;
        Effects::PopIn(card.text->Object());
    }
}

bool GameManager::CheckDuplication(const Words& words) {
    return std::ranges::any_of(
        words, [&](const Word& word) { return !word.name.empty() && FindLetter(words, word.name) != &word; });
}

void GameManager::ShowText() {
    SetGameState(GameState::WAIT);
    if (Rules().filling == Filling::Window) {
        answerText->text = Text::Escape(RoundWord().name);
        answerWindow->SetPosition(TargetPos());
        Effects::PopIn(*answerWindow);
    }
    Choice::Say(RoundWord(), isMaterial ? Function() : Bind(&GameManager::Correct));
}

void GameManager::Correct() {
    if (TopBarManager::instance->GetCandy()) {
        Utils::Invoke(count->Bind(&Count::NextCount), kNextRoundDelay);
    } else {
        SetGameState(GameState::END);
    }
}

void GameManager::End() {
    EndingEffect::instance->ShowEffect();
}

}  // namespace pemby::SentenceBuilder

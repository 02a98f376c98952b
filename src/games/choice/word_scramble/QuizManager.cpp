/*
 * Runs the quiz on a panel that waits to the right of the screen, slides in with a word and leaves
 * to the left. SetGame shows the word, deals its blocks and starts the slide. Letters that land
 * call OnCheckAnswer, which rewards a solved word and schedules Celebrate. The castle's animation
 * then calls NextGame, which moves the counter on or ends the quiz. The start, success and ending
 * steps share the app's one pending call.
 */
#include "games/choice/word_scramble/QuizManager.h"

#include <numeric>

#include "games/choice/word_scramble/AlphabetController.h"
#include "games/choice/word_scramble/GameManager.h"
#include "kit/AudioManager.h"
#include "kit/Deal.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"

namespace pemby::WordScramble {
namespace {

// Seconds.
constexpr float kStartDelay = 0.3f;
constexpr float kSlideDelay = 0.5f;
constexpr float kSlideTime = 1;
constexpr float kTeacherLookTime = 0.7f;
constexpr float kEndingDelay = 1;

constexpr float kSoftVolume = 0.5f;

}  // namespace

void QuizManager::Start() {
    WaitOffScreen();
    Utils::Invoke(Bind(&QuizManager::StartRounds), kStartDelay);
}

void QuizManager::StartRounds() {
    const int rounds = int(GameManager::instance->wordInfo.size());
    count->Object().SetActive(true);
    count->SetMaxCount(rounds);
    TopBarManager::instance->SetCandyMax(rounds);
}

void QuizManager::WaitOffScreen() {
    // A slide still under way would go on moving the panel.
    Tweens::Kill(Object());
    Object().localPosition.x = Object().Size().x;
}

void QuizManager::SetGame(int round) {
    Log::Info("SetGame");
    const GameManager& game = *GameManager::instance;
    // A round that is left in the middle of its success must not pass that on to this one.
    if (quizState != GameState::PLAY) Utils::Invoke(nullptr, 0);
    quizState = GameState::PLAY;
    WaitOffScreen();
    // The panel is already parked, so without such a round it just stays out of view.
    if (round < 0 || round >= std::ssize(game.wordInfo)) return;
    const Word& word = game.wordInfo[size_t(round)];
    game.alphabetController->SetScramble(word.name, SetInfo(word));
    // The delay is as long as kSettleTime, so the grid is due to be off as the panel starts to
    // move. The panel is in place after 1.5 seconds.
    Tweens::LocalMoveX(Object(), 0, kSlideTime).SetDelay(kSlideDelay);
    AudioManager::Instance->PlayEffAudio(appearClip, 1);
}

std::vector<int> QuizManager::SetInfo(const Word& word) {
    using enum GameManager::GameType;
    AlphabetController& dealer = *GameManager::instance->alphabetController;
    std::vector<int> indexes = ShowWord(word);
    for (const int position : indexes) Log::Info("index Arr : {}", position);
    const int n = int(indexes.size());
    std::vector<int> given;
    switch (GameManager::instance->gameType) {
        // In "cat", INITIAL gives away positions 1 and 2, and ENDBLANK 0 and 1.
        case INITIAL: given = Deal::IndicesWhere(n, [](int i) { return i > 0; }); break;
        case ENDBLANK: given = Deal::IndicesWhere(n, [n](int i) { return i < n - 1; }); break;
        case RANDOM_3: {
            const int half = (n + 1) / 2;
            // The dealer keeps the same list, so that the letters given away get no blocks in the
            // row. The numbers start at 1, so position 0 is never drawn, and n itself is skipped
            // below: with n = 5, {5, 2, 3} fills only 2 and 3.
            given = dealer.RandomNumList = RandomNumList(n, half);
            Log::Info("=={},{},{}", n, half, given.size());
            break;
        }
        case ALL:
        case RANDOM_ALL:
            if (n <= AlphabetController::kRowLength) break;
            Utils::DifferRandom(indexes);
            // A ten-letter word has two random positions filled, and eight are left. With eight
            // letters or fewer, nothing is given away here.
            given.assign(indexes.begin() + AlphabetController::kRowLength, indexes.end());
    }
    for (const int position : given) {
        if (position < n) dealer.PreFill(*wordBlank->wordBlock[size_t(position)]);
    }
    dealer.PreFillStrangers(wordBlank->wordBlock);
    Invoke(&QuizManager::SettingFinish, AlphabetController::kSettleTime);
    return indexes;
}

std::vector<int> QuizManager::RandomNumList(int n, int k) {
    std::vector<int> numbers(size_t(std::max(n, 0)));
    std::iota(numbers.begin(), numbers.end(), 1);
    const int drawn = std::clamp(k, 0, int(numbers.size()));
    // Each step swaps a number from the rest to the front. With n = 4 and k = 2, drawing j = 3 and
    // then j = 1 turns 1 2 3 4 into 4 2 3 1, and {4, 2} is returned.
    for (int i = 0; i < drawn; ++i) {
        const int j = Random::Range(i, n);
        Log::Info("ranArr : {}", numbers[size_t(i)]);
        Log::Info("ranIdx : {}", j);
        Log::Info("tmp : {}", numbers[size_t(j)]);
        Log::Info("==========");
        std::swap(numbers[size_t(i)], numbers[size_t(j)]);
    }
    numbers.resize(size_t(drawn));
    Log::Info("outArr.Length : {}", drawn);
    return numbers;
}

void QuizManager::SettingFinish() {
    GameManager::instance->alphabetController->SetGrid(false);
}

void QuizManager::OnWrongLetter() {
    AudioManager::Instance->PlayMultiAudio(failClip, kSoftVolume);
    animator->Play("fail");
}

void QuizManager::OnCheckAnswer() {
    Log::Info("nowWord :{} wordItem.name {}", wordBlank->ReadOut(), wordItem.name);
    if (!Judge()) return;
    TopBarManager::instance->GetCandy();
    Utils::Invoke(Bind(&QuizManager::Celebrate), isMarerial ? kTeacherLookTime : kLookTime);
}

void QuizManager::Celebrate() {
    OnClickMainItem();
    castleAnimator->Play(isMarerial ? "firework" : "success");
}

void QuizManager::NextGame() {
    // An event that arrives after SetGame or the ending has changed the state does nothing. In
    // teacher mode the panel stays.
    if (isMarerial || quizState != GameState::REVIEW) return;
    if (count->IsMax()) {
        quizState = GameState::END;
        Utils::Invoke(Bind([] { EndingEffect::instance->ShowEffect(); }), kEndingDelay);
        return;
    }
    // The counter moves on only after the slide, as the next round parks the panel on the right at
    // once.
    Tweens::LocalMoveX(Object(), -Object().Size().x, kSlideTime)
        .SetDelay(kSlideDelay)
        .OnComplete(count->Bind(&Count::NextCount));
}

void QuizManager::Beep() {
    // On top of the word, which is being said as the fireworks go up.
    AudioManager::Instance->PlayMultiAudio(beepClip, kSoftVolume);
}

}  // namespace pemby::WordScramble

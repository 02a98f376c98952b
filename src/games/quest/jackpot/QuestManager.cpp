/*
 * Holds the shuffled words and drives the reels through each round. setConfig fills the reels and
 * starts the intro, and SetRound makes the round's word the target of the reels that are shown. A
 * pull then runs a chain of delayed calls that starts the reels one after another, orders the stop
 * and hands over to GameStart. A letter tapped on the blank reel goes to the GameManager for
 * judging, while the other letter reels just say the word.
 */
#include "games/quest/jackpot/QuestManager.h"

#include "kit/AudioManager.h"
#include "kit/Utils.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby::_Game_Jackpot_Jackpot {
namespace {

// Seconds.
constexpr float kNextReelAfter = 0.2f;
constexpr float kSpinTime = 1;
constexpr float kSettleTime = 3;

// Counted from the lowest cell of each column in RollControl: 4 pictures fill the gaps -1 to 2,
// and 11 letters the gaps -5 to 5.
constexpr int kPictureCells = 4;
constexpr int kLetterCells = 11;
constexpr std::array kModes{ReelMode::Quest, ReelMode::First, ReelMode::Middle, ReelMode::Last};

GameManager& Game() {
    return *GameManager::instance;
}

/// The scene's letters for the blank reel were chosen for its own words: a level pack's word may miss another one,
/// which the reel must then also carry, or no pull could ever bring it.
void CarryEveryMissingLetter(std::vector<std::string>& letters, const Words& words) {
    for (const Word& word : words) {
        const std::string missing = Game().spelling.MissingLetter(word.name);
        const auto same = [&](const std::string& letter) { return ToUpper(letter) == ToUpper(missing); };
        if (!missing.empty() && std::ranges::none_of(letters, same)) letters.push_back(missing);
    }
}

}  // namespace

RollControl& QuestManager::Reel(ReelMode mode) const {
    // Relies on ReelMode numbering Quest, First, Middle and Last from 0 in this order.
    return *std::array{QuestControll, FirstControll, MiddleControll, LastControll}.at(size_t(mode));
}

void QuestManager::setConfig() {
    anwserWord = Game().questionWord;
    Utils::DifferRandom(anwserWord);
    Log::Info("questionWord:{}", anwserWord.size());
    // Has to precede the reels' own setConfig, which makes the first cells out of this list.
    CarryEveryMissingLetter(Reel(Game().spelling.BlankMode()).alphabat, anwserWord);
    for (const ReelMode mode : kModes) {
        if (!Game().spelling.Shows(mode)) continue;
        Reel(mode).WordArr = anwserWord;
        Reel(mode).setConfig(mode, mode == ReelMode::Quest ? kPictureCells : kLetterCells);
    }
    _BinArea->SetActive(true);
    _BinArea->SetPosition(Reel(Game().spelling.BlankMode()).Object().Position());

    CountRounds(Game(), int(anwserWord.size()));
    if (!Game().IsTeacherMode()) TopBarManager::instance->SetCandyMax(maxQuest);
    Game().GameIntro();
}

void QuestManager::SetRound() {
    _BinArea->SetActive(true);
    // The first round still has the cells that setConfig made. Later rounds replace those that the
    // last spin left at their stops.
    if (currentRound > 0) Reel(Game().spelling.BlankMode()).RollControllReset();
    questWord = anwserWord.at(size_t(currentRound));
    QuestSpriteRenderer(currentRound);
    TopSpriteRenderer(currentRound);
    MiddleSpriteRenderer(currentRound);
    BottomSpriteRenderer(currentRound);
    Log::Info("예정된문제는 '{}' 입니다.", questWord.name);
    // Comes last, since it may queue a new spin, and that needs the targets set above.
    Game().OnRoundSetUp();
}

void QuestManager::Aim(ReelMode mode, int value) const {
    if (Game().spelling.Shows(mode)) Reel(mode).setSprite(anwserWord.at(size_t(value)).name);
}

void QuestManager::RollControllStart() {
    Game().GS = GameState::MIX;
    QrollStart();
}

// The starts lie 0.2 seconds apart. With four reels the stop is ordered at 0.6 + 1 = 1.6 seconds
// and taps open at 4.6; without the last reel both come 0.2 earlier.
void QuestManager::QrollStart() {
    QuestControll->RollControllStart();
    Game().DelayedCall(kNextReelAfter, Bind(&QuestManager::TrollStart));
}

void QuestManager::TrollStart() {
    FirstControll->RollControllStart();
    Game().DelayedCall(kNextReelAfter, Bind(&QuestManager::MrollStart));
}

void QuestManager::MrollStart() {
    MiddleControll->RollControllStart();
    if (Game().spelling.Shows(ReelMode::Last)) {
        Game().DelayedCall(kNextReelAfter, Bind(&QuestManager::BrollStart));
    } else {
        Game().DelayedCall(kSpinTime, Bind(&QuestManager::RollControllStop));
    }
}

void QuestManager::BrollStart() {
    LastControll->RollControllStart();
    Game().DelayedCall(kSpinTime, Bind(&QuestManager::RollControllStop));
}

void QuestManager::RollControllStop() {
    // This only orders the stop: a spinning reel goes on until its target comes in. Taps open
    // after a fixed time, whether or not the cells have settled.
    for (const ReelMode mode : kModes) Reel(mode).RollControllStop();
    Game().DelayedCall(kSettleTime, Game().Bind(&GameManager::GameStart));
}

void QuestManager::onQuestDown() {
    AudioManager::Instance->PlayEffAudio(questWord.audio, 1);
}

void QuestManager::OnLetterDown(ReelMode mode, const std::string& letter) {
    if (mode != Game().spelling.BlankMode()) return onQuestDown();
    Game().QuestCheckWordConfirm(letter, Game().spelling.MissingLetter(questWord.name));
}

void QuestManager::onAnswerWordRollZeroTurn() {
    _BinArea->SetActive(false);
    Reel(Game().spelling.BlankMode()).RollTurnUp();
}

}  // namespace pemby::_Game_Jackpot_Jackpot

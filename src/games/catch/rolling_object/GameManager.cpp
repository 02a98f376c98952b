/*
 * Runs the rounds of the wheel game: asks a question, fills the wheel with answers and judges what
 * the walker meets. SetGame takes hold of the current stage and wheel and arms the start button;
 * NextQuiz picks the Ask function for the lesson and gives its words to the stage. PlayClick then
 * moves READY to PLAY, and a right answer goes through REVIEW to Correct, which sets WAIT for
 * another stage or END. A wrong one can be tried again after Wrong has reset the stage. The
 * question's text, picture and sound live in curStageManager, so a stage must be set before
 * anything is asked.
 */
#include "games/catch/rolling_object/GameManager.h"

#include "games/catch/common/Spelling.h"
#include "games/catch/rolling_object/MoveManager.h"
#include "games/catch/rolling_object/PlayerMgr.h"
#include "games/catch/rolling_object/RotationManager.h"
#include "games/catch/rolling_object/StageManager.h"
#include "kit/AudioManager.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/RoundPass.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"

namespace pemby::RollingObject {
namespace {

/// The `speed` of the scroller between two stages.
constexpr float kChangeOverSpeed = 6;
/// Seconds that the game's own ending stays, beyond the length of the question's sound.
constexpr float kEndingTime = 1;

/// The letter of a name such as "b_ball".
std::string LetterOf(std::string_view name) {
    // "b_ball" gives "b", and a name without an underscore comes back whole.
    return Split(name, '_').front();
}

}  // namespace

void GameManager::OnCreate() {
    inst = this;
    SetGameState(GameState::WAIT);
}

void GameManager::Start() {
    using enum StudyType;
    LoadRounds();
    if (studyType == PHONICS_IMAGE || studyType == IMAGE_PHONICS_FIRST) phonicsInfo = Load("phonics");
    if (studyType == IMAGE_IMAGE) wordInfoExample = Load("word_e");
    Utils::DifferRandom(wordInfoExample);
    SetGameState(GameState::READY);
    SetMax();
}

void GameManager::SetGame(int round) {
    // Looked up anew for each round, as Azone may by then stand for another stage. The Ask
    // functions use curStageManager without a check, so this has to come first.
    curStageManager = moveManager->Azone->Get<StageManager>();
    curRotationManager = moveManager->Azone->Find(RotationManager::kName)->Get<RotationManager>();
    curRotationManager->isRot = true;
    curRotationManager->SetSpeed(targetSpeed);
    // Takes the scroller back from kChangeOverSpeed, which the end of the last round may have left
    // on.
    moveManager->SetSpeed(speedDf);
    // The teacher may start a round at any point of the one before.
    playerMgr->Recall();
    // Serves as a plain reset here: it resets the stage, puts the walker in its idle pose and arms
    // the start button.
    Wrong();
    SetGameState(GameState::READY);
    TargetRunner::SetGame(round);
}

void GameManager::NextQuiz(int /*round*/) {
    // Asked before anything is put on the stage, so a round without a possible answer never shows
    // its question.
    if (!CanAsk()) return PassOver();
    switch (studyType) {
        case StudyType::PHONICS_IMAGE: curStageManager->SetStage(AskLetter()); break;
        case StudyType::IMAGE_IMAGE: curStageManager->SetStage(AskPicture()); break;
        case StudyType::SOUND_IMAGE: curStageManager->SetStage(AskSound()); break;
        case StudyType::IMAGE_PHONICS_FIRST: curStageManager->SetStage(AskInitial()); break;
        default: break;
    }
}

void GameManager::Ask(const Word& question, SpritePtr picture) {
    curStageManager->questionTxt->text = Text::Escape(question.name);
    curStageManager->questionImage->sprite = std::move(picture);
    curStageManager->questionAudio = question.audio;
    Catch::Say(question);
}

bool GameManager::CanAsk() const {
    // Only a letter of the letters list has a picture for the wheel.
    if (studyType != StudyType::IMAGE_PHONICS_FIRST) return true;
    return FindLetter(phonicsInfo, Catch::FirstLetter(RoundWord().name)) != nullptr;
}

// A teacher chooses the rounds, and steps on from one that asks nothing.
void GameManager::PassOver() {
    // Shared by two ways out: the direct end, and the step to the next round when the count is
    // already full.
    const Function end = Bind([this] {
        moveManager->SetSpeed(kChangeOverSpeed);
        playerMgr->playerEnd();
        SetGameState(GameState::END);
    });
    RoundPass::instance->Pass(Round(), isMaterial, "its letter is not among the letters of the list",
                              {.clear = Bind([this] {
                                   objListAllDispose();
                                   // The walk stands until the round is left.
                                   SetGameState(GameState::READY);
                                   // A round can be passed over before any stage has been taken
                                   // up.
                                   if (!curStageManager) return;
                                   curStageManager->questionTxt->text.clear();
                                   curStageManager->questionImage->sprite = nullptr;
                               }),
                               // The next stage comes in, and with it the next round.
                               .next = Bind([this, end] {
                                   if (count->IsMax()) return end();
                                   moveManager->SetSpeed(kChangeOverSpeed);
                                   SetGameState(GameState::WAIT);
                               }),
                               .end = end});
}

Words GameManager::AskLetter() {
    const std::string letter = LetterOf(RoundWord().name);
    // Without its sound where the letters lack it.
    const Word* phonics = FindLetter(phonicsInfo, letter);
    curStageManager->ShowAsLetter();
    Ask(phonics ? *phonics : Word{.name = letter}, nullptr);
    Words words = wordInfo;
    // Drops every word with the asked letter, the round's own included, since Accepts would take
    // any of them as right. For "b", both "b_ball" and "b_bat" go.
    std::erase_if(words, [&](const Word& word) { return SameLetters(LetterOf(word.name), letter); });
    Utils::DifferRandom(words);
    // If all the words share the letter, nothing is left, and front needs an element to overwrite.
    if (words.empty()) words.emplace_back();
    // The answer replaces the first of the shuffled others: 8 words of which 2 have the letter
    // leave 6, and the result is the answer and 5 wrong ones.
    words.front() = RoundWord();
    return words;
}

Words GameManager::AskPicture() {
    Ask(RoundWord(), RoundWord().image);
    // Points into wordInfoExample, and the loop below compares addresses, so exactly this entry is
    // left out even if another has the same name.
    const Word* answer = FindWord(wordInfoExample, RoundWord().name);
    Words words;
    for (const Word& example : wordInfoExample) {
        if (&example != answer) words.push_back(example);
    }
    // Cuts the list to the seats, or fills it up with empty words. With 6 seats and 8 wrong
    // examples, 6 stay and the last of them then gives way to the answer. There must be at least
    // one seat for back to exist.
    words.resize(curStageManager->WordSeats());
    // Where the examples lack the word's other picture, its own.
    words.back() = answer ? *answer : RoundWord();
    // Shuffled last, or the answer would always sit in the last place.
    Utils::DifferRandom(words);
    return words;
}

Words GameManager::AskSound() {
    Ask(RoundWord(), speakerImage);
    // The size asks for no more words than there are: 6 seats and 4 words make a list of 4.
    Words words(std::min(curStageManager->WordSeats(), wordInfo.size()));
    Utils::DifferRandom(wordInfo, Round(), words);
    return words;
}

Words GameManager::AskInitial() {
    Ask(RoundWord(), RoundWord().image);
    Utils::DifferRandom(phonicsInfo);
    // Only the first few fit on the wheel, and the answer must be among them.
    const int places = int(curStageManager->WordSeats());
    const std::string initial = Catch::FirstLetter(RoundWord().name);
    const auto answer =
        std::ranges::find_if(phonicsInfo, [&](const Word& letter) { return SameLetters(letter.name, initial); });
    // With 6 places, an answer at index 9 trades places with a random one of the first 6, while
    // one at index 4 stays where it is.
    if (answer != phonicsInfo.end() && answer - phonicsInfo.begin() >= places) {
        std::iter_swap(answer, phonicsInfo.begin() + Random::Range(0, places));
    }
    return phonicsInfo;
}

void GameManager::playQuizSound() {
    if (gameState() != GameState::READY || !curStageManager) return;
    if (RoundWord().audio) Log::Info("{}", RoundWord().audio->name);
    // Plays the sound that Ask stored, which in PHONICS_IMAGE is the letter's and not that of the
    // round's word.
    AudioManager::Instance->PlayEffAudio(curStageManager->questionAudio, 1);
}

void GameManager::PlayClick() {
    Log::Info("PlayClick 1 : {}", int(gameState()));
    // A pause looks like READY, but its end would undo the start and leave the button disarmed.
    if (gameState() != GameState::READY || !isPlayerClick || isPause) return;
    playerMgr->animator->SetTrigger("cWalk");
    playerMgr->isChack = true;
    // Stays disarmed until Wrong runs, be it for another try or by way of SetGame.
    isPlayerClick = false;
    SetGameState(GameState::PLAY);
}

void GameManager::isPauseClick() {
    isPause = !isPause;
    // Saved only when a pause begins, and before the state is overwritten. A pause during PLAY
    // stores PLAY and shows READY; the second click brings PLAY back.
    if (isPause) curGameState = gameState();
    SetGameState(isPause ? GameState::READY : curGameState);
    if (curRotationManager) curRotationManager->isRot = !isPause;
}

std::string GameManager::QuestionText() const {
    return curStageManager->questionTxt->Plain();
}

// Must agree with how the wheel was filled. PHONICS_IMAGE compares the letters before the
// underscore, so "b_bat" answers "b_ball"; IMAGE_PHONICS_FIRST compares the target's name with the
// first letter of the word; the others want the very same name.
bool GameManager::Accepts(const std::string& name) const {
    const std::string& asked = RoundWord().name;
    if (studyType == StudyType::IMAGE_PHONICS_FIRST) return SameLetters(name, Catch::FirstLetter(asked));
    return studyType == StudyType::PHONICS_IMAGE ? SameLetters(LetterOf(name), LetterOf(asked)) : name == asked;
}

void GameManager::chackAni(bool right) {
    if (!right) return Wrong();
    StopChack();
    playerMgr->isChack = false;
    playerMgr->animator->SetTrigger("cWalk");
    playerMgr->animator->Play("success");
    SetGameState(GameState::REVIEW);
    // The stage is emptied and the candy given only in the callback, so the state remains REVIEW
    // until Say calls it.
    Catch::Say(RoundWord(), Bind([this] {
                   objListAllDispose();
                   Correct();
               }));
    moveManager->SetSpeed(kChangeOverSpeed);
}

void GameManager::KnockOut() {
    // The wheel turns on, and would sweep other targets through the walker.
    StopChack();
    playerMgr->isChack = false;
    // READY alone does not allow a new start: isPlayerClick is still false from PlayClick, so the
    // button does nothing until Wrong arms it.
    SetGameState(GameState::READY);
    playerMgr->chackAni(false);
    wrongSoundEffect->PlayRandomSoundEffect();
}

void GameManager::Correct() {
    Log::Info("Correct :");
    TopBarManager::instance->GetCandy();
    if (count->IsMax()) playerMgr->playerEnd();
    // PassOver leads to the same two states, but without the candy.
    SetGameState(count->IsMax() ? GameState::END : GameState::WAIT);
}

void GameManager::Wrong() {
    moveManager->ResetStage();
    if (curStageManager) curStageManager->SetIsChackReset();
    playerMgr->animator->SetTrigger("cIdle");
    isPlayerClick = true;
}

void GameManager::StopChack() const {
    if (curStageManager) curStageManager->SetIsChackNo();
}

void GameManager::objListAllDispose() const {
    Log::Info("objListAllDispose");
    if (curStageManager) curStageManager->RemoveStage();
}

// Ends the game in one of three ways: the kit's celebration if there is no own ending, just the
// idle pose if isMaterial is set, or else the own ending followed by the kit's callback.
void GameManager::End() {
    Log::Info("End End : ");
    EndingEffect& celebration = *EndingEffect::instance;
    if (!ending) return celebration.ShowEffect();
    if (isMaterial) return playerMgr->animator->SetTrigger("cIdle");
    ending->SetActive(true);
    const ClipPtr& sound = curStageManager->questionAudio;
    // The ending outlasts the question's sound by a second: 2.5 seconds of sound make 3.5, and a
    // question without sound makes 1.
    Utils::Invoke(celebration.Bind(&EndingEffect::DefaltCallback), (sound ? sound->length : 0) + kEndingTime);
}

}  // namespace pemby::RollingObject

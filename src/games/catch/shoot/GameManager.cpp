/*
 * Runs the rounds of the penalty game and sends out its targets. A round shows its word, or a
 * speaker when it is asked by ear, says it and opens PLAY; a kick sets WAIT until `Wrong` allows
 * another. `Spawn` runs beside this and does not wait for rounds.
 */
#include "games/catch/shoot/GameManager.h"

#include "games/catch/shoot/Ball.h"
#include "games/catch/shoot/TargetObj.h"
#include "kit/Utils.h"
#include "platform/core/Log.h"

namespace pemby::Shoot {

void GameManager::OnCreate() {
    inst = this;
    LoadRounds();
    const Words extraWord = Load("_word");
    listWord = wordInfo;
    listWord.insert(listWord.end(), extraWord.begin(), extraWord.end());
    Utils::DifferRandom(listWord);
}

void GameManager::Start() {
    SpawningRunner::Start();
    // `Spawn` indexes the list and takes a remainder by its size, so it must not start on an empty
    // one.
    if (!wordInfo.empty() && !listWord.empty()) StartCoroutine(Spawn());
}

Routine GameManager::Spawn() {
    // After the last word it starts over: with five words the indices run 0 to 4 and then 0 again.
    for (;; tgCnt = (tgCnt + 1) % listWord.size()) {
        TargetObj& target = *Object().Instantiate(targetObj).Get<TargetObj>();
        target.setWord(listWord[tgCnt]);
        target.MoveStart();
        co_await Seconds(SendingGap());
    }
}

void GameManager::NextQuiz(int /*round*/) {
    const bool byEar = VelmoGameCategory == GameCategory::Sound_To_Pic;
    questionSp->Object().SetActive(byEar);
    questionSp->sprite = speaker;
    questionTxt->Object().SetActive(!byEar);
    questionTxt->text = Text::Escape(RoundWord().name);
    QuestionSound();
    SetGameState(GameState::PLAY);
}

void GameManager::chackAni(bool right) {
    // A teacher's step during the flight has opened a round, in which no second shot may cut this answer short.
    SetGameState(GameState::WAIT);
    ball->Rebound(right);
    striker->Play(right ? "cheer" : "droop");
}

void GameManager::Correct() {
    Log::Info("Correct :");
    Reward();
}

}  // namespace pemby::Shoot

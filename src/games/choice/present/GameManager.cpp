#include "games/choice/present/GameManager.h"

#include <numeric>

#include "kit/Letters.h"
#include "kit/Utils.h"
#include "platform/core/Log.h"

namespace pemby::Present {
namespace {

// Seconds.
constexpr float kExamplesWait = 2;
constexpr float kRevealTime = 1.5f;
constexpr float kTeacherReplayWait = 2;

}  // namespace

void GameManager::OnCreate() {
    instance = this;
    InitGame();
}

void GameManager::LoadContentsData() {
    questionWord = LoadList("question");
    answerWord = LoadList("answer");
    const Words shared = eachExample ? Words() : LoadList("example");
    exampleWord.clear();
    for (const Word& question : questionWord) {
        exampleWord.push_back(eachExample ? LoadList("example_" + question.name) : shared);
    }
}

void GameManager::InitGame() {
    LoadContentsData();
    roundArrayIndex.resize(questionWord.size());
    std::iota(roundArrayIndex.begin(), roundArrayIndex.end(), 0);
    Utils::DifferRandom(roundArrayIndex);
    Prepare(questionWord.size());
}

void Question::SetRound() {
    FadingQuestion::SetRound();
    // A teacher's first word is heard at once, and again after the character's greeting.
    if (quiz->IsTeacherMode() && Medium() == ContentsType::SOUND && quiz->currentRound == 0) ViewQuestion();
}

void Question::ClearRound() {
    if (Medium() == ContentsType::TEXT) return;
    const GameManager& game = *GameManager::instance;
    const bool isPicture = Medium() == ContentsType::IMAGE;
    const bool hasAnswer = game.QuestionIndex() < game.answerWord.size();
    Reveal((isPicture && hasAnswer ? game.answerWord[game.QuestionIndex()] : Asked()).image);
    if (!game.IsTeacherMode()) {
        Choice::Say(Asked());
    } else if (isPicture) {
        Utils::Invoke(Bind([this] { Choice::Say(Asked()); }), kTeacherReplayWait);
    }
}

void Examples::SetRound() {
    FadeOutExample(0);
    const GameManager& game = *GameManager::instance;
    const size_t question = game.QuestionIndex();
    const Words& list = game.exampleWord.at(question);
    const Word& asked = game.QuestionWord();
    // An own list has a word for each slot, so this shuffles it; from a longer one the answer is never left out. A
    // shared list runs beside the questions, and where it does not the answer is dealt all the same.
    const bool beside = !game.eachExample && question < list.size() && SameLetters(list[question].name, asked.name);
    exampleWord =
        beside ? Choice::DealExamples(list, int(question), SlotCount()) : Choice::DealAround(list, asked, SlotCount());
    if (!game.eachExample && !game.IsTeacherMode()) Log::Info("{}", asked.name);
    Invoke(&Examples::ViewExample, kExamplesWait);
    ChangeClickable(true);
}

void Examples::OnClickObject(int objectNum) {
    if (!TakesTap(objectNum)) return;
    if (!SameLetters(Example(objectNum).name, GameManager::instance->QuestionWord().name)) return MarkWrong(objectNum);
    Reward(objectNum);
    if (!quiz->IsTeacherMode()) Invoke(&Examples::ClearRound, kRevealTime);
    quiz->questionObject->ClearRound();
}

}  // namespace pemby::Present

/*
 * Runs a quiz in which a climber gains a step for a right answer and drops to the start for a
 * wrong one. SetGame brings the climber to the round's step before the round is set up. A tap
 * speaks the example, Judge compares first letters, and after a pause ClearRound goes on or
 * FailRound sends the climber back up. The parts share the game state, which Travel sets to WAIT,
 * so code that wants PLAY must set it after the move.
 */
#include "games/choice/banana/GameManager.h"

#include "kit/Utils.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"

namespace pemby::Banana {
namespace {

// Seconds.
constexpr float kTravelTime = 1.5f;
// Longer than the travel time, so the climb that Judge starts has ended before the next round
// begins.
constexpr float kVerdictTime = 2;
constexpr float kEndingTime = 2;

/// World units within which the climber counts as having arrived.
constexpr float kThere = 0.001f;
constexpr std::string_view kBlankBox = "<size=8>ㅁ</size>";

GameManager& Game() {
    return *GameManager::instance;
}

bool BeginsLikeRound(const Word& word) {
    return Choice::BeginAlike(word, Game().RoundWord());
}

}  // namespace

void GameManager::Init() {
    instance = this;
    questionWord = LoadList("question");
    examplesWord = LoadList("examples");
    // A reference, so that the member itself is reordered. Its size gives the number of rounds.
    Words& rounds = roundStandard == RoundStandard::EXAMPLE ? examplesWord : questionWord;
    Utils::DifferRandom(rounds);
    Prepare(rounds.size());
}

const Word& GameManager::RoundWord() const {
    // `at` throws past the end, so the list read here needs at least as many words as there are
    // rounds.
    return (questionType == QuestionType::ALPHABET_IMAGE ? examplesWord : questionWord).at(size_t(currentRound));
}

void GameManager::SetGame(int round) {
    // Comes first because it sets WAIT, which would otherwise replace the state that the base call
    // leaves.
    Climber().AnimateClimb(round);
    QuizManager::SetGame(round);
}

void GameManager::ClearRound() {
    count->IsMax() ? EndGame() : count->NextCount();
}

void GameManager::AnswerWrong() {
    Log::Info("오답");
    wrongSound->PlayRandomSoundEffect();
    Climber().AnimateFalldown();
}

void GameManager::EndGame() {
    gameState = GameState::END;
    Log::Info("게임종료");
    questionObject->EndGame();
    questionObject->Object().Find("Tree")->Get<Animator>()->Play("ending");
    // A teacher's game stays on the ending.
    if (!IsTeacherMode()) Utils::Invoke(Bind([this] { Finish(); }), kEndingTime);
}

void GameManager::ResetGame() {
    Utils::DifferRandom(questionWord);
    count->SetCount(Count::minCount());
}

void Question::Init() {
    // The way is divided by the rounds, so the last right answer lands on endPosition: 10 units
    // over 5 rounds give steps of 2. The `max` keeps an empty game from dividing by zero.
    oneStep = (endPosition->localPosition - startPosition->localPosition) / float(std::max(1, quiz->maxRound));
    const OutputType output = Game().questionOutputType;
    if (output == OutputType::SOUND) return;
    questionImage->Object().SetActive(output != OutputType::TEXT);
    questionText->Object().SetActive(output != OutputType::IMAGE);
}

void Question::SetRound() {
    const GameManager& game = Game();
    // A word that no letter asks for asks for itself, so that its round can still be won.
    const std::optional<int> letter = game.questionType == QuestionType::ALPHABET_IMAGE
                                          ? Choice::FirstWhere(game.questionWord, BeginsLikeRound)
                                          : std::nullopt;
    // In ALPHABET_IMAGE the round's word is an example, so the first question that begins like it
    // is asked.
    currentQuestion = letter ? game.questionWord[size_t(*letter)] : game.RoundWord();
    questionImage->sprite = currentQuestion.image;
    if (game.questionType == QuestionType::FIRST_BLANK_IMAGE_ALPHABET) {
        // "cat" shows as the box and "at". After a right answer BlankText can put the whole word
        // back.
        questionText->text = WordText::Blank(currentQuestion.name, 0, kBlankBox);
    }
    Choice::Say(currentQuestion);
}

void Question::BlankText(std::string_view txt) const {
    if (Game().questionOutputType == OutputType::IMAGE_TEXT) questionText->text = Text::Escape(txt);
}

void Question::AnimateClimb(int round) {
    Travel(startPosition->localPosition + oneStep * float(round), "success");
}

void Question::AnimateFalldown() {
    Travel(startPosition->localPosition, "fail");
}

void Question::Travel(Vec2 target, std::string_view state) {
    quiz->gameState = GameState::WAIT;
    GameObject& climber = animator->Object();
    // Nearness alone is not enough: a climber that has just set out is still close to its old
    // place, and its tween must be replaced.
    if (Distance(climber.localPosition, target) < kThere && !Tweens::IsTweening(climber)) return;
    // An answer can be judged while the climber is still on its way back up.
    Tweens::Kill(climber);
    PlayAnimation(state);
    Tweens::LocalMove(climber, target, kTravelTime).SetEase(Ease::InOutSine).OnComplete(Bind([this] {
        PlayAnimation("idle");
    }));
}

void Examples::SetRound() {
    const GameManager& game = Game();
    if (game.questionType == QuestionType::ALPHABET_IMAGE) {
        MakeNonDupleExample();
    } else {
        // Where no example begins like the question, the question itself is dealt, so that the round can be won.
        exampleWord = Choice::DealAround(game.examplesWord, BeginsLikeRound, game.RoundWord(), SlotCount());
    }
    FillAll(game.exampleOutputType == OutputType::TEXT);
}

void Examples::MakeNonDupleExample() {
    // The round number is also the index of the answer, as RoundWord reads the same list in this
    // type.
    exampleWord = Choice::DealDistinctInitials(Game().examplesWord, quiz->currentRound, SlotCount());
}

void Examples::OnClickObject(int ojectNumber) {
    // The verdict waits until the example has been spoken.
    if (TakesTap(ojectNumber)) Choice::Say(Example(ojectNumber), Bind([this, ojectNumber] { Judge(ojectNumber); }));
}

void Examples::Judge(int slot) {
    const GameManager& game = Game();
    // The first letter decides, so for "cat" an example "cow" wins as well.
    if (!Choice::BeginAlike(Example(slot), game.RoundWord())) {
        MarkWrong(slot);
        return Invoke(&Examples::FailRound, kVerdictTime);
    }
    Log::Info("정답");
    MarkRight(slot);
    // Goes to the next round's step at once, so the SetGame that follows finds the climber there
    // and moves nothing.
    game.Climber().AnimateClimb(game.currentRound + 1);
    if (game.questionType == QuestionType::FIRST_BLANK_IMAGE_ALPHABET) game.Climber().BlankText(game.RoundWord().name);
    game.correctSound->PlayRandomSoundEffect();
    if (!game.IsTeacherMode()) TopBarManager::instance->GetCandy();
    Invoke(&Examples::ClearRound, kVerdictTime);
}

void Examples::ClearRound() {
    if (!quiz->IsTeacherMode()) return quiz->ClearRound();
    // A teacher's game stops here and does not go on by itself.
    quiz->gameState = GameState::REVIEW;
}

void Examples::FailRound() {
    Game().Climber().AnimateClimb(quiz->currentRound);
    // Must follow the climb, which sets WAIT. The next answer may then come while the climber is
    // still rising.
    quiz->gameState = GameState::PLAY;
}

}  // namespace pemby::Banana

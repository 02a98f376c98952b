/*
 * Runs the game from the customer's arrival to the ending and keeps the question and the examples
 * on the same round. The counter, or in child mode `ClearRound`, calls `SetGame`, which skips a
 * round that cannot be won, lets the base class set up a playable one, or ends the game. A tap
 * reaches `Examples::OnClickObject`, and a right one passes through `Reward` to `AnswerCorrect`,
 * which in child mode starts the timer for the next round. `Question` and `Examples` read the
 * current round through `Game()`, so `instance` must be set before a round is.
 */
#include "games/choice/gas_station/GameManager.h"

#include "games/choice/gas_station/Answers.h"
#include "kit/Instance.h"
#include "kit/Utils.h"
#include "kit/rounds/RoundPass.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby::GasStation {
namespace {

// Seconds.
constexpr float kArrivalTime = 2;
constexpr float kFillingTime = 2.5f;
constexpr float kEndingTime = 2;

/// World units between a first blank and the text that follows it.
constexpr float kBlankGap = 0.05f;

GameManager& Game() {
    return *GameManager::instance;
}

void LogTap(QuestionType type, const std::string& question, const std::string& example) {
    if (type == QuestionType::IMAGE_ALPHABET) {
        Log::Info("check...:{}, {}, {}", question, Contains(question, "_") ? "True" : "False", example);
    } else if (type != QuestionType::BLACKIMAGE_IMAGE && type != QuestionType::SOUND_IMAGE) {
        Log::Info("{}", question);
    }
}

bool Answers(const GameManager& game, const Word& question, const Word& example) {
    return IsRight(game.questionType, question.name, example.name);
}

/// What is dealt where no example answers the question: the question itself, or the letter that answers it.
Word MadeAnswer(const GameManager& game, const Word& question) {
    const std::string answer = AnswerOf(game.questionType, question.name);
    return answer == question.name ? question : Word{.name = answer};
}

/// Whether a right example can be shown: one of the list, or else the one that is made.
bool CanBeAnswered(const GameManager& game, const Word& question) {
    const auto answers = [&](const Word& example) { return Answers(game, question, example); };
    if (std::ranges::any_of(game.examplesWord, answers)) return true;
    const Word made = MadeAnswer(game, question);
    // A made letter, such as "b" for "box", has a name but no picture, so it helps only where the
    // examples are texts.
    return game.exampleOutputType == OutputType::TEXT ? !made.name.empty() : made.image != nullptr;
}

}  // namespace

void GameManager::Start() {
    Init();
    // `Configure` has switched the counter off, so no round begins during these two seconds.
    Invoke(&GameManager::StartCounter, kArrivalTime);
}

void GameManager::StartCounter() {
    // The counter asks for its first round only in its start step, by when it has its maximum.
    count->SetEnabled(true);
    count->SetMaxCount(maxRound);
}

void GameManager::Init() {
    instance = this;
    gameState = GameState::READY;
    if (!Instance::instance->jsonFileName.empty()) {
        questionWord = LoadList("question");
        examplesWord = LoadList("examples");
    }
    // Taken after loading, since the list may just have been replaced; each question is one round.
    maxRound = int(questionWord.size());
    RequireRounds(questionWord.size());
    QuizManager::Start();
    Utils::DifferRandom(questionWord);
    questionObject->Init();
    exampleObject->Init();
}

void GameManager::SetGame(int round) {
    // A child is not kept in a round that cannot be won, where a teacher moves on with the counter.
    if (round < maxRound && !IsTeacherMode() && !CanBeAnswered(*this, questionWord[size_t(round)])) {
        // `next` runs the test again on the round after, so several unanswerable questions in a
        // row are passed one by one.
        return RoundPass::instance->Pass(
            round, false, fmt::format("nothing can be shown that answers \"{}\"", questionWord[size_t(round)].name),
            {.next = Bind([this, round] { SetGame(round + 1); }), .end = Bind([this] { SetGame(maxRound); })});
    }
    // With five questions, rounds 0 to 4 are played and round 5 falls through to the ending.
    if (round < maxRound) return QuizManager::SetGame(round);
    gameState = GameState::END;
    Log::Info("게임종료");
    questionObject->EndGame();
    Invoke(&GameManager::EndGame, kEndingTime);
}

void GameManager::AnswerCorrect() {
    // In `REVIEW` a teacher can tap on to hear words again; `WAIT` takes no taps at all while the
    // pump fills.
    gameState = IsTeacherMode() ? GameState::REVIEW : GameState::WAIT;
    Log::Info("정답");
    correctSound->PlayRandomSoundEffect();
    questionObject->PlayAnimation("success");
    if (IsTeacherMode()) return;
    TopBarManager::instance->GetCandy();
    Invoke(&GameManager::ClearRound, kFillingTime);
}

void GameManager::ResetGame() {
    // A pending step would otherwise carry the restarted game on to another round.
    CancelInvoke(&GameManager::ClearRound);
    Utils::DifferRandom(questionWord);
    count->SetCount(Count::minCount());
}

void Question::Init() {
    // Kept once so that `ShowFirstBlank` measures each shift from the same place; shifts would add
    // up otherwise. An object question has no `blankText`.
    if (blankText) pos = blankText->Object().Parent()->localPosition;
    PlayAnimation("intro");
}

void Question::SetRound() {
    const Word& word = Game().Asked();
    if (Game().isQuestionObject) {
        // Children are matched by name, so a word without a namesake here leaves them all switched
        // off.
        for (GameObject* child : childObject->Children()) child->SetActive(false);
        if (GameObject* asked = childObject->Find(word.name)) asked->SetActive(true);
    } else {
        Show(word);
    }
    Choice::Say(word);
}

void Question::Show(const Word& word) const {
    questionImage->sprite = word.image;
    // Must come before the texts are set: in some layouts `blankText` is the same text as
    // `leftText` or `questionText`, and clearing it later would wipe the word.
    SetBlankText("");
    switch (Game().questionOutputType) {
        case OutputType::IMAGE: questionText->text.clear(); break;
        case OutputType::TEXT:
            questionImage->sprite = nullptr;
            questionText->text = Text::Escape(word.name);
            break;
        case OutputType::SOUND: {
            const bool onBackdrop = Game().questionOutputType2 == OutputType2::AIR_SOUND;
            if (onBackdrop) speakerBackImage->Object().SetActive(true);
            questionImage->sprite = onBackdrop ? nullptr : speakerImage;
            break;
        }
        case OutputType::FIRSTBLANK: ShowFirstBlank(word.name); break;
        case OutputType::MIDDLEBLANK:
            leftText->text = Text::Escape(LetterAt(word.name, 0));
            rightText->text = Text::Escape(LetterAt(word.name, 2));
            blankText->Object().Parent()->SetActive(true);
            break;
        case OutputType::ENDBLANK: leftText->text = WordText::Blank(word.name, -1, "<mark>iiii</mark>"); break;
    }
}

void Question::ShowFirstBlank(const std::string& name) const {
    questionText->text = WordText::Blank(name, 0, "   ");
    // Half the text's width plus the gap, left of the stored place: from 1.15, a text 2 units wide
    // puts the blank at 0.1.
    const Vec2 newPos{pos.x - (questionText->Measure().x / 2 + kBlankGap), pos.y};
    blankText->Object().Parent()->localPosition = newPos;
}

void Question::OnClickObject() {
    if (quiz->gameState == GameState::PLAY || quiz->gameState == GameState::REVIEW) Choice::Say(Game().Asked());
}

void Question::SetOriginImage(SpritePtr image) const {
    // No picture is wired when the question is an object.
    if (!questionImage) return;
    questionImage->sprite = std::move(image);
    if (Game().questionOutputType2 == OutputType2::AIR_SOUND) speakerBackImage->Object().SetActive(false);
}

void Question::SetBlankText(std::string text) const {
    if (blankText) blankText->text = std::move(text);
}

void Examples::SetRound() {
    const GameManager& game = Game();
    const auto answers = [&](const Word& example) { return Answers(game, game.Asked(), example); };
    exampleWord = Choice::DealAround(game.examplesWord, answers, MadeAnswer(game, game.Asked()), SlotCount());
    FillAll(game.exampleOutputType == OutputType::TEXT);
}

void Examples::OnClickObject(int ojectNumber) {
    Log::Info("{}.......", ojectNumber);
    const GameManager& game = Game();
    if (game.gameState == GameState::REVIEW) Choice::Say(Example(ojectNumber));
    // `AnswerCorrect` takes the state off `PLAY`, and from then on a tap can no longer score.
    if (game.gameState != GameState::PLAY) return;
    const std::string& example = Example(ojectNumber).name;
    LogTap(game.questionType, game.Asked().name, example);
    IsRight(game.questionType, game.Asked().name, example) ? Reward(ojectNumber) : MarkWrong(ojectNumber);
}

void Examples::Reward(int slot) {
    GameManager& game = Game();
    const auto& question = dynamic_cast<Question&>(*game.questionObject);
    const Word& example = Example(slot);
    const bool silhouette = game.questionType == QuestionType::BLACKIMAGE_IMAGE;
    if (silhouette) question.SetOriginImage(example.image);
    if (game.questionType == QuestionType::SOUND_IMAGE) question.SetOriginImage(game.Asked().image);
    if (const auto filled =
            FilledBlank(game.questionType, game.questionCharactorType, game.Asked().name, example.name)) {
        question.SetBlankText(*filled);
    }
    MarkRight(slot);
    // The gauge works out its level from `currentRound`, so this must be raised before
    // `ClearRound` steps on.
    pumped.Raise(slot);
    if (silhouette && game.questionCharactorType == CharactorType::Spaceship) {
        // Here the praise and the fill timer wait for the spoken name.
        Choice::Say(example, game.Bind(&GameManager::AnswerCorrect));
    } else {
        game.AnswerCorrect();
    }
}

}  // namespace pemby::GasStation

/*
 * Deals and judges a round that is answered twice, once in each row of slots. SetRound deals both
 * rows and joins them in exampleWord, so that one slot number covers both and StepOf tells the
 * row. A tap passes through OnClickObject to Accept, then to PassFirstStep or PassSecondStep, and
 * FinishRound closes the round once the word has been said. currentStep decides which row shows
 * and takes taps; after the second step it becomes kReview in teacher mode and kFirst otherwise.
 * The question and the word lists come from GameManager::instance.
 */
#include "games/choice/fade_in_out_1_1_1/Examples.h"

#include "kit/Letters.h"
#include "kit/Utils.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/motion/Tween.h"

namespace pemby::FadeInOut_1_1_1 {
namespace {

// Seconds.
constexpr float kFirstStepWait = 4;
constexpr float kFadeTime = 1;
constexpr float kAnswerStays = 1.5f;

bool AsksByLetter() {
    return GameManager::instance->gameType == GameType::LETTER_IMAGE_WORD;
}

/// In either case.
bool HasQuestionsLetter(const Word& word) {
    return ToLower(LetterAt(word.name, 0)) == ToLower(LetterAt(GameManager::instance->QuestionWord().name, 0));
}

/// Content that lacks the question's own example still has the question dealt, so that the round can be won.
Words DealAroundQuestion(const Words& candidates, size_t slots) {
    const Word& asked = GameManager::instance->QuestionWord();
    const auto fits = [&](const Word& word) { return SameLetters(word.name, asked.name); };
    return Choice::DealAround(candidates, fits, asked, int(slots));
}

}  // namespace

void Examples::Init() {
    QuizExamples::Init();
    // Both rows must be built by now. These sizes mark the border between the rows for StepOf, and
    // each deal reads its vector's size as the number of slots to fill.
    firstStepExample.assign(size_t(GameManager::instance->example1Object->ChildCount()), {});
    secondStepExample.assign(size_t(GameManager::instance->example2Object->ChildCount()), {});
    HideAll();
}

ContentsType Examples::OutputOf(int slot) const {
    const GameManager& game = *GameManager::instance;
    return StepOf(slot) == kFirst ? game.example1OutputType : game.example2OutputType;
}

// Null means that there is nothing to fade, so callers test the result before using it.
Drawable* Examples::Face(int slot) const {
    return OutputOf(slot) == ContentsType::SOUND ? nullptr : &Fill(slot, OutputOf(slot) == ContentsType::TEXT);
}

void Examples::HideAll() const {
    for (const auto& picture : exampleImage) Utils::FadeOut(*picture, 0);
    for (const auto& text : exampleText) Utils::FadeOut(*text, 0);
}

void Examples::ClearColor() const {
    for (const auto& frame : frames) {
        // A tint that is still waiting or running would go on to change the colour set below.
        Tweens::Kill(*frame);
        frame->color = Palette::kWhite;
    }
    for (const auto& text : exampleText) text->color = Palette::kInk;
}

void Examples::SetRound() {
    const GameManager& game = *GameManager::instance;
    if (game.example1OutputType != ContentsType::SOUND) DealFirstStep();
    if (game.example2OutputType != ContentsType::SOUND) DealSecondStep();
    // First row, then second, to match StepOf: with three frames in each row, slot 4 is the second
    // entry of secondStepExample.
    exampleWord = firstStepExample;
    exampleWord.insert(exampleWord.end(), secondStepExample.begin(), secondStepExample.end());
    ClearColor();
    // Set before ViewExample, which hides both rows and starts the first only in this step.
    currentStep = kFirst;
    ViewExample();
}

// A letter must point to one picture only. Where the first step lacks the word, its picture is that of the second
// step, which is to be named after it; the question's own picture is of the letter.
void Examples::DealFirstStep() {
    const GameManager& game = *GameManager::instance;
    Words candidates = game.firstStepWord;
    if (AsksByLetter()) {
        const std::string& asked = game.QuestionWord().name;
        const Word* own = FindLetter(candidates, asked);
        if (!own) own = FindLetter(game.secondStepWord, asked);
        // Copied, because own may point into candidates, whose entries the next line moves. Asked
        // for "apple", the list apple, ant, bear becomes bear, apple.
        const Word answer = own ? *own : game.QuestionWord();
        std::erase_if(candidates, HasQuestionsLetter);
        candidates.push_back(answer);
    }
    firstStepExample = DealAroundQuestion(candidates, firstStepExample.size());
}

// After a letter all the words begin with it, so that the rest has to be read.
void Examples::DealSecondStep() {
    // Works on a copy, since the filter below must not shorten the game's list for later rounds.
    Words candidates = GameManager::instance->secondStepWord;
    if (AsksByLetter() && GameManager::instance->example2OutputType == ContentsType::TEXT) {
        std::erase_if(candidates, std::not_fn(HasQuestionsLetter));
        for (const Word& candidate : candidates) Log::Info("{}", candidate.name);
    }
    secondStepExample = DealAroundQuestion(candidates, secondStepExample.size());
}

// Calls both rows each time; each checks currentStep, so only one starts to appear. In the second
// step nothing is hidden, and the answered first row stays in sight.
void Examples::ViewExample() {
    if (currentStep == kFirst) HideAll();
    ViewExample1();
    ViewExample2();
}

void Examples::ViewExample1() {
    for (int slot = 0; slot < FirstSlots(); ++slot) {
        Drawable* face = Face(slot);
        // Waits 4 seconds and fades for 1, so the first row is fully shown 5 seconds after the
        // round is set.
        if (face && currentStep == kFirst) Tweens::Fade(*face, 1, kFadeTime).SetDelay(kFirstStepWait);
    }
}

void Examples::ViewExample2() {
    for (int slot = FirstSlots(); slot < SlotCount(); ++slot) {
        Drawable* face = Face(slot);
        if (face && currentStep == kSecond) Utils::FadeIn(*face, kFadeTime);
    }
}

void Examples::OnClickObject(int objectNum) {
    if (quiz->gameState != GameState::PLAY && quiz->gameState != GameState::REVIEW) return;
    const Word& tapped = Example(objectNum);
    // Comes before the check of the step, because in review a tap in either row just says its
    // word.
    if (currentStep == kReview) {
        Log::Info("{}", tapped.name);
        return Choice::Say(tapped);
    }
    // A tap in the row whose turn it is not is ignored rather than marked wrong.
    if (StepOf(objectNum) != currentStep) return;

    const Word& asked = GameManager::instance->QuestionWord();
    // Outside teacher mode the first step needs only the right initial: for "apple", "ant" passes
    // there but fails in the second step.
    const bool byInitial = currentStep == kFirst && !quiz->IsTeacherMode();
    if (byInitial ? !Choice::BeginAlike(tapped, asked) : !SameLetters(tapped.name, asked.name))
        return MarkWrong(objectNum);
    Accept(objectNum);
    currentStep == kFirst ? PassFirstStep() : PassSecondStep(objectNum);
}

void Examples::Accept(int slot) const {
    if (quiz->IsTeacherMode()) {
        Log::Info("정답 : {} / {}", Example(slot).name, GameManager::instance->QuestionWord().name);
    } else {
        Log::Info("정답");
    }
    MarkRight(slot);
    // A picture keeps its own colours, so its frame is tinted instead; a text is coloured itself.
    if (OutputOf(slot) == ContentsType::IMAGE) frames.at(size_t(slot))->color = correctImageColor;
    if (OutputOf(slot) == ContentsType::TEXT) exampleText.at(size_t(slot))->color = correctTextColor;
}

void Examples::PassFirstStep() {
    // Must change first, or ViewExample would hide everything and start the first row again.
    currentStep = kSecond;
    ViewExample();
}

// Until the word has been said, another right tap only says it again and takes the place of the pending finish.
void Examples::PassSecondStep(int slot) {
    if (quiz->IsTeacherMode()) quiz->gameState = GameState::REVIEW;
    // Says the question as well, so it comes before the Say that carries FinishRound.
    question->ViewQuestion();
    Choice::Say(AsksByLetter() ? Example(slot) : GameManager::instance->QuestionWord(), Bind(&Examples::FinishRound));
}

void Examples::FinishRound() {
    quiz->correctSound->PlayRandomSoundEffect();
    if (quiz->IsTeacherMode()) {
        currentStep = kReview;
        return;
    }
    // The frames stay in sight for a while, but the round has had its candy.
    quiz->gameState = GameState::WAIT;
    // Taps are already shut out by WAIT, so resetting the step cannot reopen the first row.
    currentStep = kFirst;
    TopBarManager::instance->GetCandy();
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (Drawable* face = Face(slot)) Tweens::Fade(*face, 0, kFadeTime).SetDelay(kAnswerStays);
        Tweens::Tint(*frames.at(size_t(slot)), Palette::kWhite, kFadeTime).SetDelay(kAnswerStays);
    }
    Invoke(&Examples::ClearRound, kAnswerStays + kFadeTime);
}

}  // namespace pemby::FadeInOut_1_1_1

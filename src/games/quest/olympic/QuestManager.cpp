/*
 * Sets up a round, runs its timed opening and passes taps on to the game. The deal fills
 * shakeExamplesWord with indexes into the game's examplesWord, a shuffle spreads them, and each
 * box then gets its own copy in answerWords, which is what a tap hands over for judging. Two
 * delayed calls follow one another from there: the boxes flash, then the question pops in and the
 * game opens for picks.
 */
#include "games/quest/olympic/QuestManager.h"

#include "kit/AudioManager.h"
#include "kit/Deal.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/motion/Tween.h"

namespace pemby::Olympic {
namespace {

// Seconds.
constexpr float kSlideTime = 0.2f;
constexpr float kBeforeFlash = 0.5f;
constexpr float kFlashTime = 1;  // In, and as long again out.
// Counted from the start of the flash, which takes 2 seconds in and out, so the question pops in
// while the items still fade.
constexpr float kFlashToQuestion = 1.5f;
constexpr float kRevealTime = 0.5f;  // A right item waits this long for the lid, and rises for as long.
constexpr float kHintTime = 0.5f;

/// The world height to which a right item rises.
constexpr float kRevealY = -0.4f;
// Both orders lie above the 20 that Scene.cpp gives the boxes, or an item could vanish behind its
// box.
constexpr int kFlashOrder = 30;
constexpr int kRevealOrder = 29;

// OnCreate sets the instance, so a GameManager must exist before a round is set.
GameManager& Game() {
    return *GameManager::instance;
}

}  // namespace

void QuestManager::ClearDisplays() {
    question->Clear();
    for (const Ref<WordCard>& answer : answers) answer->Clear();
}

void QuestManager::SetGame(int) {
    SetRound();
}

void QuestManager::SetRound() {
    Game().AbandonRound();
    TakeQuestion();
    Game().GameReady();
    // A letter that the lesson has no picture or sound of can only be asked in writing.
    if (Game().Rules().asksByLetter && !AsksAloud() && Game().VelmoQuestOutPutTpye != GameOutPutTpye::TEXT) {
        return Game().PassRound(
            fmt::format("the letters of the lesson lack a picture or sound of that of \"{}\"", questWord.name),
            Bind(&QuestManager::ClearDisplays));
    }
    DealExamples();
    QuestSpriteRenderer();
    // A list of more than three is dealt with the answer at entry 0, so unshuffled it would lie in
    // the first box every time.
    Utils::DifferRandom(shakeExamplesWord);
    for (int box = 0; box < kBoxes; ++box) RepeaterAnswer(box, shakeExamplesWord[size_t(box)]);
    SetExamplesPosition();
    Quest::MaxUtil::DelayedCall(Game(), Bind(&QuestManager::SetPlayQuestion), kBeforeFlash);
}

void QuestManager::DealExamples() {
    // A reference, so an answer added below joins the game's own list, where the dealt indexes can
    // reach it.
    Words& examples = Game().examplesWord;
    const std::string accepted = Game().AcceptedName(questWord);
    const auto answers = [&](const Word& example) { return Game().Accepts(example.name, questWord); };
    // Without its answer the round could never be finished.
    if (std::ranges::none_of(examples, answers)) examples.push_back({accepted, questWord.image, questWord.audio});
    if (examples.size() <= kBoxes) {
        for (size_t i = 0; i < examples.size(); ++i) shakeExamplesWord[i] = int(i);
        return;
    }
    SlotQuiz::ExampleMarks marks(examples, questWord.name);
    // Equal names are tested separately because some categories count nothing as alike.
    const auto alike = [](const std::string& a, const std::string& b) { return a == b || ifElseStringCompare(a, b); };
    const auto deal = [&](size_t box, int example) {
        marks.Take(box, shakeExamplesWord[box] = example);
        const std::string& latest = examples[size_t(example)].name;
        // With the question "apple" and "bear" just dealt, the same-initial rule strikes out "ant"
        // and "ball" and leaves "cat" free.
        marks.Exclude(latest,
                      [&](const std::string& name) { return alike(name, questWord.name) || alike(name, latest); });
    };
    // Relies on an answer being in the list, as end() would give an index one past the last
    // example.
    deal(0, int(std::ranges::find_if(examples, answers) - examples.begin()));
    for (size_t box = 1; box < kBoxes; ++box) deal(box, DrawDistractor(marks));
}

// The first example is drawn only when no other is left. With none left at all a box repeats its neighbour, because a
// look-alike of the answer would be a right box that is judged wrong.
int QuestManager::DrawDistractor(const SlotQuiz::ExampleMarks& marks) const {
    const int count = int(Game().examplesWord.size());
    if (const auto index = Deal::IndexWhere(count, [&](int i) { return i > 0 && marks.IsFree(i); })) return *index;
    if (marks.IsFree(0)) return 0;
    const auto unlikeAnswer = [&](int i) {
        return !ifElseStringCompare(Game().examplesWord[size_t(i)].name, questWord.name);
    };
    // When every name resembles the answer, entry 0 is dealt again. The shuffle has not run yet,
    // so that is the answer itself.
    return Deal::IndexWhere(count, unlikeAnswer).value_or(shakeExamplesWord[0]);
}

bool QuestManager::ifElseStringCompare(const std::string& wordA, const std::string& wordB) {
    switch (Game().Rules().lookAlike) {
        case LookAlike::SameName: return wordA == wordB;
        case LookAlike::SameInitial: return SameLetters(LetterAt(wordA, 0), LetterAt(wordB, 0));
        default: return false;
    }
}

const Word* QuestManager::AskingWord() const {
    // For "apple" in a category that asks by letter, this is the lesson's entry for "a". The
    // pointer leads into phonicsWord or to questWord and holds only until those change.
    return Game().Rules().asksByLetter ? FindLetter(Game().phonicsWord, LetterAt(questWord.name, 0)) : &questWord;
}

bool QuestManager::AsksAloud() const {
    const Word* asking = AskingWord();
    return asking && (asking->image || asking->HasSound());
}

Drawable& QuestManager::QuestionLook() const {
    if (Game().VelmoQuestOutPutTpye == GameOutPutTpye::TEXT) return *question->text;
    return *question->picture;
}

Drawable& QuestManager::AnswerLook(int box) const {
    const WordCard& card = *answers.at(size_t(box));
    if (Game().VelmoExampleOutPutTpye == GameOutPutTpye::TEXT) return *card.text;
    return *card.picture;
}

void QuestManager::QuestSpriteRenderer() {
    switch (Game().VelmoQuestOutPutTpye) {
        case GameOutPutTpye::IMAGE:
            if (const Word* asking = AskingWord()) question->ShowPicture(asking->image);
            break;
        case GameOutPutTpye::TEXT:
            question->ShowText(
                Text::Escape(Game().Rules().asksByLetter ? LetterAt(questWord.name, 0) : questWord.name));
            break;
        case GameOutPutTpye::SOUND: question->ShowSpeaker(Utils::hexToColor("0xC56FAD")); break;
    }
    // Filled in but hidden, so that the question does not show before the boxes have flashed.
    // ShowQuestion brings it in.
    QuestionLook().Object().SetActive(false);
}

void QuestManager::RepeaterAnswer(int confirmIndex, int value) {
    // The reference is to the box's own copy, so later changes to the example list do not reach
    // the box.
    const Word& word = answerWords.at(size_t(confirmIndex)) = Game().examplesWord.at(size_t(value));
    const WordCard& card = *answers[size_t(confirmIndex)];
    card.Clear();
    card.picture->sprite = word.image;
    card.text->text = Text::Escape(word.name);
}

void QuestManager::SetExamplesPosition() {
    for (int box = 0; box < kBoxes; ++box) {
        Drawable& look = AnswerLook(box);
        // ShowExample fades the look but moves its object, so both are stopped here. A rise left
        // over from the last round would otherwise pull against the slide back.
        Tweens::Kill(look);
        Tweens::Kill(look.Object());
        look.color.a = 0;
        Tweens::LocalMove(look.Object(), {kAnswerX, 0}, kSlideTime);
    }
}

void QuestManager::SetPlayQuestion() {
    if (Game().VelmoQuestOutPutTpye != GameOutPutTpye::SOUND) QuestionLook().Object().SetActive(false);
    for (int box = 0; box < kBoxes; ++box) {
        AnswerLook(box).sortingOrder = kFlashOrder;
        // Answers set to TEXT take no part in the flash and keep the alpha of 0 from
        // SetExamplesPosition.
        if (Game().VelmoExampleOutPutTpye != GameOutPutTpye::TEXT) Utils::FadeInOut(AnswerLook(box), kFlashTime);
    }
    Quest::MaxUtil::DelayedCall(Game(), Bind(&QuestManager::ShowQuestion), kFlashToQuestion);
}

void QuestManager::ShowQuestion() {
    Effects::PopIn(QuestionLook().Object());
    Game().GameStart();
}

void QuestManager::OnQuestDown() {
    const Word* asking = AskingWord();
    if (asking && !Game().Rules().answersByLetter) AudioManager::Instance->PlayEffAudio(asking->audio, 1);
}

void QuestManager::OnAnswerDown(int box) {
    // The state is tested first, so even a paused teacher hears nothing until picks are open.
    if (Game().VelmoGameState != GameState::START) return;
    if (Game().IsTeacherPaused()) {
        AudioManager::Instance->PlayEffAudio(answerWords[size_t(box)].audio, 1);
    } else {
        Game().QuestCheckWordConfirm(answerWords[size_t(box)], questWord, box);
    }
}

void QuestManager::ShowExample(int boxIndex) {
    Drawable& look = AnswerLook(boxIndex);
    GameObject& item = look.Object();
    look.sortingOrder = kRevealOrder;
    item.SetActive(true);
    // Ends a flash or hint still running on the look, which would compete with the fade below for
    // its alpha.
    Tweens::Kill(look);
    Tweens::Fade(look, 1, kRevealTime).SetDelay(kRevealTime);
    Tweens::MoveY(item, kRevealY, kRevealTime).SetDelay(kRevealTime).OnComplete(item.Bind([&item] {
        Effects::Sparkle(item);
    }));
}

void QuestManager::ShowHintExample(int boxIndex) {
    AnswerLook(boxIndex).sortingOrder = kFlashOrder;
    Utils::FadeInOut(AnswerLook(boxIndex), kHintTime);
}

}  // namespace pemby::Olympic

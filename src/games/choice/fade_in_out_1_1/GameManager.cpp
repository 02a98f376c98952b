/*
 * Runs a quiz in which a question fades and the child taps the example that goes with it, either
 * by name or by first letter. InitGame loads and shuffles the words, then fits the question list
 * to them, so that each round can be answered. After that currentRound picks the question,
 * AnswerIndex finds its word, Examples deals the slots around that word and IsRight judges the
 * tap. Question and Examples keep no lists of their own but read them through
 * GameManager::instance, which must therefore be set first.
 */
#include "games/choice/fade_in_out_1_1/GameManager.h"

#include "kit/Deal.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby::FadeInOut_1_1 {
namespace {

using Choice::BeginAlike;

// Seconds.
constexpr float kChildExamplesWait = 3;
constexpr float kTeacherExamplesWait = 2;
// From the right tap until the answer is said and shown; kRevealTime then runs until the round is
// cleared, 3.5 seconds after the tap in all.
constexpr float kRevealWait = 2;
constexpr float kRevealTime = 1.5f;

constexpr std::array kDeveloperNotes{
    "Every scene of the crystal ball shares this manager; its settings choose the mode.",
    R"(The "word" and "question" lists must be of equal length, unless the words are first letters.)",
    "NOT_SAME with QUESTION misbehaves when the examples are phonics entries whose names are not the questions'.",
    "The lists that mind this are those of NOT_SAME_QUESTION_SHADOW and NOT_SAME_QUESTION_INITIAL.",
};

// The place of the last entry that begins like the word, or nothing if none does. For "arrow" in
// apple, bear, ant it is 2.
std::optional<int> LastBeginningLike(const Words& list, const Word& word) {
    const auto places = Deal::IndicesWhere(int(list.size()), [&](int i) { return BeginAlike(list[size_t(i)], word); });
    return places.empty() ? std::nullopt : std::optional(places.back());
}

}  // namespace

void GameManager::OnCreate() {
    instance = this;
    InitGame();
}

void GameManager::Start() {
    for (const char* note : kDeveloperNotes) Log::Info("<color=red>{}</color>", note);
    ZoomingQuiz::Start();
}

// Depends on the question mode, so the settings must be applied before this runs. With SAME,
// differWord is not loaded and QuestionWord reads wordInfo.
void GameManager::LoadContentsData() {
    wordInfo = LoadList("word");
    if (HasOwnQuestions()) differWord = LoadList("question");
}

void GameManager::InitGame() {
    LoadContentsData();
    // Shuffled before the pairing, which follows the order of wordInfo place by place; a later
    // shuffle would break AnswerIndex where it returns currentRound.
    Utils::DifferRandom(wordInfo);
    if (HasOwnQuestions()) HasFewerWords() ? KeepAnswerableQuestions() : PairQuestionsWithWords();
    if (roundStandard == RoundStandard::QUESTION) {
        Log::Info("MushroomHouse : wordInfo:{}, differWord:{}", wordInfo.size(), differWord.size());
    }
    // Taken only now, because pairing may change the length of differWord: with rounds by EXAMPLE,
    // 10 words and 26 questions leave 10.
    Prepare((HasOwnQuestions() ? differWord : wordInfo).size());
    ZoomIn();
}

// A word that has no question asks for itself, so that its round can still be won.
void GameManager::PairQuestionsWithWords() {
    const bool byName = roundStandard == RoundStandard::QUESTION;
    // With QUESTION there are at least as many words as questions here, so the cut stays inside
    // the list. Of 8 words and 5 questions the first 5 words get a round, and the other 3 can
    // still be dealt as examples.
    Words paired(wordInfo.begin(), wordInfo.begin() + std::ssize(byName ? differWord : wordInfo));
    for (Word& word : paired) {
        if (byName) {
            if (const Word* question = FindLetter(differWord, word.name)) word = *question;
        } else if (const auto place = LastBeginningLike(differWord, word)) {
            word = differWord[size_t(*place)];
        }
    }
    // Replaced only after the loop, since each lookup above searches the list as it was loaded.
    differWord = std::move(paired);
}

// A question that no word begins like gives way to a word, for the same reason.
void GameManager::KeepAnswerableQuestions() {
    // Without words nothing can stand in for a question, and the remainder below would divide by
    // zero.
    if (wordInfo.empty()) differWord.clear();
    for (size_t i = 0; i < differWord.size(); ++i) {
        if (!LastBeginningLike(wordInfo, differWord[i])) differWord[i] = wordInfo[i % wordInfo.size()];
        Log::Info("{}, {}, {}", i, differWord[i].name, LetterAt(differWord[i].name, 0));
    }
}

// Where several words begin like the question, one of them may be its own, which is then the one that answers it.
int GameManager::AnswerIndex() const {
    // In the other modes question and word share the same place, so the round number is the
    // answer.
    if (!HasFewerWords()) return currentRound;
    // FindLetter points into wordInfo itself, which makes the difference of the pointers an index.
    if (const Word* own = FindLetter(wordInfo, QuestionWord().name)) return int(own - wordInfo.data());
    return LastBeginningLike(wordInfo, QuestionWord()).value_or(0);
}

// By first letter "apple" answers "ant"; by name only "ant" does. The way of dealing in
// Examples::SetRound has to suit this choice.
bool GameManager::IsRight(const Word& example) const {
    const bool byInitial = HasOwnQuestions() && (roundStandard == RoundStandard::EXAMPLE || HasFewerWords());
    return byInitial ? BeginAlike(example, QuestionWord()) : SameLetters(example.name, QuestionWord().name);
}

void Question::ViewQuestion() {
    if (GameManager::instance->HasOwnQuestions()) {
        Log::Info("다음문제는 :{}", Asked().name);
        if (Medium() == ContentsType::IMAGE && Asked().image) Log::Info("{}, {}", Asked().image->name, Asked().name);
    }
    FadingQuestion::ViewQuestion();
}

void Question::ClearRound() {
    if (Medium() == ContentsType::TEXT) return;
    const GameManager& game = *GameManager::instance;
    // A picture question with rounds by EXAMPLE shows its own picture again; otherwise the picture
    // of the answering word is revealed.
    const bool keepsPicture = Medium() == ContentsType::IMAGE && game.roundStandard == RoundStandard::EXAMPLE;
    Reveal((keepsPicture ? Asked() : game.wordInfo.at(size_t(game.AnswerIndex()))).image);
}

void Examples::SetRound() {
    const GameManager& game = *GameManager::instance;
    if (game.HasFewerWords()) {
        MixArray();
    } else if (game.HasOwnQuestions() && game.roundStandard == RoundStandard::EXAMPLE) {
        // Here a tap is judged by its first letter, so two examples with the same initial could
        // both be right.
        MakeNoDupleExample();
    } else {
        exampleWord = Choice::DealExamples(game.wordInfo, game.currentRound, SlotCount());
    }
    if (game.IsTeacherMode()) FadeOutExample(0);
    Invoke(&Examples::ViewExample, game.IsTeacherMode() ? kTeacherExamplesWait : kChildExamplesWait);
    ChangeClickable(true);
}

void Examples::MakeNoDupleExample() {
    const GameManager& game = *GameManager::instance;
    exampleWord = Choice::DealDistinctInitials(game.wordInfo, game.currentRound, SlotCount());
}

// With a word for each slot that is every word; from a longer list the answer is never left out.
void Examples::MixArray() {
    Log::Info("======= MixArray =======");
    const GameManager& game = *GameManager::instance;
    exampleWord = Choice::DealExamples(game.wordInfo, game.AnswerIndex(), SlotCount());
}

void Examples::OnClickObject(int objectNum) {
    if (!TakesTap(objectNum)) return;
    const GameManager& game = *GameManager::instance;
    if (game.IsRight(Example(objectNum))) return AnswerRight(objectNum);
    MarkWrong(objectNum);
    if (game.IsTeacherMode() && !game.HasOwnQuestions()) {
        Log::Info("{} : {}", game.QuestionWord().name, Example(objectNum).name);
    }
}

void Examples::AnswerRight(int slot) {
    Reward(slot);
    // Runs after this method has returned, hence the slot is captured by value. In teacher mode it
    // schedules no clearing, so the answer stays in view.
    const auto reveal = [this, slot] {
        Choice::Say(Example(slot));
        quiz->questionObject->ClearRound();
        if (!quiz->IsTeacherMode()) Invoke(&Examples::ClearRound, kRevealTime);
    };
    Utils::Invoke(Bind(reveal), kRevealWait);
}

}  // namespace pemby::FadeInOut_1_1

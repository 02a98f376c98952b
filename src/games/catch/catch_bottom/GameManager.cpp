/*
 * Runs the rounds: loads the words, asks the question, judges a caught word and shows the answer.
 * The rules for the study type choose the question, the fish and the way of judging. Start
 * shuffles the words, launches the endless stream of fish and opens play. From then on the cat's
 * handlers call in to judge, to show the answer and to ask again. The state kept here gates both
 * the stream and the catch, so a change of state is what stops or resumes them.
 */
#include "games/catch/catch_bottom/GameManager.h"

#include "games/catch/catch_bottom/CatController.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/RoundPass.h"
#include "platform/core/Log.h"

namespace pemby::CatchBottom {
namespace {

using namespace Catch;

// Seconds.
constexpr float kPictureAlone = 0.5f;
constexpr float kReadingTime = 1;

}  // namespace

void GameManager::OnCreate() {
    inst = this;
    SetGameState(GameState::READY);
    wordInfo = LoadWords("word");
    if (Rules().shoal == Shoal::Letters || Rules().shoal == Shoal::PickedWord) phonicsInfo = LoadWords("phonics");
    if (studyType == StudyType::PHONICS_IMAGE) extraInfo = LoadWords("extra");
    // Counted before Start appends the extra words, which therefore add no rounds.
    count->SetMaxCount(int(wordInfo.size()));
}

void GameManager::Start() {
    if (studyType == StudyType::STUDY) {
        wordInfo = StudyList(wordInfo);
    } else {
        SetMax();
    }
    wordInfo.insert(wordInfo.end(), extraInfo.begin(), extraInfo.end());
    // Comes before MakeObject, which deals its distractors from this list.
    Utils::DifferRandom(wordInfo);
    StartCoroutine(MakeObject());
    EndIntro();
}

void GameManager::SetGameState(GameState state) {
    _gameState = state;
    if (state == GameState::READY) quizWindow->Hide();
    SendMotion(Object(), state);
    if (state == GameState::END && !isMatarial) EndingEffect::instance->ShowEffect();
}

void GameManager::EndIntro() {
    Log::Info("=== EndIntro ===");
    SetGameState(GameState::PLAY);
    catController->animator->Play("throwing");
    // The counter's first round follows at once, and passes over a round that cannot be made.
    Ask(false);
}

Cut GameManager::TestedCut() const {
    return CutAt(RoundWord().name, studyType == StudyType::BLANK_PHONICS_M ? MiddleNum : 0);
}

// PassRound returns false, so passOver does not change the result of a round that cannot be made.
// It only decides whether that round is also skipped.
bool GameManager::Ask(bool passOver) {
    Log::Info("=== SetQuizWindow ===");
    if (Rules().shoal == Shoal::Letters && !DealLetters()) return passOver && PassRound();
    const Word& word = RoundWord();
    switch (Rules().question) {
        case Question::None: return true;
        case Question::Letter: return PickLetter() || (passOver && PassRound());
        case Question::Name: quizWindow->Show({.text = Text::Escape(word.name)}); break;
        case Question::Picture:
            // A word without a picture, such as an ending that has come into the words, cannot be asked by one.
            if (!word.image) return passOver && PassRound();
            quizWindow->Show({.picture = word.image});
            break;
        case Question::Sound: quizWindow->Show(Notice::Speaker()); break;
        case Question::Blank:
            quizWindow->Show({.picture = word.image});
            Utils::Invoke(Bind(&GameManager::AskBlank), kPictureAlone);
            break;
    }
    Say(word);
    return true;
}

// Starts from a fresh copy each round, so a letter added for one round does not stay for the next.
// If the list holds b, c and d and BLANK_PHONICS asks for the first letter of "fan", nothing in it
// answers, and "f" is added. The added entry has to pass Answers too, or the round would have no
// right fish.
bool GameManager::DealLetters() {
    letters = phonicsInfo;
    if (std::ranges::any_of(letters, [this](const Word& letter) { return Answers(letter); })) return true;
    const std::string ending = Rules().rule == Rule::WordEnding ? EndingAsInList(phonicsInfo, RoundWord().name) : "";
    const Word dealt{.name = ending.empty() ? TestedCut().letter : ending};
    if (dealt.name.empty() || !Answers(dealt)) return false;
    letters.push_back(dealt);
    return true;
}

// The next step leads through the counter to ResetGame and so back to Ask with passOver set.
// Several impossible rounds in a row are thus passed one after another, until the counter is at
// its maximum and the game ends.
bool GameManager::PassRound() {
    const auto end = Bind([this] { SetGameState(GameState::END); });
    RoundPass::instance->Pass(count->count() - 1, isMatarial, "no word or letter of it can be asked",
                              {.clear = Bind([this] {
                                   SetGameState(GameState::WAIT);
                                   quizWindow->Hide();
                                   catchWindow->Hide();
                                   catController->ClearWater();
                               }),
                               .next = Bind([this, end] { count->IsMax() ? end() : count->NextCount(); }),
                               .end = end});
    return false;
}

void GameManager::AskBlank() {
    quizWindow->Show(Notice::Blank(RoundWord().image, TestedCut()));
}

bool GameManager::PickLetter() {
    quizWindow->Hide();
    Utils::DifferRandom(wordInfo);
    Utils::DifferRandom(phonicsInfo);
    // Walks down from the end of the fresh shuffle to a word whose first letter is in the phonics
    // list. With three words it tries 2, 1, 0, and nowNum is left at -1 if none fits. The index
    // holds only until the list is next shuffled or shortened.
    for (nowNum = int(wordInfo.size()) - 1; nowNum >= 0; --nowNum) {
        const Word* letter = FindLetter(phonicsInfo, FirstLetter(WordAt(wordInfo, nowNum).name));
        if (!letter) continue;
        catchWindow->Show({.text = Text::Escape(letter->name)});
        Say(*letter);
        return true;
    }
    Log::Warning("Error");
    return false;
}

bool GameManager::CheckAnswer(const Word& caught) const {
    Log::Info("=== CheckAnswer ===");
    return Answers(caught);
}

bool GameManager::Answers(const Word& caught) const {
    const std::string initial = FirstLetter(caught.name);
    switch (Rules().rule) {
        case Rule::Always: return true;
        case Rule::WholeWord: return caught.name == RoundWord().name;
        // The text on the board is itself the record of the question, so changing what catchWindow
        // shows also changes which fish are right.
        case Rule::ShownLetter: return SameLetters(initial, catchWindow->quizWindowText->Plain());
        case Rule::WordEnding:
            // An ending is judged by its last letter alone: for the round word "hat", one that
            // closes in t is right. Other entries are judged by the first letter of the round
            // word.
            if (IsEnding(caught.name)) return SameLetters(LastLetter(caught.name), LastLetter(RoundWord().name));
            [[fallthrough]];
        case Rule::TestedLetter: return SameLetters(initial, TestedCut().letter);
    }
    return false;
}

void GameManager::ShowText(const Word& caught) {
    Log::Info("=== ShowText ===");
    const bool fillsBlank = Rules().question == Question::Blank;
    if (fillsBlank) quizWindow->Show(Notice::Filled(RoundWord().image, TestedCut()));
    if (Rules().spellsCatch) quizWindow->Show({.text = Text::Escape(caught.name)});
    if (studyType == StudyType::PHONICS_IMAGE) {
        // For "ball" this gives a red B followed by "all". Both parts are escaped, so only the
        // colour tag acts as markup.
        const Cut cut = CutAt(caught.name, 0);
        quizWindow->Show(
            {.text = "<color=red>" + Text::Escape(ToUpper(cut.letter)) + "</color>" + Text::Escape(cut.after)});
        // The caught word need not be the picked one: with the letter b shown, "bus" is right even
        // if "bat" was picked, and it is "bus" that leaves the list.
        if (const auto found = std::ranges::find(wordInfo, caught); found != wordInfo.end()) wordInfo.erase(found);
    }
    Say(fillsBlank ? RoundWord() : caught, Bind(&GameManager::FinishAnswer));
}

void GameManager::FinishAnswer() {
    // For these two kinds the quiz window held only the answer; for the others it belongs to the
    // question.
    if (Rules().question == Question::None || Rules().question == Question::Letter) quizWindow->Hide();
    const Function throwBack = catController->Bind(&CatController::ThrowBack);
    Rules().spellsCatch ? Utils::Invoke(throwBack, kReadingTime) : throwBack();
}

void GameManager::PlaySound() {
    Log::Info("=== PlaySound ===");
    // That list shrinks and is reshuffled, so it has no round word: the letter is the question.
    if (studyType == StudyType::PHONICS_IMAGE) return PlayPhonicsSound(*catchWindow->quizWindowText);
    Say(RoundWord());
}

void GameManager::PlayPhonicsSound(const Text& text) const {
    Log::Info("=== PlayPhonicsSound ===");
    // Needs the phonics list, which OnCreate loads only for the Letters and PickedWord shoals.
    Say(LastNamed(phonicsInfo, text.Plain()));
}

}  // namespace pemby::CatchBottom

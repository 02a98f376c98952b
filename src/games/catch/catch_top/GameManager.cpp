/*
 * Loads the words, asks each round's question, judges the tapped word and shows the answer.
 * `Rules()` tells what is asked and which part of a name must match, so the same methods serve the
 * different lessons. `Player::NextQuiz` calls `SetQuizWindow`; a tapped bubble calls
 * `CheckAnswer`, and once its word is in the mouth `ShowText` follows, which ends by making the
 * frog cheer and counting the round. The stream draws pictures from `listShuffleWord`, which
 * `ShowText` shortens and `KeepAnswerFlying` refills.
 */
#include "games/catch/catch_top/GameManager.h"

#include "games/catch/catch_top/Player.h"
#include "kit/Utils.h"
#include "kit/rounds/RoundPass.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Log.h"

namespace pemby::CatchTop {
namespace {

using namespace Catch;

// Seconds.
constexpr float kEndingDelay = 2;
constexpr float kPictureDelay = 0.5f;

// The round is raised once more after the last answer: with 5 words, round 5 still gives the word
// at index 4.
const Word& AtRound(const Words& words, int round) {
    return WordAt(words, std::min(round, int(words.size()) - 1));
}

/// The width of the letters before the blank, as drawn and before the row is fitted, and where the picture went.
void LogLayout(const QuizBoard& board) {
    const Text& letters = *board.quizWindowText;
    const float preferred = letters.Measure().x;
    const float drawn = preferred * letters.Object().Parent()->localScale.x;
    Log::Info("size.x ==>{} /2==>{}", drawn, drawn / 2);
    Log::Info("GetPreferredValues.x ==>{} /2 ==>{}", preferred, preferred / 2);
    Log::Info("newPos1==>{}", board.quizWindowSprite->Object().localPosition.x);
}

}  // namespace

void GameManager::OnCreate() {
    inst = this;
    wordInfo = LoadWords("word");
    extraWord = LoadWords("www");
    if (Rules().question == Question::Letter) phonicsInfo = LoadWords("phonics");
    if (studyType == StudyType::IMAGE_IMAGE) wordInfoB = LoadWords("wordB");
    // Must come before the copy below, so that the bubbles carry the study's own list.
    if (studyType == StudyType::STUDY) wordInfo = StudyList(wordInfo);
    Utils::DifferRandom(wordInfoB);
    Utils::DifferRandom(wordInfo);
    // The copy gets an order of its own, so the bubbles do not follow the order of the rounds.
    listShuffleWord = wordInfo;
    Utils::DifferRandom(listShuffleWord);
}

void GameManager::Start() {
    RoundPass::instance->SetRounds(int(wordInfo.size()));
    if (isMaterial) {
        // Rounds count from 0: 5 words give 4, and `Player::Reward` ends the lesson when the round
        // reaches 5.
        maxRound = int(wordInfo.size()) - 1;
    } else {
        SetMax();
    }
    StartCoroutine(MakeObject());
}

void GameManager::SetGameState(GameState state) {
    _gameState = state;
    SendMotion(Object(), state);
    if (state == GameState::END && !isMaterial) CelebrateAfter(kEndingDelay);
}

const Word& GameManager::RoundWord() const {
    return AtRound(wordInfo, round);
}

// Without second pictures, a word asks with its own.
const Word& GameManager::Asked() const {
    const bool bySecond = Rules().question == Question::SecondPicture && !wordInfoB.empty();
    return bySecond ? AtRound(wordInfoB, round) : RoundWord();
}

int GameManager::TestedLetter() const {
    return Rules().key == Key::MiddleLetter ? MiddleNum : Rules().key == Key::LastLetter ? kLastLetter : 0;
}

// A prefix is what stands before the first underscore, so "sh_ship" gives "sh".
std::string GameManager::KeyOfName(const std::string& name) const {
    switch (Rules().key) {
        case Key::Nothing: return "";
        case Key::WholeName: return name;
        case Key::Prefix: return Split(name, '_').front();
        default: return LetterAt(name, TestedLetter());
    }
}

// Whole names must agree in case too, while letters and prefixes need not: "Apple" answers "ant"
// by its initial. In STUDY both keys are empty, so whatever is tapped is right.
bool GameManager::Answers(const Word& word) const {
    if (Rules().key == Key::WholeName) return word.name == Asked().name;
    return ToLower(KeyOfName(word.name)) == ToLower(KeyOfName(Asked().name));
}

bool GameManager::CheckAnswer(const Word& checkWord) {
    const bool right = Answers(checkWord);
    // Kept for `findObjNameChack`, which `Player::Eat` calls in ALPHABET_IMAGE. A wrong tap leaves
    // the earlier name in place.
    if (right && (Rules().key == Key::FirstLetter || Rules().key == Key::Prefix)) ckName = checkWord.name;
    return right;
}

void GameManager::SetQuizWindow() {
    const Word& word = Asked();
    switch (Rules().question) {
        // STUDY leaves before `KeepAnswerFlying` can put a word back, since `Player::Reward` ends
        // that lesson when the list is empty.
        case Question::None: return;
        case Question::Letter:
            if (Rules().key == Key::Prefix) Log::Info("quizAlphabetWindow setting{}", KeyOfName(word.name));
            quizAlphabetWindow->Show({.text = Text::Escape(KeyOfName(word.name))});
            break;
        case Question::Name: quizWordWindow->Show({.text = Text::Escape(word.name)}); break;
        case Question::Blank:
            quizWordWindow->Show(Notice::Blank(word.image, CutAt(word.name, TestedLetter())));
            if (Rules().key == Key::LastLetter) LogLayout(*quizWordWindow);
            break;
        case Question::Sound: quizSoundWindow->Show(Notice::Speaker()); break;
        case Question::SecondPicture: ShowPicture(word.image); break;
    }
    // A name is there to be read.
    if (Rules().question != Question::Name) SayQuestion();
    KeepAnswerFlying();
}

// A wrong tap and the answer take only the window away, so that the child still sees what is asked.
void GameManager::ShowPicture(const SpritePtr& picture) {
    // Must compare before the sprite is replaced below. A question that is asked again finds its
    // picture already up and does not pop in twice.
    if (!quizImgObj->Object().ActiveSelf() || quizImgObj->sprite != picture) Effects::PopIn(quizImgObj->Object());
    quizImgObj->sprite = picture;
    Utils::Invoke(Bind([this] { quizAlphabetWindow->Show({}); }), kPictureDelay);
}

// A teacher may go back to a word that has been eaten, and a list may hold a word twice. A second picture that no
// word names flies itself.
void GameManager::KeepAnswerFlying() {
    // Any flying word that fits will do, not just the round's own. If a list holds "cat" twice,
    // `ShowText` removes both at the first answer, and the second "cat" round puts one back here.
    const auto answers = [this](const Word& word) { return Answers(word); };
    if (std::ranges::any_of(listShuffleWord, answers)) return;
    const auto found = std::ranges::find_if(wordInfo, answers);
    if (found != wordInfo.end()) {
        listShuffleWord.push_back(*found);
    } else if (Rules().question == Question::SecondPicture && !Asked().name.empty()) {
        // A nameless word is kept out, because `MakeObject` would skip it.
        listShuffleWord.push_back(Asked());
    }
}

void GameManager::SayQuestion() const {
    if (Rules().question == Question::Letter) {
        // The sound belongs to the letter or prefix and not to the word, hence the separate list,
        // which `OnCreate` loads for `Question::Letter`.
        Say(LastNamed(phonicsInfo, KeyOfName(Asked().name)));
    } else if (Rules().question != Question::None) {
        Say(Asked());
    }
}

Notice GameManager::AnswerNotice(const Word& eaten, const Word& roundWord) const {
    if (Rules().question == Question::Blank) {
        // The round's word fills the blank, not the eaten one: the bubble has only to bring the
        // right letter, and its word may be another.
        Notice notice = Notice::Filled(roundWord.image, CutAt(roundWord.name, TestedLetter()));
        if (Rules().key == Key::LastLetter) notice.box = "<color=red>" + *notice.box + "</color>";
        return notice;
    }
    if (Rules().key == Key::FirstLetter) return {.text = WordText::RedLetter(eaten.name, 0)};
    const std::vector<std::string> parts = Split(eaten.name, '_');
    // "sh_ship" is shown as "ship"; a name without an underscore is shown whole.
    return {.text = Text::Escape(Rules().key == Key::Prefix && parts.size() > 1 ? parts[1] : eaten.name)};
}

void GameManager::ShowText(const Word& showWord_catch, const Word& showWord_lound) {
    const bool fillsBlank = Rules().question == Question::Blank;
    quizWordWindow->Hide();
    answerWindow->Show(AnswerNotice(showWord_catch, showWord_lound));
    // Removes each entry of that name. A blank's bubbles are drawn from `wordInfo` or the extra
    // words, so there the list stays as it is.
    if (!fillsBlank) std::erase_if(listShuffleWord, [&](const Word& word) { return word.name == showWord_catch.name; });
    // The callback must not hold on to `showWord_catch`: that word belongs to the bubble, which
    // `Cheer` destroys. Counting the round here keeps `RoundWord` unchanged until the answer has
    // been said.
    Say(fillsBlank ? showWord_lound : showWord_catch, Bind([this] {
            player->Cheer();
            ++round;
        }));
}

void GameManager::ResetAllWindow() const {
    Log::Info("ResetAllWindow");
    for (const auto& window : {answerWindow, quizAlphabetWindow, quizWordWindow, quizSoundWindow}) window->Hide();
}

}  // namespace pemby::CatchTop

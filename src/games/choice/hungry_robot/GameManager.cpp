/*
 * Runs the feeding quiz from loading the word lists to judging each eaten box. `Start` binds the
 * deal to the shared events and raises the first round; later rounds come in through `SetGame`,
 * which drops pending timers before it raises the next event. `QuizSetting` then fills the window
 * and the boxes, and `CheckAnswer` picks a verdict that `Correct` or `Wrong` announces after a
 * delay. Questions, offers and scales follow from `Rules()`, and timing from `Eater()`. Boxes are
 * judged by the names of their pictures, with the same `IsRight` that the deal uses.
 */
#include "games/choice/hungry_robot/GameManager.h"

#include <ranges>

#include "games/choice/common/ExampleQuiz.h"
#include "games/choice/hungry_robot/DragDropWord.h"
#include "games/choice/hungry_robot/RobotControler.h"
#include "kit/AudioManager.h"
#include "kit/Instance.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "kit/rounds/RoundPass.h"
#include "kit/rounds/TopBarManager.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider.h"

namespace pemby::HungryRobot {
namespace {

/// Seconds from the deal to the spoken question.
constexpr float kFirstQuestionDelay = 1.5f;
// For the later rounds, and also the wait before a round that cannot be played is passed over.
constexpr float kQuestionDelay = 0.5f;

constexpr float kStartVolume = 0.4f;
constexpr float kVerdictVolume = 0.6f;

/// The tap area of a picture that has replaced the speaker.
constexpr Vec2 kAnswerClickSize{2, 2};

// The cover starts at 6 and hides the red letter at 5. A right answer drops it to 4, so the letter
// appears on top of it.
enum BlankOrder { kBehindLetters = 4, kLetters = 5, kOverLetters = 6 };

// A missing picture gives an empty name, so callers need no null check of their own.
std::string NameOf(const SpritePtr& picture) {
    return picture ? picture->name : "";
}

// Searches from the back, so the last of several entries with one picture wins. The result points
// into `words` and holds only until that list is shuffled or changed; it is null when nothing
// matches.
const Word* LastPictured(const Words& words, const std::string& spriteName) {
    for (const Word& word : words | std::views::reverse) {
        if (word.image && word.image->name == spriteName) return &word;
    }
    return nullptr;
}

}  // namespace

void GameManager::Start() {
    instance = this;
    // The window's own look is recorded before the first question replaces it. `ShowInWindow` goes
    // back to these values.
    robotWindowImage = quizWindow->sprite;
    robotWindowScale = quizWindow->Object().localScale;
    windowClickSize = quizWindow->Object().Get<BoxCollider>()->size;
    AudioManager::Instance->PlayEffAudio(startSound, kStartVolume);
    gameState = GameState::PLAY;

    initGame += Bind(&GameManager::AnswerSetting);
    setGame += Bind(&GameManager::QuizSetting);
    // With no file name both lists keep what they already hold.
    if (const std::string& file = Instance::instance->jsonFileName; !file.empty()) {
        wordInfo = Utils::LoadFromJSON(file, "word");
        if (!Rules().secondList.empty()) quizInfo = Utils::LoadFromJSON(file, Rules().secondList);
    }
    // The cap keeps `round` inside `wordInfo`, where `RoundWord` would otherwise throw: a maximum
    // of 10 with 6 words gives 6 rounds.
    const int rounds = maxRound == -1 ? int(wordInfo.size()) : std::min(maxRound, int(wordInfo.size()));
    TopBarManager::instance->SetCandyMax(rounds);
    count->SetMaxCount(rounds);
    // `initGame` shuffles the words and `setGame` deals by index, so the order of these two
    // matters.
    initGame.Raise();
    setGame.Raise();
}

void GameManager::AnswerSetting() {
    Utils::DifferRandom(wordInfo);
}

// A verdict, a spit or a cheer may still be waiting from the round being left. All of them are
// cancelled before the event, or they would act on the new round.
void GameManager::SetGame(int receivedRound) {
    round = receivedRound;
    CancelInvoke();
    robotControler->CancelInvoke();
    if (const Ref<DragDropWord> eaten = std::exchange(dragedWord, nullptr)) eaten->CancelInvoke();
    // When a teacher steps on just after a cheer, the step that the cheer has coming would skip a round.
    Utils::Invoke(nullptr, 0);
    (gameState == GameState::END ? endGame : setGame).Raise();
}

void GameManager::QuizSetting() {
    if (wordInfo.empty()) return;
    // A pass still pending from a round that could not be played would otherwise skip this one.
    CancelInvoke(&GameManager::PassRound);
    ShowQuestion();
    Words dealt = Rules().offers == Offers::Letters ? DealLetters() : DealWords();
    // Both deals put the right answer first, so cutting to three cannot lose it, and the shuffle
    // has to come afterwards. A deal of two gains one empty word, whose box is then hidden.
    dealt.resize(kBoxes);
    Utils::DifferRandom(dealt);
    // The second list may lack what the window is to show, or the letter that answers.
    const bool asked = Rules().asks == Asks::Text || quizWindow->sprite;
    // A round needs something in the window and at least one right box with a picture. Boxes
    // without one are ruled out first, because their empty name could match another empty name.
    const bool playable =
        asked && std::ranges::any_of(dealt, [&](const Word& box) { return box.image && IsRight(box.image->name); });
    for (size_t box = 0; box < kBoxes; ++box) {
        quizImage[box]->sprite = dealt[box].image;
        // Thin content leaves a box with nothing to hold.
        const bool holds = playable && dealt[box].image;
        // The picture lies below the box, so the search goes up to switch off the whole box.
        quizImage[box]->Object().GetInParent<DragDropWord>()->Object().SetActive(holds);
    }
    if (playable) {
        Invoke(&GameManager::PlaySounds, round == 0 ? kFirstQuestionDelay : kQuestionDelay);
    } else {
        Invoke(&GameManager::PassRound, kQuestionDelay);
    }
    gameState = GameState::PLAY;
}

// `clear` checks for null because the text exists only in quizzes that ask by text. `next` makes
// the same choice as `RobotControler::NextRound`, and `end` is captured by value so that it
// outlives this call.
void GameManager::PassRound() {
    const Function end = robotControler->Bind(&RobotControler::EndGame);
    RoundPass::instance->Pass(round, isMatarial, "the lists cannot ask or answer it",
                              {.clear = Bind([this] {
                                   if (quizWindow) quizWindow->sprite = nullptr;
                                   if (robotWindowTextMesh) robotWindowTextMesh->text.clear();
                               }),
                               .next = Bind([this, end] { count->IsMax() ? end() : count->NextCount(); }),
                               .end = end});
}

// Erasing by name also removes the round's word and its duplicates, and one copy is put back. With
// cat, cat, dog and cup, a round of cat under `OtherNames` deals cat, then dog and cup in random
// order.
Words GameManager::DealWords() const {
    const Word& word = RoundWord();
    Words dealt = wordInfo;
    std::erase_if(dealt, [&](const Word& other) {
        return Rules().offers == Offers::OtherInitials ? Choice::BeginAlike(word, other) : word.name == other.name;
    });
    Utils::DifferRandom(dealt);
    // `word` refers into `wordInfo`, not into the copy that was erased and shuffled, so it is
    // still valid here.
    dealt.insert(dealt.begin(), word);
    return dealt;
}

// The right letter comes first, so that a list of more letters than boxes cannot leave it out.
Words GameManager::DealLetters() {
    // Shuffles the stored list itself, so positions in `quizInfo` do not last from round to round.
    Utils::DifferRandom(quizInfo);
    const auto right =
        std::ranges::find_if(quizInfo, [&](const Word& letter) { return IsRight(NameOf(letter.image)); });
    if (right != quizInfo.end()) std::iter_swap(quizInfo.begin(), right);
    // The caller gets a copy, and cutting it to three leaves the full list for later rounds.
    return quizInfo;
}

// For a capital, "apple" gives "A"; the other quizzes look up the word's whole name.
std::string GameManager::QuestionName() const {
    return Rules().asks == Asks::Capital ? ToUpper(LetterAt(RoundWord().name, 0)) : RoundWord().name;
}

void GameManager::ShowInWindow(SpritePtr picture, float scale) const {
    quizWindow->sprite = std::move(picture);
    quizWindow->Object().localScale = scale > 0 ? Vec2{scale, scale} : robotWindowScale;
    // `Correct` may have resized the tap area in the round before, so it is restored with every
    // picture.
    quizWindow->Object().Get<BoxCollider>()->size = windowClickSize;
}

void GameManager::ShowQuestion() const {
    // The entry of that very name, where there is one; else one that differs only in case.
    const Word* entry = FindWord(quizInfo, QuestionName());
    if (!entry) entry = FindLetter(quizInfo, QuestionName());
    // Without an entry the window stays empty, which `QuizSetting` takes as a question that cannot
    // be asked.
    const SpritePtr question = entry ? entry->image : nullptr;
    const float scale = Rules().askScale;
    switch (Rules().asks) {
        case Asks::Speaker: return ShowInWindow(robotWindowImage, scale);
        case Asks::Picture: return ShowInWindow(RoundWord().image, scale);
        case Asks::Capital: return ShowInWindow(question, scale);
        // The eater may hold less than the quiz wants: a scale of 0.4 becomes 0.3 in the monster,
        // but stays 0.4 in the robot.
        case Asks::Partner: return ShowInWindow(question, std::min(scale, Eater().largestPicture));
        case Asks::Blank: return ShowBlank();
        case Asks::Text: robotWindowTextMesh->text = Text::Escape(RoundWord().name);
    }
}

void GameManager::ShowBlank() const {
    constexpr Vec2 kCoverOffset{0.18f, -0.03f};
    // Many words end alike, so only the picture tells which letter is missing.
    ShowInWindow(RoundWord().image, 0);
    const std::string first = LetterAt(RoundWord().name, 0);
    // The word is escaped because this text takes markup; a "<" in the content would otherwise be
    // read as a tag.
    robotWindowPhonicsText->text = "<color=red>" + Text::Escape(first) + "</color>";
    // Cutting by the length of `first` keeps the two halves in step even when the letter takes
    // several bytes. The spaces leave room for it.
    robotWindowText->text = "    " + Text::Escape(RoundWord().name.substr(first.size()));
    robotWindowText->sortingOrder = robotWindowPhonicsText->sortingOrder = kLetters;
    // Measured after the text is set, since the shift depends on its width: a width of 3 puts the
    // cover at x = 0.18 - 1 = -0.82.
    robotWindowPhonics->Object().localPosition = kCoverOffset - Vec2{robotWindowText->Measure().x / 3, 0};
    robotWindowPhonics->sortingOrder = kOverLetters;
}

// In `PHONICS_PHONICS` the boxes hold entries of the word list, in `IMAGE_PHONICS` letters of the
// second list, so the search follows the quiz type.
std::string GameManager::CheckPhonics(const std::string& spriteName) const {
    if (quizType != QuizType::PHONICS_PHONICS && quizType != QuizType::IMAGE_PHONICS) return "";
    const Word* letter = LastPictured(quizType == QuizType::PHONICS_PHONICS ? wordInfo : quizInfo, spriteName);
    return letter ? letter->name : "";
}

// The round's own picture is right in every quiz. The phonics cases also accept another picture
// for the same letter; in `BLANK_PHONICS` a picture named "b_card" answers one named "bear", as
// both begin with b.
bool GameManager::IsRight(const std::string& spriteName) const {
    const Word& word = RoundWord();
    if (spriteName == NameOf(word.image)) return true;
    switch (quizType) {
        case QuizType::PHONICS_PHONICS: return CheckPhonics(spriteName) == word.name;
        case QuizType::IMAGE_PHONICS: return SameLetters(CheckPhonics(spriteName), LetterAt(word.name, 0));
        case QuizType::BLANK_PHONICS: return LetterAt(spriteName, 0) == LetterAt(NameOf(word.image), 0);
        default: return false;
    }
}

// Returns the verdict at once, while its events come later. The box is remembered so that
// `SetGame` can cancel its timers.
bool GameManager::CheckAnswer(DragDropWord& dragDropWord, const std::string& spriteName) {
    gameState = GameState::WAIT;
    dragedWord = dragDropWord;
    const bool right = IsRight(spriteName);
    if (Eater().beepsVerdict) AudioManager::Instance->PlayEffAudio(right ? correctSound : wrongSound, kVerdictVolume);
    const Delay delay = right ? Eater().toCorrect : Eater().toWrong;
    const float wordLength = delay.afterWord && RoundWord().audio ? RoundWord().audio->length : 0;
    // With a word of 1.2 seconds, the monster's right answer waits 1.2 + 0.5 = 1.7 and the alien's
    // wrong one 1.2 - 1 = 0.2. With no clip the alien's sum is -1, which is raised to 0.
    Invoke(right ? &GameManager::Correct : &GameManager::Wrong, std::max(0.0f, wordLength + delay.seconds));
    return right;
}

void GameManager::Correct() {
    correctAnswer.Raise();
    GameObject& window = quizWindow->Object();
    Effects::Sparkle(window, {}, 2.6f);
    if (Rules().asks == Asks::Blank) {
        robotWindowPhonics->sortingOrder = kBehindLetters;
    } else if (Rules().asks != Asks::Text) {
        ShowInWindow(RoundWord().image, Rules().answerScale);
    }
    // The collider scales with its object: 2 / 0.2 = 10 local units make 2 on the stage. This has
    // to follow `ShowInWindow`, which resets the size.
    if (Rules().asks == Asks::Speaker) window.Get<BoxCollider>()->size = kAnswerClickSize / Rules().answerScale;
}

void GameManager::Wrong() {
    wrongAnswer.Raise();
}

// Also runs on a tap on the window, so the list may be empty here, and `RoundWord` would throw.
void GameManager::PlaySounds() {
    Log::Info("PlaySounds");
    if (wordInfo.empty()) return;
    switch (Rules().asks) {
        case Asks::Blank: return;
        case Asks::Speaker: return Choice::Say(RoundWord());
        case Asks::Capital: return SayCapital();
        case Asks::Picture:
        case Asks::Partner: return SayPicture();
        case Asks::Text:
            // Two quizzes ask by text: one says the word itself, the other the sentence filed
            // under the word's name, or nothing if there is none.
            if (quizType == QuizType::TEXT_IMAGE) return Choice::SayOverlapping(RoundWord());
            if (const Word* sentence = FindWord(quizInfo, QuestionName())) Choice::Say(*sentence);
    }
}

void GameManager::SayCapital() const {
    // In review the window may show the letter or, after a right answer, the word's picture, so
    // the shown picture decides what is said.
    if (gameState == GameState::REVIEW) {
        const std::string shown = NameOf(quizWindow->sprite);
        if (const Word* letter = LastPictured(quizInfo, shown)) Choice::Say(*letter);
        if (const Word* word = LastPictured(wordInfo, shown)) Choice::SayOverlapping(*word);
    } else if (const Word* letter = FindWord(quizInfo, QuestionName()); letter && letter->audio) {
        Log::Info("{}", letter->audio->name);
        Choice::SayOverlapping(*letter);
    }
}

void GameManager::SayPicture() const {
    const std::string shown = NameOf(quizWindow->sprite);
    const bool related = quizType == QuizType::IMAGE_IMAGE_CORRELATION;
    // The second list may be shorter than the word list, hence the range check.
    if (related && size_t(round) < quizInfo.size()) Log::Info("{}....", quizInfo[size_t(round)].name);
    // After a right answer the window holds the word's picture, found here; before it, the
    // partner's, found in the second list. If neither list has it, the round's word is said.
    const Word* speaking = related ? nullptr : LastPictured(wordInfo, shown);
    if (!speaking) speaking = LastPictured(quizInfo, shown);
    Choice::Say(speaking ? *speaking : RoundWord());
}

void GameManager::PlayExampleSounds(const SpriteRenderer& exampleSprite) const {
    constexpr std::array kStateNames{"READY", "PLAY", "WAIT", "REVIEW", "END"};
    // Indexed by the state's number, so the names must keep the order of `GameState`.
    Log::Info("PlayExampleSounds {}", kStateNames.at(size_t(gameState)));
    const bool reviewing = gameState == GameState::REVIEW;
    const Words& list = reviewing && Rules().offers == Offers::Letters ? quizInfo : wordInfo;
    // Matches the sprite itself, not its name. During play letters are looked up among the words
    // too, so a letter whose picture is not there stays silent.
    const auto held = std::ranges::find(list, exampleSprite.sprite, &Word::image);
    if (held == list.end()) return;
    if (reviewing && quizType != QuizType::PHONICS_PHONICS) Choice::Say(*held);
    if (gameState == GameState::PLAY) Choice::SayOverlapping(*held);
}

}  // namespace pemby::HungryRobot

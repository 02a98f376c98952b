/*
 * Runs a quiz from round to round. SetGame fills the question and then the examples and opens the
 * round; TakesTap tells a game's tap handler whether to judge, and MarkRight or MarkWrong shows
 * the result. ClearRound passes on to the counter until the last round, then plays the ending. The
 * Deal functions draw the examples for a round. Prepare belongs before Start, which reads maxRound
 * for the candies, and after the slots are added, because the examples' basic Init sizes its word
 * list by them.
 */
#include "games/choice/common/ExampleQuiz.h"

#include "kit/AudioManager.h"
#include "kit/Deal.h"
#include "kit/Instance.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/RoundPass.h"
#include "kit/rounds/TopBarManager.h"
#include "kit/teacher/MaterialUIManager.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider.h"

namespace pemby::Choice {

Button& QuizExamples::AddSlot(GameObject& slot, const WordCard& card, Vec2 size, Vec2 centre) {
    // The index is captured by value before the slot is added, so the first slot keeps 0. Read at
    // the time of the tap, SlotCount() would give the same total for every slot.
    const Function onPress = Bind([this, index = SlotCount()] { OnClickObject(index); });
    examplesObject.emplace_back(slot);
    exampleImage.push_back(card.picture);
    exampleText.push_back(card.text);
    return MakeTappable(slot, size, onPress, centre);
}

void QuizExamples::ChangeClickable(bool able) const {
    for (const Ref<GameObject>& slot : examplesObject) slot->Get<BoxCollider>()->SetEnabled(able);
}

Drawable& QuizExamples::Fill(int slot, bool asText) const {
    SpriteRenderer& picture = *exampleImage.at(size_t(slot));
    Text& text = *exampleText.at(size_t(slot));
    picture.Object().SetActive(!asText);
    text.Object().SetActive(asText);
    picture.sprite = Example(slot).image;
    text.text = Text::Escape(Example(slot).name);
    // The cast gives both branches the common base Drawable, which the conditional operator would
    // not find by itself.
    return asText ? static_cast<Drawable&>(text) : picture;
}

void QuizExamples::FillAll(bool asText) const {
    for (int slot = 0; slot < SlotCount(); ++slot) Fill(slot, asText);
}

// In PLAY a tap is judged, unless a teacher has paused: then, as in REVIEW, the word is said and
// the result is false. In READY and END the tap is refused without a sound.
bool QuizExamples::TakesTap(int slot) const {
    const bool playing = quiz->gameState == GameState::PLAY;
    const bool onlySays = quiz->gameState == GameState::REVIEW || (playing && quiz->IsTeacherMode() && IsPaused());
    if (onlySays) Say(Example(slot));
    return playing && !onlySays;
}

void QuizExamples::MarkRight(int slot) const {
    Effects::Sparkle(exampleImage.at(size_t(slot))->Object());
    answeredRight.Raise();
}

void QuizExamples::MarkWrong(int slot) const {
    Effects::Wiggle(*examplesObject.at(size_t(slot)));
    quiz->AnswerWrong();
}

Words QuizManager::LoadList(std::string_view type) {
    // A launched name replaces the stored one for good, so later calls read the same file.
    if (const std::string& launched = Instance::instance->jsonFileName; !launched.empty()) resourceJsonFile = launched;
    return Utils::LoadFromJSON(resourceJsonFile, type);
}

// State, maxRound and the counter are set before the two Init calls, so an override of Init can
// already rely on the number of rounds.
void QuizManager::Prepare(size_t rounds) {
    RequireRounds(rounds);
    gameState = GameState::READY;
    maxRound = int(rounds);
    count->SetMaxCount(maxRound);
    questionObject->Init();
    exampleObject->Init();
}

void QuizManager::RequireRounds(size_t rounds) const {
    RoundPass::instance->SetRounds(int(rounds));
}

void QuizManager::Start() {
    if (!IsTeacherMode()) TopBarManager::instance->SetCandyMax(maxRound);
}

void QuizManager::SetGame(int round) {
    currentRound = round;
    // While both sides are being filled, READY makes TakesTap refuse, so no tap is judged against
    // a half-set round.
    gameState = GameState::READY;
    // A teacher may move on at any moment, and what the round before still had coming must not reach this one.
    Utils::Invoke(nullptr, 0);
    questionObject->CancelInvoke();
    exampleObject->CancelInvoke();
    questionObject->SetRound();
    exampleObject->SetRound();
    gameState = GameState::PLAY;
}

void QuizManager::ClearRound() {
    if (!count->IsMax()) return count->NextCount();
    // Holds the index on the last round, 4 of five, so that it remains a valid round number during
    // the ending.
    currentRound = maxRound - 1;
    gameState = GameState::END;
    questionObject->EndGame();
    Finish();
}

void QuizManager::AnswerWrong() {
    Log::Info("오답");
    questionObject->PlayAnimation("fail");
    wrongSound->PlayRandomSoundEffect();
}

void QuizManager::Finish() {
    EndingEffect::instance->ShowEffect();
}

void Say(const Word& word, Function finished) {
    AudioManager::Instance->PlayEffAudio(word.audio, 1, std::move(finished));
}

void SayOverlapping(const Word& word, Function finished) {
    AudioManager::Instance->PlayMultiAudio(word.audio, 1, std::move(finished));
}

bool BeginAlike(const Word& one, const Word& other) {
    return SameInitial(one.name, other.name);
}

// A list of two words for three slots deals both, then gets one empty word from the second resize.
// Empty words therefore stand in the last slots and are not shuffled in.
Words DealExamples(const Words& list, int answer, int slots) {
    Words dealt(std::min(list.size(), size_t(slots)));
    Utils::DifferRandom(list, answer, dealt);
    dealt.resize(size_t(slots));
    return dealt;
}

Words DealAround(Words list, const Word& answer, int slots) {
    return DealAround(
        std::move(list), [&](const Word& word) { return word.name == answer.name; }, answer, slots);
}

// The list is taken by value because it may grow. If none of four words fits, otherwise becomes
// entry 4, and value_or picks that entry, 5 - 1, as the answer.
Words DealAround(Words list, const std::function<bool(const Word&)>& fits, const Word& otherwise, int slots) {
    const std::optional<int> found = FirstWhere(list, fits);
    if (!found) list.push_back(otherwise);
    return DealExamples(list, found.value_or(int(list.size()) - 1), slots);
}

// The right word is added after the others, so the shuffle is needed to keep it from standing
// behind them in each round. Too few words with different initials leave empty slots at the end.
Words DealDistinctInitials(const Words& list, int answer, int slots) {
    const Word& right = list.at(size_t(answer));
    Words dealt = Deal::Distractors(list, right, slots - 1, BeginAlike);
    dealt.push_back(right);
    Utils::DifferRandom(dealt);
    dealt.resize(size_t(slots));
    return dealt;
}

std::optional<int> FirstWhere(const Words& list, const std::function<bool(const Word&)>& fits) {
    const auto found = std::ranges::find_if(list, fits);
    return found == list.end() ? std::nullopt : std::optional(int(found - list.begin()));
}

}  // namespace pemby::Choice

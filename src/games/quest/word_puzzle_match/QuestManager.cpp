/*
 * Deals the words of a round, cuts each into two pieces for a pair of rockets, and turns taps into
 * picks or sounds. Slot s owns rockets 2s and 2s + 1, left and right, and the same slot indexes
 * shakeExamplesWord, answerWords and phonicsWords. SetGame parks the rockets, deals and fills
 * them, and a delayed call starts the fly-in. The letter piece is marked by its red colour tag,
 * which later decides both its look and its sound.
 */
#include "games/quest/word_puzzle_match/QuestManager.h"

#include "kit/AudioManager.h"
#include "kit/Deal.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby::WordPuzzleMatch {
namespace {

/// Seconds from the deal to the fly-in.
constexpr float kBeforeFlyIn = 1;

// More than a colour: a piece that contains this tag is taken for the letter, by RepeaterAnswer
// for its picture and by AnswerSoundPlay for its sound.
constexpr std::string_view kRed = "<color=#FF0000>";
constexpr std::string_view kEndRed = "</color>";

enum class End { None, Front, Back };

/// The end of `word` at which this category would cut off `letter`, in either case.
End EndWith(GameCategory category, const std::string& word, const std::string& letter) {
    if (letter.empty()) return End::None;
    // The front is tried first. In the mixed category "cat" gives Front for "c" and Back for "t",
    // and a word such as "bob" gives Front for "b".
    if (category != GameCategory::Pic_Word_Phonics && SameLetters(LetterAt(word, 0), letter)) return End::Front;
    if (category != GameCategory::Pic_Phonics_Word && SameLetters(LetterAt(word, -1), letter)) return End::Back;
    return End::None;
}

std::string WithoutRed(const std::string& piece) {
    return ReplaceAll(ReplaceAll(piece, kRed, ""), kEndRed, "");
}

}  // namespace

// The result is read as slot * kColumns + column, so kPositions has to list left before right,
// slot by slot.
size_t QuestManager::RocketAt(const std::string& rocketPos) {
    const auto found = std::ranges::find(kPositions, rocketPos);
    if (found == kPositions.end()) throw std::invalid_argument("there is no rocket at " + rocketPos);
    return size_t(found - kPositions.begin());
}

void QuestManager::ClearDisplays() {
    Game().VelmoQuestOutPutTpye == GameQuestOutPutTpye::SOUND ? question->ShowSpeaker() : question->Clear();
    for (const Rocket& rocket : rocketObj) rocket.face->Clear();
}

void QuestManager::SetGame(int) {
    // Comes first, so that the last round's picks are forgotten and the rockets are out of sight
    // before they get new pieces.
    ReadySetting();
    SetRound();
}

void QuestManager::SetRound() {
    TakeQuestion();
    Game().GameReady();
    DealExamples();
    QuestSpriteRenderer();
    Utils::DifferRandom(shakeExamplesWord);
    for (int slot = 0; slot < SlotQuiz::kSlots; ++slot) RepeaterAnswer(slot, shakeExamplesWord[size_t(slot)]);
    Utils::Invoke(Bind(&QuestManager::StartInMotion), kBeforeFlyIn);
}

void QuestManager::answerRemoveWordReset() {
    answerRemoveWord = {Game().examplesWord, questWord.name};
    isFristWord = false;
}

void QuestManager::DealExamples() {
    Words& examples = Game().examplesWord;
    // Without its answer the round could never be finished.
    if (!FindWord(examples, questWord.name)) examples.push_back(questWord);
    answerRemoveWordReset();
    // FindWord points into the list, so it is asked again after the push, which may have moved the
    // words. By now it finds the answer.
    DealExample(0, int(FindWord(examples, questWord.name) - examples.data()));
    for (size_t slot = 1; slot < SlotQuiz::kSlots; ++slot) DealExample(slot, DrawDistractor(slot));
}

void QuestManager::DealExample(size_t slot, int example) {
    const std::string& latest = Game().examplesWord.at(size_t(example)).name;
    // Also sets isFristWord, which the test below reads, so the call has to come before Exclude.
    const std::string letter = wordInPhonics(latest);
    shakeExamplesWord[slot] = example;
    answerRemoveWord.Take(slot, example, ", " + letter);
    answerRemoveWord.Exclude(latest, [&](const std::string& name) {
        // If "ball" was cut at its front "b", "bat" is struck out as well, while "crab" stays free
        // because only the same end counts.
        return name == latest || SameLetters(LetterAt(name, isFristWord ? 0 : -1), letter);
    });
}

// When only look-alikes are left one of them will do, since a piece is judged by what it shows.
int QuestManager::DrawDistractor(size_t slot) const {
    const int count = int(Game().examplesWord.size());
    if (const auto free = Deal::IndexWhere(count, [&](int i) { return answerRemoveWord.IsFree(i); })) return *free;
    const auto dealt = std::span(shakeExamplesWord).first(slot);
    // With just two examples, both are dealt by the third slot, which then repeats the second.
    // There must be a dealt entry to fall back on, so slot 0 cannot be drawn here.
    return Deal::IndexWhere(count, [&](int i) { return std::ranges::count(dealt, i) == 0; }).value_or(dealt.back());
}

// Returns the letter and notes in isFristWord which end it is cut from. The result is empty when
// no letter fits.
std::string QuestManager::wordInPhonics(const std::string& word) {
    std::string letter;
    for (const Word& entry : Game().phonicsWord) {
        const End end = EndWith(Game().VelmoGameCategory, word, entry.name);
        if (end == End::None) continue;
        letter = entry.name;
        isFristWord = end == End::Front;
    }
    return letter;
}

void QuestManager::QuestSpriteRenderer() {
    if (Game().VelmoQuestOutPutTpye == GameQuestOutPutTpye::IMAGE) question->ShowPicture(questWord.image);
    // SOUND needs nothing here, as ClearDisplays puts up its speaker.
    if (Game().VelmoQuestOutPutTpye == GameQuestOutPutTpye::TEXT) question->ShowText(Text::Escape(questWord.name));
}

void QuestManager::RepeaterAnswer(int confirmIndex, int value) {
    const auto slot = size_t(confirmIndex);
    answerWords.at(slot) = Game().examplesWord.at(size_t(value));
    // The word is stored before the cut because SetPhonicsWord logs it. The cut in turn fills
    // phonicsWords, whose picture is read below. Slots count from 0 here and from 1 in
    // splitAnswerWord.
    const std::vector<std::string> pieces = Split(splitAnswerWord(answerWords[slot].name, confirmIndex + 1), '_');
    const std::array forms{Game().VelmoExampleOutPutTpyeLeft, Game().VelmoExampleOutPutTpyeRight};
    for (const Column column : {kLeft, kRight}) {
        Rocket& rocket = rocketObj[slot * kColumns + column];
        rocket.piece = column == kLeft ? pieces.front() : pieces.back();
        const SpritePtr& letter = phonicsWords[slot].image;
        // A letter without a picture is written instead, so its rocket is not left blank.
        const bool drawn = forms[column] == GameAnswerOutPutTpye::IMAGE && Contains(rocket.piece, kRed) && letter;
        drawn ? rocket.face->ShowPicture(letter) : rocket.face->ShowText(rocket.piece);
    }
}

// Joins the two pieces with an underscore, left piece first: "ball" cut at "b" gives a red "b",
// the underscore and "all". The first entry of the lesson that fits makes the cut.
std::string QuestManager::splitAnswerWord(const std::string& word, int slot) {
    const auto cut = [&](const Word& entry, End end) {
        SetPhonicsWord(slot, entry);
        const std::string letter = fmt::format("{}{}{}", kRed, Text::Escape(entry.name), kEndRed);
        const std::string rest = WordText::Blank(word, end == End::Front ? 0 : -1, "");
        return end == End::Front ? fmt::format("{}_{}", letter, rest) : fmt::format("{}_{}", rest, letter);
    };
    for (const Word& entry : Game().phonicsWord) {
        const End end = EndWith(Game().VelmoGameCategory, word, entry.name);
        if (end != End::None) return cut(entry, end);
    }
    // Two empty pieces would hide the answer among other words that no letter fits, so it is cut where its category
    // cuts, at a letter of its own that has no sound.
    if (word.empty() || word != questWord.name) return "_";
    // The mixed category cuts at the front here, so "dog" becomes "d" and "og".
    const End end = Game().VelmoGameCategory == GameCategory::Pic_Word_Phonics ? End::Back : End::Front;
    const std::string own = LetterAt(word, end == End::Front ? 0 : -1);
    Log::Warning("No letter of the lesson cuts the answer \"{}\", which is cut at its own \"{}\"", word, own);
    return cut({own, nullptr, Clips::Silence(own)}, end);
}

void QuestManager::SetPhonicsWord(int slot, const Word& entry) {
    phonicsWords.at(size_t(slot - 1)) = entry;
    Log::Info("<b>Answer{}Word : {}, phonics : {}, sound : {}</b>", slot, answerWords[size_t(slot - 1)].name,
              entry.name, entry.audio ? entry.audio->name : "");
}

void QuestManager::OnQuestDown() {
    AudioManager::Instance->PlayEffAudio(questWord.audio, 1);
}

// Two words can share a piece. With the answer "cat", the "at" of "bat" shows the same as its own,
// so a tap on it returns the slot of "cat" and counts as right. Otherwise the rocket's own slot is
// returned, such as 5 / 2 = 2 for the last one.
size_t QuestManager::SlotMeant(size_t rocket) const {
    const Column column = Column(rocket % kColumns);
    for (size_t slot = 0; slot < SlotQuiz::kSlots; ++slot) {
        const bool samePiece =
            WithoutRed(rocketObj[slot * kColumns + column].piece) == WithoutRed(rocketObj[rocket].piece);
        if (samePiece && answerWords[slot].name == questWord.name) return slot;
    }
    return rocket / kColumns;
}

void QuestManager::OnAnswerDown(const std::string& rocketPos) {
    const size_t rocket = RocketAt(rocketPos);
    if (Game().IsTeacherPaused()) {
        // A paused teacher hears the tapped rocket's own slot, and nothing is judged.
        AnswerSoundPlay(int(rocket / kColumns) + 1, rocketObj[rocket].piece);
    } else {
        Game().QuestCheckWordConfirm(answerWords[SlotMeant(rocket)], questWord, rocketPos);
    }
}

void QuestManager::AnswerSoundPlay(int index, const std::string& word) {
    Log::Info("index : {}, word : {}", index, word);
    const bool isLetter = Contains(word, kRed);
    Log::Info("Check Play : {}, {}, {}", index, WithoutRed(word), isLetter);
    // Slots count from 1 here, and a number outside 1 to 3 is logged but plays nothing.
    if (index < 1 || index > SlotQuiz::kSlots) return;
    // The letter piece plays the letter's sound, and the rest of a word plays the whole word.
    AudioManager::Instance->PlayEffAudio((isLetter ? phonicsWords : answerWords)[size_t(index - 1)].audio, 1);
}

}  // namespace pemby::WordPuzzleMatch

/*
 * Runs the rounds of the flag quiz. SetConfig copies and shuffles the GameManager's word lists,
 * and SetRound then shows one question and deals words to the two flags, by article or by name.
 * questWord, leftWord and rightWord keep what was dealt: the sound methods play them, and a tap
 * sends the flag's word and the question to the GameManager for judging. QuestSpriteRenderer must
 * run before the dealing, since both ways of dealing compare the answers with questWord.
 */
#include "games/quest/flag_up_down/QuestManager.h"

#include "kit/AudioManager.h"
#include "kit/Deal.h"
#include "kit/Utils.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby::FlagUpDown {
namespace {

GameManager& Game() {
    return *GameManager::instance;
}

/// Of "apple_an", part 0 is the noun and part 1 its article.
std::string PartOf(const Word& item, size_t part) {
    const std::vector<std::string> parts = Split(item.name, '_');
    // A name without an underscore has no part 1: "apple" gives an empty article, and SetRound
    // passes over such a round.
    return part < parts.size() ? parts[part] : "";
}

std::string PictureName(const Word& item) {
    return item.image ? item.image->name : "";
}

std::string Initial(const Word& item, LetterStyle style) {
    const std::string letter = LetterAt(item.name, 0);
    // For "apple", ToUpper gives "A", ToLower gives "a", and the remaining style joins them as
    // "Aa".
    return (style == LetterStyle::ToLower ? "" : ToUpper(letter)) +
           (style == LetterStyle::ToUpper ? "" : ToLower(letter));
}

void Show(const WordCard& card, Form form, const Word& item) {
    switch (form) {
        case Form::Picture: return card.ShowPicture(item.image);
        case Form::Speaker: return card.ShowSpeaker();
        case Form::Text: return card.ShowText(Text::Escape(item.name));
        case Form::Capital: return card.ShowText(Text::Escape(Initial(item, LetterStyle::ToUpper)));
        case Form::StyledInitial: return card.ShowText(Text::Escape(Initial(item, Game().VelmoLetterStyle)));
    }
}

void ShowOnFlag(const WordCard& flag, const Word& item) {
    Show(flag, RulesOf(Game().GCTG).flags, item);
}

}  // namespace

void QuestManager::SetConfig() {
    questionWord = Game().questionWord;
    anwserWord = Game().anwserWord;
    wordSound = Game().wordSound;
    Log::Info("질문은 {}개", questionWord.size());
    Log::Info("예시는 {}개", anwserWord.size());
    if (Game().isAorAN) Log::Info("추가사운드는 {}개", wordSound.size());
    // A question that the answers lack could never be won.
    for (const Word& word : questionWord) {
        if (!Game().isAorAN && !FindWord(anwserWord, word.name)) anwserWord.push_back(word);
    }
    Utils::DifferRandom(questionWord);
    Utils::DifferRandom(anwserWord);
    CountRounds(Game(), int(questionWord.size()));
    TopBarManager::instance->SetCandyMax(maxQuest);
    SetRound();
}

void QuestManager::SetGame(int count) {
    Game().timeCloudvisible();
    if (count == currentRound) SetRound();
    RoundStepper::SetGame(count);
}

void QuestManager::SetRound() {
    Game().LeaveForNewRound();
    Game().GS = GameState::READY;
    QuestSpriteRenderer(currentRound);
    // Without an article no flag could answer it.
    if (Game().isAorAN && PartOf(questWord, 1).empty()) {
        return Game().PassRound(fmt::format("the question \"{}\" names no article", questWord.name));
    }
    Game().isAorAN ? DealArticles() : DealAnswers();
    Game().GameStart();
}

void QuestManager::ClearCards() {
    for (const Ref<WordCard>& card : {question, leftFlag, rightFlag}) card->Clear();
}

void QuestManager::DealArticles() {
    // The question word itself goes on one flag, so a right answer is there even when no rival is
    // found. 0 is left and 1 right, which makes 1 - side the other flag.
    const int side = Random::Range(0, 2);
    (side == 0 ? leftWord : rightWord) = questWord;
    ShowOnFlag(side == 0 ? *leftFlag : *rightFlag, questWord);
    const std::vector<int> rivals = Deal::IndicesWhere(
        int(anwserWord.size()), [&](int index) { return PartOf(AnswerAt(index), 0) == PartOf(questWord, 0); });
    if (!rivals.empty()) RepeaterAnswer(rivals.front(), 1 - side);
}

void QuestManager::DealAnswers() {
    // A wrong answer needs another name and, unless the category lets the flags share an initial,
    // another first letter in either case: for "apple", "Ant" is refused and "bear" is taken.
    const auto differs = [&](int index) {
        const Word item = AnswerAt(index);
        const bool alike = Initial(item, LetterStyle::ToLower) == Initial(questWord, LetterStyle::ToLower);
        return item.name != questWord.name && (!alike || RulesOf(Game().GCTG).mayShareInitial);
    };
    // The pointer difference turns the found word into an index. It relies on SetConfig having
    // added the questions that the answers lacked.
    const int right = int(FindWord(anwserWord, questWord.name) - anwserWord.data());
    Log::Info("Good word Set.");
    const int wrong = Deal::IndexWhere(int(anwserWord.size()), differs).value_or(kNoItem);
    if (wrong != kNoItem) Log::Info("Bed word Set.");

    // Shuffled so that the right answer's side varies. If no wrong answer was found, kNoItem
    // travels along and its flag gets an empty Word.
    std::array examplesWord{right, wrong};
    Utils::DifferRandom(examplesWord);
    RepeaterAnswer(examplesWord[0], 0);
    RepeaterAnswer(examplesWord[1], 1);
}

Word QuestManager::AnswerAt(int index) const {
    return index == kNoItem ? Word() : anwserWord.at(size_t(index));
}

void QuestManager::QuestSpriteRenderer(int value) {
    // Only the copy for the card loses its article; questWord keeps the full name, which SetRound
    // and DealArticles still have to split.
    Word shown = questWord = questionWord.at(size_t(value));
    if (Game().isAorAN) shown.name = PartOf(questWord, 0);
    Show(*question, RulesOf(Game().GCTG).question, shown);
}

void QuestManager::LeftSpriteRenderer(int value) {
    ShowOnFlag(*leftFlag, leftWord = AnswerAt(value));
}

void QuestManager::RightSpriteRenderer(int value) {
    ShowOnFlag(*rightFlag, rightWord = AnswerAt(value));
}

void QuestManager::RepeaterAnswer(int _confirmIndex, int value) {
    value == 0 ? LeftSpriteRenderer(_confirmIndex) : RightSpriteRenderer(_confirmIndex);
}

void QuestManager::QuestSound(Function callback) {
    // In other states the request is dropped, and the callback with it.
    if (Game().GS != GameState::START && Game().GS != GameState::CHECK) return;
    Log::Info("{}----{}----", questWord.name, PictureName(questWord));
    AudioManager::Instance->PlayEffAudio(questWord.audio, 1, std::move(callback));
}

// With articles, a flag says its article instead of its own clip: "apple_an" looks for "an" in
// wordSound and stops at the first match. Without a match nothing plays.
void QuestManager::FlagSound(std::string_view side, const Word& item) const {
    if (!Game().isAorAN) return AudioManager::Instance->PlayEffAudio(item.audio, 1);
    for (const Word& article : wordSound) {
        Log::Info("{}=={}", article.name, PartOf(item, 1));
        if (article.name != PartOf(item, 1)) continue;
        Log::Info("{} 출력 : {}", side, article.name);
        return AudioManager::Instance->PlayEffAudio(article.audio, 1);
    }
}

void QuestManager::onLeftDown() {
    if (Game().IsTeacherPaused()) return LeftSound();
    Log::Info("왼쪽 깃발 정답확인");
    Pick(Hand::Left, leftWord);
}

void QuestManager::onRightDown() {
    if (Game().IsTeacherPaused()) return RightSound();
    Log::Info("오른쪽 깃발 정답확인");
    Pick(Hand::Right, rightWord);
}

void QuestManager::onFalseOrder() {
    // The empty Word is judged as an empty string in both modes, since PictureName returns one
    // where there is no image.
    Pick(Hand::None, {});
}

void QuestManager::Pick(Hand hand, const Word& item) const {
    // With articles the picture names are compared, so two entries with the same image name count
    // as one answer even if their own names differ.
    const auto judged = [](const Word& word) { return Game().isAorAN ? PictureName(word) : word.name; };
    Game().QuestCheckWordConfirm(hand, judged(item), judged(questWord));
}

}  // namespace pemby::FlagUpDown

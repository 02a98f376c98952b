/*
 * Runs the rounds of the bubble game: it shows a question, waits for a lead-in, then drops bombs
 * and bubbles by turns, one item a second, until the round is left. setConfig prepares the word
 * lists and opens the first round through SetRound, which leads by way of StartGo to the MakeAsset
 * coroutine. An answer comes in through onAnswerDown, which plays its sound and hands the judging
 * to GameManager. Words registered with tempAddStr change what NextItem gives to the bubbles that
 * follow.
 */
#include "games/quest/fall_and_receive/QuestManager.h"

#include "kit/AudioManager.h"
#include "kit/Utils.h"
#include "kit/rounds/TopBarManager.h"
#include "kit/teacher/MaterialUIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby::FallAndReceive {
namespace {

// Seconds.
constexpr float kLeadIn = 2;
constexpr float kItemGap = 1;

GameManager& Game() {
    return *GameManager::instance;
}

const CategoryRules& Rules() {
    return RulesOf(Game().GCG);
}

bool IsAnswer(const Word& item, const Word& question) {
    return Answers(Game().GCG, Game().WB, item.name, question.name);
}

/// 1 for a name that begins with a capital, -1 with a small letter, and 0 with anything else.
int CaseOf(const Word& word) {
    // Each comparison is true when the change of case alters the letter: "Apple" gives 1 - 0 = 1,
    // "apple" gives 0 - 1 = -1, and "7" gives 0 - 0 = 0.
    const std::string letter = LetterAt(word.name, 0);
    return int(letter != ToLower(letter)) - int(letter != ToUpper(letter));
}

}  // namespace

void QuestManager::setConfig() {
    questionWord = Game().questionWord;
    examplesWord = Game().exampleWord;
    tempWord = Game().tempWord;
    // A question that no example answers could never be won. A letter is asked in the other case than it shows,
    // which its own entry does not show, so such a round is passed over instead.
    for (const Word& word : questionWord) {
        const auto answers = [&](const Word& item) { return IsAnswer(item, word); };
        // The list grows as the loop runs, so a later question that an entry added here already
        // answers adds nothing.
        if (Game().GCG != GameCategory::UpperLower_LowerUpper && std::ranges::none_of(examplesWord, answers))
            examplesWord.push_back(word);
    }
    for (Words* list : {&questionWord, &examplesWord, &tempWord}) Utils::DifferRandom(*list);
    Log::Info("QuestManager questionWord:{}", questionWord.size());
    Log::Info("QuestManager examplesWord:{}", examplesWord.size());
    Log::Info("QuestManager tempWord:{}", tempWord.size());

    CountRounds(Game(), int(questionWord.size()));
    TopBarManager::instance->SetCandyMax(maxQuest);
    Game().GS = GameState::INTRO;
    SetRound();
    Game().FadeOutBlackScreen(0);
}

void QuestManager::SetRound() {
    Log::Info("===== SetRound =====");
    Game().AbandonRound();
    // An old round's lead-in would open this one early.
    CancelInvoke();
    MakeRemove();
    Game().GS = GameState::READY;
    // This sets `questWord`, which the checks below, the question's sound and the falling words
    // all read, so it has to come before them.
    QuestSpriteRenderer(currentRound);
    // When every example would be skipped, they all come round again.
    const bool allSkipped = std::ranges::all_of(examplesWord, [&](const Word& item) { return IsSkipped(item); });
    const auto falls = [&](const Word& item) { return IsAnswer(item, questWord) && (allSkipped || !IsSkipped(item)); };
    // With an empty example list none_of is true and the round is passed, so the random start in
    // SetItem and the modulo in NextItem get a size of at least 1.
    if (std::ranges::none_of(examplesWord, falls)) {
        return Game().PassRound(fmt::format("no example answers \"{}\"", questWord.name));
    }
    onQuestDown();
    Invoke(&QuestManager::StartGo, kLeadIn);
}

void QuestManager::OnMaterialRePlayDown() {
    // With no rounds counted there is no question to read at `currentRound`, and the `at` in
    // QuestSpriteRenderer would throw.
    if (maxQuest > 0) SetRound();
}

void QuestManager::LeaveRound() {
    isMake = false;
    MakeRemove();
}

void QuestManager::QuestSpriteRenderer(int value) {
    questWord = questionWord.at(size_t(value));
    Log::Info("<b>질문은 {}로 셋팅</b>", questWord.name);
    // The goblin's board is a dark one.
    const Color speaker = Game().VelmoGameCharacter == GameCharacter::Goblin ? Palette::kWhite : Palette::kInk;
    switch (Rules().question) {
        case Form::Nothing: question->Clear(); break;
        case Form::Speaker: question->ShowSpeaker(speaker); break;
        case Form::Text: question->ShowText(Text::Escape(questWord.name)); break;
        case Form::Letter: question->ShowText(Text::Escape(InitialOf(questWord.name, Game().WB))); break;
        case Form::Picture:
        case Form::MarkedWord: question->ShowPicture(questWord.image);
    }
    // Filled in for every form but shown only for a marked word. The second text stays hidden
    // until CheckQuestFirstText swaps the two.
    QuestTextMesh->text = WordText::Wrapped(questWord.name, 0, "<mark=#000000> ", " </mark>");
    QuestTextMesh->Object().SetActive(Rules().question == Form::MarkedWord);
    CheckQuestTextMesh->Object().SetActive(false);
}

void QuestManager::ClearQuestion() {
    question->Clear();
    QuestTextMesh->Object().SetActive(false);
}

void QuestManager::CheckQuestFirstText(const std::string& value) {
    QuestTextMesh->Object().SetActive(false);
    CheckQuestTextMesh->Object().SetActive(true);
    CheckQuestTextMesh->text = WordText::Wrapped(value, 0, "<color=#FF0000> ", " </color>");
}

void QuestManager::ShowLetterPair() {
    if (const Word* pair = FindWord(tempWord, questWord.name)) question->ShowPicture(pair->image);
}

void QuestManager::StartGo() {
    Log::Info("===== StartGo =====");
    CancelInvoke(&QuestManager::StartGo);
    Game().GameStart();
    MakeRemove();
    isMake = true;
    SetItem();
}

void QuestManager::SetItem() {
    searchNum = size_t(Random::Range(0, int(examplesWord.size())));
    StartCoroutine(MakeAsset());
}

Routine QuestManager::MakeAsset() {
    Log::Info("The dropping starts");
    for (int tick = 0; isMake; ++tick) {
        const bool bomb = tick % 2 == 0;
        Log::Info("===== MakeAsset Start ===== ({})", tick);
        Log::Info("{}", bomb ? "==> MakeBoom" : "==> MakeBubble");
        bomb ? MakeBoom() : MakeBubble();
        Log::Info("===== MakeAsset End =====");
        co_await Seconds(kItemGap);
    }
    Log::Info("The dropping stops");
    MakeRemove();
}

GameObject& QuestManager::Drop(const Template& item, bool onOddSlot) const {
    int slot = Random::Range(1, int(makePosition.size()) - 1);
    // A slot of the wrong parity is moved by one, down for a bubble and up for a bomb. With nine
    // slots, a draw of 4 puts a bubble on 3, and a draw of 7 puts a bomb on 8. Bubbles thus land
    // on 1, 3, 5 and 7 and bombs on 2, 4, 6 and 8, so the two never share a column.
    if ((slot % 2 == 1) != onOddSlot) slot += onOddSlot ? -1 : 1;
    return makePosition.at(size_t(slot))->Instantiate(item);
}

void QuestManager::MakeBoom() {
    Drop(_BoomControll->_boomObj, false);
}

void QuestManager::MakeBubble() {
    const Word badWord = NextItem();
    Log::Info("<b>Quest : {}, Bed word Set : {}</b>", questWord.name, badWord.name);
    BubbleItem& bubble = *Drop(_BubbleControll->_bubbleObj, true).Get<BubbleItem>();
    bubble.image = badWord.image;
    // A catch is judged by this name, so a substitute counts as the word it shows and not as the
    // one it replaced.
    bubble.orderName = badWord.name;
    bubble.SetBubble();
    // One speaker looks like the next, so a child can only choose among them by ear.
    if (Rules().bubble == Form::Speaker) AudioManager::Instance->PlayMultiAudio(badWord.audio, 1);
}

// A word that is asked again must fall again.
bool QuestManager::IsExcluded(const Word& item) const {
    const bool needed = Rules().right != Match::Anything && IsAnswer(item, questWord);
    return !needed && std::ranges::count(minorWord, item.name) > 0;
}

bool QuestManager::IsSkipped(const Word& item) const {
    // A capital against a small letter gives 1 * -1 = -1, so examples in the other case than the
    // question's entry are skipped. A name without a case gives 0 and stays.
    if (Game().GCG == GameCategory::UpperLower_LowerUpper) return CaseOf(item) * CaseOf(questWord) < 0;
    // Otherwise an answered word is skipped under Match::Anything or when there are no
    // substitutes. In the remaining case it keeps its turn, and ItemOrSubstitute swaps it.
    return IsExcluded(item) && (Rules().right == Match::Anything || tempWord.empty());
}

Word QuestManager::ItemOrSubstitute(const Word& item) const {
    const auto compared = [&](const std::string& excluded) {
        return fmt::format("<b>문제단어 : {}, 제시단어 : {}, 제외단어 : {}", questWord.name, item.name, excluded);
    };
    for (const std::string& excluded : minorWord) Log::Info("{}</b>", compared(excluded));
    if (!IsExcluded(item)) return item;
    const Word& substitute = Random::Pick(tempWord);
    Log::Info("{} ==> 변경단어등록 : {}</b>", compared(item.name), substitute.name);
    return substitute;
}

Word QuestManager::NextItem() {
    // The old index is used while the next one is stored: with three examples and `searchNum` at
    // 2, this returns the third and leaves 0.
    const auto take = [&] { return examplesWord.at(std::exchange(searchNum, (searchNum + 1) % examplesWord.size())); };
    for (size_t tried = 0; tried < examplesWord.size(); ++tried) {
        const Word item = take();
        if (!IsSkipped(item)) return ItemOrSubstitute(item);
    }
    // Every word has been caught already, so they come round again.
    return take();
}

void QuestManager::MakeRemove() {
    // The dropping stops before the field is cleared, so nothing new can fall into it.
    StopAllCoroutines();
    for (const Ref<GameObject>& slot : makePosition) {
        for (Boom* bomb : slot->AllInChildren<Boom>()) bomb->Remove();
        for (BubbleItem* bubble : slot->AllInChildren<BubbleItem>()) bubble->Remove();
    }
}

void QuestManager::tempAddStr(const std::string& value) {
    Log::Info("<b>제외단어 등록 : {}</b>", value);
    minorWord.push_back(value);
}

void QuestManager::onQuestDown() {
    if (Rules().question != Form::Nothing) AudioManager::Instance->PlayEffAudio(questWord.audio, 1);
}

void QuestManager::SayExamples(const std::string& name) const {
    for (const Word& example : examplesWord) {
        if (example.name == name) AudioManager::Instance->PlayEffAudio(example.audio, 1);
    }
}

void QuestManager::onAnswerDown(const std::string& answerTxt) {
    if (Game().GS != GameState::START) return;
    // While the game is paused the word is only spoken, and no judging follows.
    if (IsPaused()) return SayExamples(answerTxt);
    if (Answers(Game().GCG, Game().WB, answerTxt, questWord.name)) {
        Rules().saysTheCatch ? SayExamples(answerTxt) : onExmapleSound();
    }
    Game().QuestCheckWordConfirm(answerTxt, questWord.name);
}

}  // namespace pemby::FallAndReceive

/*
 * Turns a word into a row of blanks and checks the blocks placed there against it. ShowWord keeps
 * the word and has the row build its blanks; Judge reads the row back and compares the two.
 * ShowWord therefore has to come before Judge, and before a tap that says the word.
 */
#include "games/choice/common/SpellingCard.h"

#include "games/choice/common/LetterBlock.h"
#include "kit/AudioManager.h"
#include "platform/core/Strings.h"

namespace pemby::Choice {

std::vector<int> BlankRow::Build(const std::string& word) {
    for (const Ref<GameObject>& blank : std::exchange(wordBlock, {})) blank->DestroyNow();
    std::vector<int> positions;
    for (const std::string& character : Letters(word)) {
        GameObject& blank = Object().Instantiate(spellBlockPrefeb);
        blank.name = character;
        blank.tag = character == " " ? kClosed : kOpen;
        if (character == " ") blank.Get<Image>()->color = spacingColor;
        if (traceOn) blank.GetInChildren<Text>()->text = character;
        positions.push_back(int(wordBlock.size()));
        wordBlock.emplace_back(blank);
    }
    ApplyLayout(Object());
    return positions;
}

void BlankRow::FitLongWord() {
    constexpr float kRoom = 12.3f;  // In blanks.
    const auto blanks = float(wordBlock.size());
    // The scale is set outright, not multiplied, so a repeated call changes nothing: 15 blanks get
    // 12.3 / 15 = 0.82.
    if (blanks > kRoom) Object().localScale = Vec2{1, 1} * (kRoom / blanks);
}

std::string BlankRow::ReadOut() const {
    std::string answer;
    // If the row shows c and t but the blank for a is empty, this gives "ct", which Judge turns
    // down.
    for (const Ref<GameObject>& blank : wordBlock) {
        if (blank->name == " ") answer += ' ';
        if (const auto* block = blank->GetInChildren<LetterBlock>()) answer += block->VisibleFace();
    }
    return answer;
}

void SpellingCard::OnClickMainItem() {
    if (wordListUI) wordListUI->Close();
    AudioManager::Instance->PlayEffAudio(wordItem.audio, 1);
}

std::vector<int> SpellingCard::ShowWord(const Word& word) {
    wordItem = word;
    wordImage->sprite = word.image;
    return wordBlank->Build(word.name);
}

bool SpellingCard::Judge() {
    if (wordBlank->ReadOut() != wordItem.name) return false;
    // Set before the event, so that its handlers already find the card in REVIEW.
    quizState = GameState::REVIEW;
    onSolved.Raise();
    return true;
}

}  // namespace pemby::Choice

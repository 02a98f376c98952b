/*
 * Runs one lane of answer tiles for each stage. `setConfig` picks the lane's speed and first word,
 * then `letterCompare` and `setExample` call each other through a timer, sending one tile at a
 * time. Each tile moves itself down and destroys itself at the end of the course. The words come
 * from the list that the game holds for all lanes, while the place in it is the lane's own.
 */
#include "games/quest/moving_jump/AnswerManager.h"

#include "games/quest/moving_jump/Course.h"
#include "games/quest/moving_jump/QuestManager.h"
#include "kit/AudioManager.h"
#include "platform/core/Log.h"

namespace pemby::Moving_jump {
namespace {

// Units a second.
constexpr float kSlowest = 1.5f;
constexpr float kFastestForFrog = 2.5f;
constexpr float kFastestForPenguin = 3.5f;

}  // namespace

void ShowWord(const WordCard& card, const Word& word, Form form) {
    switch (form) {
        case Form::Picture: return card.ShowPicture(word.image);
        case Form::Name: return card.ShowText(Text::Escape(word.name));
        case Form::Letter: return card.ShowText(Text::Escape(Game().LetterOf(word)));
        case Form::Speaker: return card.ShowSpeaker();
    }
}

void AnswerArea::setConfig(int value, int count) {
    roundIndex = value;
    for (size_t i = 0; i < answerBg.size(); ++i) answerBg[i]->SetActive(i == size_t(count) % answerBg.size());
    const Form form = Game().Rules().tile;
    const bool drawn = form == Form::Letter && Game().VelmoGameLetterSplit == GameLetterSplit::MIX;
    ShowWord(*face, _me, drawn ? Form::Picture : form);
}

void AnswerArea::Update() {
    Object().localPosition.y -= speed * Time::Delta();
    // Stages count from 0 and rounds from 1, so stage 0 shows its words in round 1 and the other
    // lanes' tiles pass without a face.
    face->Object().SetActive(roundIndex + 1 == QuestManager::instance->Round());
    if (Object().Position().y <= Course::kTileEnd) ResetLoop();
}

void AnswerArea::OnAnswerClick() {
    if (Game().IsTeacherPaused()) AudioManager::Instance->PlayEffAudio(_me.audio, 1);
}

void AnswerManager::setConfig(int value) {
    roundIndex = value;
    Words& answerWord = Game().examplesWord;
    Utils::DifferRandom(answerWord);
    const bool frog = Game().VelmoGameCharacters == GameCharacters::Frog;
    // Drawn once for the whole lane, so that no tile catches up with the one before.
    speed_ = Random::Range(kSlowest, frog ? kFastestForFrog : kFastestForPenguin);
    const bool anywhere = Game().VelmoGameCategory == GameCategory::Pic_To_Letter;
    count = anywhere ? Random::Range(0, int(answerWord.size())) : QuestManager::instance->FirstTileOf(roundIndex);
    letterCompare();
}

const Word& AnswerManager::NextWord() const {
    return Game().examplesWord.at(size_t(count));
}

void AnswerManager::MoveOn() {
    count = (count + 1) % int(Game().examplesWord.size());
}

void AnswerManager::letterCompare() {
    const Word& question = QuestManager::QuestionOf(roundIndex);
    // Bounded by the length of the list, so the search ends even if every word is skipped.
    for (size_t left = Game().examplesWord.size(); left > 0 && Game().IsSkipped(NextWord(), question); --left) MoveOn();
    if (roundIndex == 0) {
        Log::Info("roundIndex: 0. {}", question.name);
        Log::Info("answer Set. {}", NextWord().name);
    }
    setExample();
}

void AnswerManager::setExample() {
    GameObject& object = Object().Instantiate(_answerArea);
    object.localPosition = Course::kTileStart;
    const Ref<AnswerArea> tile = object.Get<AnswerArea>();
    tile->_me = NextWord();
    // The word must be in place before `setConfig`, which draws it on the face.
    tile->speed = speed_;
    tile->setConfig(roundIndex, count);
    MoveOn();
    // Keeps the lane going: 2.5 seconds to the next tile at speed 1.5, and 3.5 seconds at speed
    // 3.5.
    Quest::MaxUtil::DelayedCall(Game(), Bind(&AnswerManager::letterCompare), Course::TileGap(speed_));
}

}  // namespace pemby::Moving_jump

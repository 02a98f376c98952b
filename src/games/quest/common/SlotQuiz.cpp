/*
 * Starts a three-slot quiz, takes its picks and tracks which examples may still be dealt. StartUp
 * loads and shuffles the lists; if neither is empty, control runs through SetConfig, GameIntro and
 * SetReady to the counter, which is switched on last. From then on TakeQuestion finds each
 * question by the counter's value.
 */
#include "games/quest/common/SlotQuiz.h"

#include "kit/Utils.h"
#include "platform/core/Log.h"

namespace pemby::Quest::SlotQuiz {

void Game::StartUp(Rounds& questManager, std::string_view examples, std::string_view phonics) {
    Log::Info("=== GameManager Start ===");
    rounds_ = questManager;
    LoadWords("word", examples, phonics);
    Utils::DifferRandom(questionsWord);
    Utils::DifferRandom(examplesWord);
    VelmoGameState = GameState::SET;
    AppConfig();
}

void Game::AppConfig() {
    Log::Info("=== GameManager AppConfig => questionWord:{}, examplesWord:{} ===", questionsWord.size(),
              examplesWord.size());
    SetToolbar();
    if (HasEntries(questionsWord) && HasEntries(examplesWord)) rounds_->SetConfig(*this);
}

void Game::GameIntro() {
    VelmoGameState = GameState::INTRO;
    rounds_->SetReady();
}

bool Game::TakePick(const Word& userAnswer, const Word& adminAnswer, std::string_view note) {
    if (VelmoGameState != GameState::START) return false;
    // Closing the state here makes a second pick return false until the state is START again.
    VelmoGameState = GameState::WAITTING;
    UserWord = userAnswer;
    QuestWord = adminAnswer;
    Log::Info("정답확인... {} == {}{}", QuestWord.name, UserWord.name, note);
    return true;
}

void Rounds::SetConfig(Game& game) {
    Log::Info("=== QuestManager SetConfig ===");
    game_ = game;
    maxQuest = int(game.questionsWord.size());
    ClearDisplays();
    // GameIntro calls back into SetReady at once, which needs game_ and maxQuest, so this call
    // comes last.
    game.GameIntro();
}

void Rounds::SetReady() {
    game_->StartRounds(*_countManager, maxQuest);
}

void Rounds::TakeQuestion() {
    Log::Info("=== QuestManager SetRound {}===", _countManager->count());
    // The counter starts at 1 and the list at 0, so round 1 takes entry 0; a count outside the
    // list makes at() throw.
    questWord = game_->questionsWord.at(size_t(_countManager->count() - 1));
}

ExampleMarks::ExampleMarks(const Words& examples, std::string question)
    : marked_(examples.size()), question_(std::move(question)) {
    for (const Word& example : examples) names_.push_back(example.name);
}

void ExampleMarks::Take(size_t slot, int example, std::string_view note) {
    marked_.at(size_t(example)) = true;
    Log::Info("<b>{} word Set : {}{}</b>", slot == 0 ? "Good" : "Bed", names_[size_t(example)], note);
}

void ExampleMarks::Exclude(const std::string& latest, const std::function<bool(const std::string&)>& looksAlike) {
    for (size_t i = 0; i < names_.size(); ++i) {
        // Marked examples are skipped first, so looksAlike is asked only about names that are
        // still free.
        if (marked_[i] || !looksAlike(names_[i])) continue;
        marked_[i] = true;
        Log::Info("더블체크 중복제거.... {0} == {1} || {0} == {2}", names_[i], question_, latest);
    }
}

}  // namespace pemby::Quest::SlotQuiz

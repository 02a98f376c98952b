// The word rockets' rounds. QuestManager.cpp deals and cuts the words and takes the taps; Flight.cpp flies the rockets.
#pragma once

#include "games/quest/word_puzzle_match/GameManager.h"
#include "kit/widgets/WordCard.h"

namespace pemby::WordPuzzleMatch {

/// Rockets 0, 2 and 4 carry the left pieces of the three slots' words, and 1, 3 and 5 the right ones. The texts name a
/// slot and a column, not a row: the rows are drawn anew in each round.
constexpr std::array<std::string_view, 6> kPositions{"TL", "TR", "CL", "CR", "BL", "BR"};
constexpr size_t kRockets = kPositions.size();
enum Column : size_t { kLeft = 0, kRight = 1, kColumns = 2 };

/// From a rocket's middle to the end at which it meets its partner.
constexpr float kHullReach = 1.33f;

struct Rocket {
    Ref<GameObject> object;
    Ref<Animator> hull;
    Ref<WordCard> face;
    std::string piece;  ///< With its tags.
};

class QuestManager : public SlotQuiz::Rounds {
public:
    static inline Ref<QuestManager> instance;

    Ref<GameObject> QuestObj;  ///< Carries the question in and out.
    Ref<WordCard> question;
    std::array<Rocket, kRockets> rocketObj;
    Ref<GameObject> charecterChild;  ///< The parent of the rockets that leave with the question.
    Ref<GameObject> gameChild;       ///< The parent of the others.
    ClipPtr engineEF;

    void SetGame(int count) override;

    // The set-up of a round, in order.
    void ReadySetting();
    /// How far a rocket lies off its row.
    static float frandom();
    void SetRound();
    void answerRemoveWordReset();
    /// The lesson's letter at an end of `word`, which no other word of the round may have there; empty without one.
    std::string wordInPhonics(const std::string& word);
    void QuestSpriteRenderer();
    /// Puts the example `value` onto the two rockets of the slot `confirmIndex`, from 0.
    void RepeaterAnswer(int confirmIndex, int value);
    void Answer1SpriteRenderer(int value) { RepeaterAnswer(0, value); }
    void Answer2SpriteRenderer(int value) { RepeaterAnswer(1, value); }
    void Answer3SpriteRenderer(int value) { RepeaterAnswer(2, value); }
    /// The left piece, "_" and the right piece, with the letter in red. Here and below, slots count from 1.
    std::string splitAnswerWord(const std::string& word, int slot);
    void SetPhonicsWord(int slot, const Word& entry);

    // Taps.
    void OnQuestDown();
    void OnAnswer1Down(const std::string& rocketPos) { OnAnswerDown(rocketPos); }
    void OnAnswer2Down(const std::string& rocketPos) { OnAnswerDown(rocketPos); }
    void OnAnswer3Down(const std::string& rocketPos) { OnAnswerDown(rocketPos); }
    /// Says the letter of the slot `index` for a red piece, and its word for the other.
    void AnswerSoundPlay(int index, const std::string& word);

    // The flight.
    void StartInMotion();
    void Praise(const std::string& rocketBox);
    void Refuse(const std::string& rocketBox);
    void LeftRocketCheckMotion(const std::string& rocketBox) { CheckMotion(kLeft, rocketBox); }
    void RightRocketCheckMotion(const std::string& rocketBox) { CheckMotion(kRight, rocketBox); }
    void rocketLeftGo();
    void OutRocketMotion();

    /// Whether that piece has been found.
    bool isLeftCheck() const { return outMotionObj[kLeft] != nullptr; }
    bool isRightCheck() const { return outMotionObj[kRight] != nullptr; }

protected:
    void OnCreate() override { instance = this; }
    void ClearDisplays() override;

private:
    static GameManager& Game() { return *GameManager::instance; }
    /// Throws for a text that names no rocket.
    static size_t RocketAt(const std::string& rocketPos);

    void DealExamples();
    void DealExample(size_t slot, int example);
    int DrawDistractor(size_t slot) const;
    void OnAnswerDown(const std::string& rocketPos);
    /// The slot, from 0, whose word a rocket stands for: the answer's when it shows the same piece as the answer.
    size_t SlotMeant(size_t rocket) const;

    void OnQuestionArrived();
    void CheckMotion(Column column, const std::string& rocketBox);
    void ClearMiddleRow(Column column, const Rocket& picked);
    void Scatter(const Rocket& rocket);
    void Dock();

    SlotQuiz::ExampleMarks answerRemoveWord;
    bool isFristWord = false;  ///< The word that was dealt last has its letter at the front.
    std::array<Word, SlotQuiz::kSlots> answerWords;
    std::array<Word, SlotQuiz::kSlots> phonicsWords;     ///< The letter at which each slot's word is cut.
    std::array<const Rocket*, kColumns> outMotionObj{};  ///< The rocket that was picked right in each column.
    bool goLeftRocket = false;
};

}  // namespace pemby::WordPuzzleMatch

// The feeding quiz: a hungry character asks in its window, and eats the box that the child taps.
// The manager deals and judges the rounds, and tells the character and the boxes through its events.
#pragma once

#include "games/choice/hungry_robot/QuizTypes.h"
#include "kit/GameState.h"
#include "kit/Word.h"
#include "kit/rounds/Count.h"
#include "platform/draw/SpriteRenderer.h"

namespace pemby::HungryRobot {

class DragDropWord;
class RobotControler;

constexpr size_t kBoxes = 3;

class GameManager : public Component, public ICount {
public:
    using playHandler = Event<>;

    static inline Ref<GameManager> instance;
    static inline playHandler initGame, setGame, correctAnswer, wrongAnswer, endGame;

    QuizType quizType = QuizType::SOUND_IMAGE;
    HungryType hungryType = HungryType::ROBOT;
    GameState gameState = GameState::READY;
    int maxRound = -1;  ///< -1 is a round for each word.
    bool isMatarial = false;

    Words wordInfo;
    Words quizInfo;  ///< The letters or the questions, as the quiz type needs.
    int round = 0;

    Ref<Count> count;
    Ref<RobotControler> robotControler;
    std::array<Ref<SpriteRenderer>, kBoxes> quizImage;  ///< Each is below its `DragDropWord`.
    Ref<SpriteRenderer> quizWindow;                     ///< Its object has the window's box collider.
    Ref<Text> robotWindowTextMesh;                      ///< A whole word or sentence.
    Ref<Text> robotWindowText;                          ///< A word without its first letter.
    Ref<Drawable> robotWindowPhonics;                   ///< The cover over that letter.
    Ref<Text> robotWindowPhonicsText;                   ///< The letter, a child of the cover.
    ClipPtr startSound, correctSound, wrongSound, eatSound, correctSound2;

    QuizRules Rules() const { return RulesOf(quizType); }
    EaterRules Eater() const { return RulesOf(hungryType); }

    void AnswerSetting();
    void SetGame(int receivedRound) override;
    /// Deals the current round. One that the lists cannot ask or answer goes by.
    void QuizSetting();

    /// Judges a box that has been eaten, by the name of its picture.
    bool CheckAnswer(DragDropWord& dragDropWord, const std::string& spriteName);
    /// The name of the letter that has this picture, or empty.
    std::string CheckPhonics(const std::string& spriteName) const;
    void Correct();
    void Wrong();

    /// Says the question.
    void PlaySounds();
    /// Says what a box holds.
    void PlayExampleSounds(const SpriteRenderer& exampleSprite) const;

protected:
    void Start() override;

private:
    const Word& RoundWord() const { return wordInfo.at(size_t(round)); }
    /// The name of the second list's entry that belongs to the round's word.
    std::string QuestionName() const;
    void ShowInWindow(SpritePtr picture, float scale) const;
    void ShowQuestion() const;
    void ShowBlank() const;
    void PassRound();
    Words DealWords() const;
    Words DealLetters();
    bool IsRight(const std::string& spriteName) const;
    void SayCapital() const;
    void SayPicture() const;

    Ref<DragDropWord> dragedWord;  ///< The box eaten last in this round.
    // The window as the stage made it.
    SpritePtr robotWindowImage;
    Vec2 robotWindowScale;
    Vec2 windowClickSize{1, 1};
};

}  // namespace pemby::HungryRobot

// The matching game: a word is shown and said, and the child finds its picture in one of four windows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/GameState.h"
#include "kit/SoundEffect.h"
#include "kit/Word.h"
#include "kit/rounds/Count.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Animator.h"

namespace pemby::matchingSeason {

constexpr size_t kWindows = 4;

class GameManager : public Component, public ICount {
public:
    enum class StudyType { SEASON, FLAG, CANDO, GIRL, STARCATCHER, MART, CURTAINUP };

    /// The two places of `curtainSprite` in its parent.
    static constexpr Vec2 kCurtainDown{-2.98f, -1.92f};
    static constexpr Vec2 kCurtainUp{-2.98f, 1.02f};

    static inline Ref<GameManager> inst;

    StudyType studyType = StudyType::SEASON;
    bool isMaterial = false;
    std::string resourcesJSON = "x";  ///< The word list, unless the launch names another.
    int maxRound = -1;                ///< -1 for a round a word.
    float maxSize = 0.5f;             ///< The scale of the right picture in the frame.
    bool diffCorrect = false;         ///< Whether the frame gets the round's second picture in place of the word's.

    Ref<Count> count;
    std::array<Ref<GameObject>, kWindows> windowImages;  ///< Each has an `ImageObject`.
    Ref<GameObject> window;                              ///< The frame.
    Ref<GameObject> quizObj;                             ///< Has a `QuizObject`.
    std::vector<SpritePtr> AnimalsListImages;            ///< In the order of `AnimalNames`.
    Ref<Animator> playerAnimator;                        ///< May be absent, as may either form of the curtain.
    Ref<SpriteRenderer> playerSprite;
    Ref<Animator> curtainAnimator;
    Ref<SpriteRenderer> curtainSprite;
    Ref<SoundEffect> correctSound;
    Ref<SoundEffect> incorrectSound;

    Words wordInfo;
    Words _wordInfo;  ///< The second picture and sound of the word at the same place.
    std::vector<int> roundIndex;
    int round = 0;
    Words returnWordArray;
    Ref<GameObject> correctWindowImage;

    /// A window has been tapped, and was right or not: for the stage to react.
    Event<GameObject&, bool> judged;

    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);

    /// The animals that this study type looks for in the names of its pictures; none for most.
    std::vector<std::string> AnimalNames() const;

    void SetMax() const;
    void SetGame(int receivedRound) override;
    void ResetAll();
    void NextQuiz();
    void MakeObject();
    void SetQuiz();
    void CheckWord(const Word& checkWord, GameObject& go);
    void ShowText();
    void Correct();
    void CurtainClose();
    void ChangeEnd();
    /// The teacher's button: closes the curtain and deals the same round again.
    void NextQuizMaterial();
    void curtainSpriteOpen() const;
    void curtainSpriteClose() const;

protected:
    void OnCreate() override;
    void Start() override { SetMax(); }

private:
    int WordIndex() const { return roundIndex.at(size_t(round)); }
    const Word& RoundWord() const { return wordInfo.at(size_t(WordIndex())); }
    const Word& SecondWord() const;
    void AbandonRound();
    void ShowCharacter() const;
    GameObject& CopyWindow(GameObject& go);
    void Trigger(std::string_view trigger) const;

    GameState _gameState = GameState::READY;
    const std::vector<std::string> aniStrArr{"eagle", "lion", "mole", "shark"};
    const std::vector<std::string> aniSoundArr{"cat", "cow", "dog", "duck", "hen", "horse", "mouse", "pig"};
};

}  // namespace pemby::matchingSeason

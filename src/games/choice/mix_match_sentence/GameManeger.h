// The sentence game's rounds: a picture, a blank for each word of its sentence, and the words in disorder.
#pragma once

#include <map>

#include "kit/GameState.h"
#include "kit/SoundEffect.h"
#include "kit/Word.h"
#include "kit/rounds/Count.h"
#include "platform/ui/Layout.h"

namespace pemby::MixMatchSentence {

class GameManeger : public Component, public ICount {
public:
    static inline Ref<GameManeger> inst;

    bool isMaterial = false;  ///< Teacher mode.
    Ref<Count> count;
    Ref<GameObject> quizImege;  ///< Holds `picture`.
    Ref<Image> picture;
    Ref<GameObject> hideBoard;     ///< Covers a round while it is built.
    std::vector<Ref<Layout>> HLG;  ///< Line up the blanks and the words until the cover goes.
    Ref<SoundEffect> correctSound;
    Ref<SoundEffect> incorrectSound;
    std::vector<Ref<GameObject>> listWordObject;  ///< The round's blanks in order, then its word items.
    Event<> onComplete;
    Event<> onMiss;

    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);

    void SetGame(int index) override;
    void SetQuiz();
    void CloseHideBoard();

    /// Silent for a piece that the lesson has no sound for.
    void SayPiece(const std::string& piece) const;
    void SaySentence(Function then = {}) const;
    void OnPlaced();
    void OnMissed() const;
    /// Whether every piece is placed.
    bool CheckAnswer() const;
    void showText();
    void Correct();

protected:
    void OnCreate() override;
    void Start() override;

private:
    GameState _gameState = GameState::READY;
    Words wordInfo;  ///< Shuffled. A name is a sentence with "/" between its pieces.
    std::map<std::string, ClipPtr> splitedInfo;
    size_t round = 0;
    size_t checkCount = 0;  ///< The pieces placed in this round.
};

class MaterialBtn : public Component {
public:
    /// Says the round's sentence.
    void ImageTouched();
    void Quit();
};

}  // namespace pemby::MixMatchSentence

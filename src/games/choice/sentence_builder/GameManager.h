// The sentence game: a picture, a sentence with a gap, and three word cards of which one fills it.
#pragma once

#include <string>
#include <vector>

#include "kit/GameState.h"
#include "kit/Letters.h"
#include "kit/SoundEffect.h"
#include "kit/Word.h"
#include "kit/rounds/Count.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/Text.h"

namespace pemby::SentenceBuilder {

/// How the right word gets into the sentence.
enum class Filling {
    FlyAtOnce,
    FlyOnceSaid,
    FadeIn,  ///< The target holds the word already, hidden.
    Window   ///< In the answer window.
};

struct ThemeRules {
    Filling filling;
    bool whiteCards;
};

class GameManager : public Component, public ICount {
public:
    enum class Studytype { CAMERA, COUNTRY, MYHOME, ICAN, WORKPLACE, SPORTS, WINTER, SICKNESS, STORE };

    static inline Ref<GameManager> inst;

    Studytype studytype = Studytype::CAMERA;
    bool isMaterial = false;
    std::string resourcesJSON = "x";  ///< The word list, unless the launch names another.
    int returnWordArraySize = 3;

    Ref<Count> count;
    Ref<SpriteRenderer> quizSprite;
    Ref<GameObject> quizText;  ///< Its children are the sentences, each named after a word's picture.
    std::vector<Ref<GameObject>> answerObject;
    std::vector<Ref<GameObject>> answerOriginPos;
    std::vector<Ref<GameObject>> targetPos;  ///< The gap of each sentence, in the scene's order.
    Ref<GameObject> answerWindow;
    Ref<Text> answerText;
    Ref<SoundEffect> correctSound;
    Ref<SoundEffect> incorrectSound;

    Words wordInfo;   ///< The rounds.
    Words _wordInfo;  ///< The cards; a round's own is at the same place.
    Words returnWord;
    std::vector<int> roundIndex;
    int maxRound = -1;

    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);

    const ThemeRules& Rules() const;
    const Word& RoundWord() const { return wordInfo.at(size_t(WordIndex())); }
    /// The gap of the sentence that the round shows.
    GameObject& Target() const;
    Vec2 TargetPos() const { return Target().Position(); }

    void SetGame(int round) override;
    void SetQuiz();
    void MakeObject();
    bool CheckAnswer(const Word& word) const { return SameLetters(word.name, RoundWord().name); }
    static bool CheckDuplication(const Words& words);
    void ShowText();
    void Correct();
    void End();

protected:
    void OnCreate() override;
    void Start() override;

private:
    int WordIndex() const { return roundIndex.at(size_t(count->count() - 1)); }
    void Reset();
    void DealCards();

    GameState _gameState = GameState::READY;
};

}  // namespace pemby::SentenceBuilder

// The reel game: each reel shows a slice of every word's picture, and the child lines up the one that is asked for.
// The manager asks, deals the reels and gives the rewards.
#pragma once

#include "games/choice/gameboy/GameBoyObject.h"
#include "kit/GameState.h"
#include "kit/rounds/Count.h"

namespace pemby::Gameboy {

class GamaManager : public Component, public ICount {
public:
    static inline Ref<GamaManager> inst;

    StudyType studyType = StudyType::match2;
    bool isMaterial = false;
    int maxRound = -1;  ///< -1 is a candy for each word.
    float spacingBetweenSprite = 1;

    Ref<Count> count;
    std::vector<Ref<LayerController>> reels;  ///< From left to right.
    Ref<GameObject> layerPosition;            ///< At the height where a reel's layer starts a round.
    Ref<GameBoyObject> gameboy;
    Ref<GameObject> quizWindow;
    Ref<SpriteRenderer> quizSprite;
    Ref<Text> quizText;
    Ref<GameObject> introImage;  ///< Fills the quiz window until the first question.
    ClipPtr introSound;
    /// The word has been lined up, for the stage to cheer.
    Event<> matched;

    StudyRules Rules() const { return RulesOf(studyType); }
    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);
    bool Spinning() const;

    /// The list that the rounds ask from, one round each.
    const Words& Questions() const;
    const Word& QuizWord() const;
    /// What the reels must spell.
    std::string QuizAnswer() const;

    void GoButton();
    void SetGame(int receivedRound) override;
    void SetQuiz();
    void SayQuizAgain();
    void Succeed(const Word& word);
    void Cheer();

protected:
    void OnCreate() override { inst = this; }
    void Start() override;

private:
    void DealReels();
    /// Shuffles the working list so that, if it can, the reel stops on an item that does not complete the word.
    void ShuffleFor(const LayerController& reel, const std::vector<std::string>& firstWords);
    void SpinReels(int firstPlaces, int furtherPlaces);
    void End();

    GameState _gameState = GameState::READY;
    Words wordInfo;
    Words shadow_wordInfo;  ///< The "_word" entries.
    Words listTempWord;
    int round = 0;
};

}  // namespace pemby::Gameboy

// The fishing game: fish with words swim under a cat's hook, and the child presses the button as the right one passes.
// The manager asks, judges and sends the fish.
#pragma once

#include "games/catch/catch_bottom/StudyTypes.h"
#include "games/catch/common/Lesson.h"
#include "games/catch/common/QuizBoard.h"
#include "kit/GameState.h"
#include "kit/rounds/Count.h"

namespace pemby::CatchBottom {

class CatController;

class GameManager : public Component {
public:
    static inline Ref<GameManager> inst;

    StudyType studyType = StudyType::STUDY;
    Words wordInfo;
    Words phonicsInfo;
    int maxRound = Catch::kCandyPerWord;
    Ref<Catch::QuizBoard> quizWindow;
    Ref<Catch::QuizBoard> catchWindow;  ///< Shows the letter of PHONICS_IMAGE.
    std::vector<Template> catchObject;  ///< Each makes a `CatchObject`.
    Ref<CatController> catController;
    Ref<Count> count;
    bool isMatarial = false;
    int MiddleNum = 1;

    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);

    void SetMax() const { Catch::SetCandies(maxRound, wordInfo); }
    void EndIntro();
    /// False when the content cannot make the round: it has then been passed over.
    bool SetQuizWindow() { return Ask(true); }
    bool CheckAnswer(const Word& caught) const;
    /// Shows and says the answer, and then lets the cat throw its catch back.
    void ShowText(const Word& caught);
    void PlaySound();
    void PlayPhonicsSound(const Text& text) const;

    Routine MakeObject();
    /// Deals the distractors: every word but the one at `nowAnswer`.
    void SetCatchList(int nowAnswer);

protected:
    void OnCreate() override;
    void Start() override;

private:
    StudyRules Rules() const { return RulesOf(studyType); }
    const Word& RoundWord() const { return Catch::WordAt(wordInfo, count->count() - 1); }
    /// The round word around the letter that is asked for.
    Catch::Cut TestedCut() const;
    bool Answers(const Word& caught) const;
    /// False when there is no word left for any letter of the list.
    bool PickLetter();
    /// The phonics list, and the round's letter or ending where the list lacks it. False when the round word has none.
    bool DealLetters();
    /// Asks the round's question; false where the content cannot make the round, which `passOver` hands to the kit.
    bool Ask(bool passOver);
    /// Through the kit's rule for a round that cannot be made; false.
    bool PassRound();
    void AskBlank();
    void FinishAnswer();

    void SendItem();
    Word NextWord();
    Word NextAmongDistractors();
    Word NextAmongPicked();

    GameState _gameState = GameState::READY;
    Words extraInfo;
    int nowNum = 0;  ///< The picked word of PHONICS_IMAGE in `wordInfo`; -1 when there is none.
    std::string lastName;
    Words catchList;
    Words letters;      ///< What swims in the letter types.
    int index = 0;      ///< In the distractors or the letters.
    int wordCount = 0;  ///< In the three-item pattern of PHONICS_IMAGE.
};

}  // namespace pemby::CatchBottom

// The flying game: boxes drift in from the right, and the child taps a flyer up into the one that answers.
#pragma once

#include "games/catch/common/TargetRunner.h"
#include "games/catch/tap_raising/StudyType.h"
#include "platform/draw/SpriteRenderer.h"

namespace pemby::TapRaising {

class PlayerMgr;
class TargetObj;

class GameManager : public Catch::SpawningRunner {
public:
    static inline Ref<GameManager> inst;

    StudyType studyType = StudyType::STUDY;
    Template obstacleObj1;
    Template obstacleObj2;
    Ref<PlayerMgr> player;
    Ref<SpriteRenderer> questionImg;  ///< May be absent.
    /// Holds the missing letter from the start: give it the colour of its parent, on which only a red one then shows.
    Ref<Text> blankTxt;
    Ref<Text> questionTxt;

    void NextQuiz(int round) override;
    void PlayQuestionSound();
    /// The last entry of that name, or an empty word.
    Word findPhonics(std::string_view name) const;
    Word findWords(std::string_view name) const;

    /// Whether a box with that word answers the question.
    bool Accepts(const Word& word) const;
    /// Freezes the field at a contact.
    void chackAni(bool right);
    /// The sounds that follow the contact with a box, and lead to `Correct` or `Wrong`.
    void AnswerRight(TargetObj& box);
    void AnswerWrong(const Word& word);
    /// Fills the blank in red.
    void CheckQuizAnswer(const std::string& wordShow);
    void Correct(const std::string& removeWord);
    void Wrong();

    void objListDispose(GameObject& object);
    /// Clears the field, and sets PLAY.
    void objListAllDispose();

protected:
    void OnCreate() override;

private:
    StudyRules Rules() const { return RulesOf(studyType); }
    /// A second list that is shorter than the first asks its last word again.
    const Word& Question() const {
        return Rules().secondList ? Catch::WordAt(wordInfoB, std::min(Round(), int(wordInfoB.size()) - 1))
                                  : RoundWord();
    }
    std::string AskedLetter() const;
    void ShowQuestion() const;
    /// Makes sure that a box can carry the answer. False where the lists cannot make one.
    bool SendsAnAnswer();
    /// Goes on to the next round, or to the end, without a candy.
    void PassOver();

    void RestartSpawner();
    Routine Spawn();
    void SendBox();
    void SendObstacle();
    TargetObj& Send(const Template& kind);

    Words wordInfoB;
    Words extraWord;  ///< Added to the stream when it runs short.
    Words phonicsInfo;
    Words listWord;  ///< What the boxes carry.
    std::vector<Ref<GameObject>> targetList;
    RoutineHandle spawner;
    int obstacleNum = 0;  ///< Boxes sent since the last obstacle.
    size_t num = 0;       ///< The entry that the last box carried.
    size_t _num = 0;      ///< Extra words added so far.
    int nNum = 0;         ///< 1 when `obstacleObj1` is next.
};

}  // namespace pemby::TapRaising

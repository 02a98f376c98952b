// The round cycle of the three-box games: the chef, the magician and the bird. A touched box says its word, and is
// judged when it has spoken. Each game derives its own `StudyManager`.
#pragma once

#include <array>
#include <vector>

#include "kit/GameState.h"
#include "kit/Word.h"
#include "kit/rounds/Count.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Animator.h"

namespace pemby::Olympics {

constexpr int kBoxes = 3;

class StudyManager;

/// Holds the three word lists, which run in parallel: item i is entry i of each.
class GameManager : public Component, public ICount {
public:
    static inline Ref<GameManager> instance;

    Ref<StudyManager> studyManager;
    Ref<Count> count;
    GameState gameState = GameState::PLAY;
    bool isMatarial = false;       ///< Teacher mode: only the counter's buttons move the rounds.
    bool temp = false;             ///< Also the first round begins by stopping the kit's routines.
    std::string resourceJsonFile;  ///< The word list, unless the launch names another.

    const Words& wordInfoQuestion() const { return questions_; }
    const Words& wordInfoExample() const { return answers_; }
    /// What the question turns into once it has been answered.
    const Words& wordInfo() const { return words_; }
    /// An item that one of the lists lacks could never be played, and does not count.
    int ItemCount() const;
    /// What asks for the item: its "question" entry, unless that is out of step with its answer and its word while
    /// they go together, as after a question listed twice; then the entry that asks for its word, or else the word.
    const Word& QuestionOf(int item) const;
    /// What a box shows for the item: its "answer" entry, unless that is out of step with its question and its word
    /// while they go together; then the entry that answers its word, or else the word itself. Where that still does
    /// not answer what the item asks, as when two lists are out of step in different ways, it is the first answer, or
    /// else the first word, that does.
    const Word& AnswerOf(int item) const;
    /// Whether what a box shows for `other` answers the question of `item`.
    bool AnswersQuestionOf(int item, int other) const;
    /// What the question turns into once the item has been answered: its "word" entry, unless that is out of step
    /// likewise; then its answer.
    const Word& SolutionOf(int item) const;

    void SetGame(int round) override;
    void OnClickPause();

protected:
    void OnCreate() override;
    void Start() override;

private:
    const Word& PairedAnswerOf(int item) const;

    Words questions_;
    Words answers_;
    Words words_;
};

/// One answer box. The name of its object ends in "_" and its number.
class Example : public Component {
public:
    Ref<SpriteRenderer> exampleImage;
    Ref<Text> exampleText;
    ClipPtr exampleAudio;
    int exampleNumber = 0;  ///< The item that it shows.

    void SetExampleSetting(int item);
    int BoxNumber() const;

protected:
    void OnEnable() override;
};

class StudyManager : public Component {
public:
    std::vector<int> answerNumer;  ///< The item of each round.
    Ref<SpriteRenderer> quizImage;
    std::array<Ref<Example>, kBoxes> example;
    int nowAnswer = 0;
    bool startOn = false;  ///< The first round has been set up.

    /// The input lock: a touched box is speaking.
    bool checkIn() const { return checkIn_; }
    bool answerCorrect() const { return answerCorrect_; }
    /// The box that was judged last.
    int selectedBox() const { return selectedBox_; }
    /// Judges an item.
    void SetAnswerCheck(int item);

    /// Sets up the round `count`, from 0.
    void StudySetting(int count);
    /// Deals the boxes and shows them. Content that is too thin for three fills fewer.
    void CallExample();
    void QuizSound();
    void OnClickExample(const Example& box);

protected:
    void Start() override;

    /// Takes the characters back to the start of a round; not called for the first.
    virtual void ResetAnimation() = 0;
    virtual void ShowQuestion() = 0;
    /// Whether another item may be dealt beside the answer.
    virtual bool IsCandidate(int /*item*/) const { return true; }
    /// Whether two entries of the "answer" list must not share a round.
    virtual bool LookAlike(const Word& one, const Word& other) const { return SamePicture(one, other); }
    virtual void OnDealt() { ShowBoxes(); }
    /// A box has taken the lock, and will be judged.
    virtual void OnBoxTaken() {}
    /// Leads to `AfterSuccess`.
    virtual void Success() = 0;
    virtual void Fail() = 0;
    virtual void EndGame();
    /// In teacher mode, a round before the last has been answered and stays.
    virtual void AwaitTeacher() {}

    void ShowBoxes();
    void AfterSuccess();
    void Unlock() { checkIn_ = false; }

    const Word& Question() const;
    const Word& Solution() const;

    static bool SamePicture(const Word& one, const Word& other);
    /// Plays a state from the rest pose.
    static void Restart(Animator& animator, std::string_view state);
    /// Plays on the effect source. `finished` comes also when there is no clip.
    static void PlayThen(const ClipPtr& clip, float volume, Function finished);

private:
    void Judge(const Example& box);

    int dealtBoxes_ = 0;
    bool boxesShown_ = false;  ///< Those of the round before stay for a frame, and must take no tap in it.
    bool checkIn_ = false;
    bool answerCorrect_ = false;
    bool candiesRemain_ = false;
    int selectedBox_ = 0;
};

}  // namespace pemby::Olympics

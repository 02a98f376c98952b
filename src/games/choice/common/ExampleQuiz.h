// The round cycle of the quizzes that ask a question and offer a row of examples: the crystal ball, the gallery, the
// presents, the climb and the filling station. Each derives its `GameManager`, `Question` and `Examples` from these.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/GameState.h"
#include "kit/SoundEffect.h"
#include "kit/Word.h"
#include "kit/rounds/Count.h"
#include "kit/widgets/WordCard.h"
#include "platform/motion/Animator.h"

namespace pemby::Choice {

enum class ProjectType { MATERIAL = 0, GAME = 1 };

class QuizManager;

/// The side that asks.
class QuizQuestion : public Component {
public:
    Ref<QuizManager> quiz;
    Ref<Animator> animator;  ///< The question character.

    virtual void Init() {}
    virtual void SetRound() = 0;
    virtual void OnClickObject() = 0;
    /// Reveals the answer.
    virtual void ClearRound() {}
    virtual void PlayAnimation(std::string_view animName) { animator->Play(animName); }
    void EndGame() { PlayAnimation("ending"); }
};

/// The side that answers. Slot i is entry i of each list.
class QuizExamples : public Component {
public:
    Ref<QuizManager> quiz;
    std::vector<Ref<GameObject>> examplesObject;
    std::vector<Ref<SpriteRenderer>> exampleImage;
    std::vector<Ref<Text>> exampleText;
    Words exampleWord;  ///< This round's. A slot that thin content leaves over holds an empty word.

    /// A slot has been found right, for the stage to cheer.
    Event<> answeredRight;

    /// Makes `slot`, which shows its example on `card`, the next slot, to be tapped within a box around `centre`.
    Button& AddSlot(GameObject& slot, const WordCard& card, Vec2 size, Vec2 centre = {});
    int SlotCount() const { return int(examplesObject.size()); }

    virtual void Init() { exampleWord.assign(examplesObject.size(), {}); }
    virtual void SetRound() = 0;
    virtual void OnClickObject(int objectNum) = 0;
    void ChangeClickable(bool able) const;

protected:
    const Word& Example(int slot) const { return exampleWord.at(size_t(slot)); }
    /// Puts the slot's example in place as a text or as a picture, hides the other, and returns the one that shows.
    Drawable& Fill(int slot, bool asText) const;
    void FillAll(bool asText) const;
    /// Whether a tap is to be judged. In review, and while the teacher has paused, it only says the slot's word.
    bool TakesTap(int slot) const;
    /// Sparkles on the slot and raises `answeredRight`.
    void MarkRight(int slot) const;
    /// Rocks the slot and has the manager answer a wrong tap.
    void MarkWrong(int slot) const;
};

class QuizManager : public Component, public ICount {
public:
    std::string resourceJsonFile;  ///< The word list, unless the launch names another.
    ProjectType projectType = ProjectType::GAME;
    Ref<Count> count;
    Ref<QuizQuestion> questionObject;
    Ref<QuizExamples> exampleObject;
    Ref<SoundEffect> correctSound;
    Ref<SoundEffect> wrongSound;
    int maxRound = 0;
    int currentRound = 0;  ///< From 0.
    GameState gameState = GameState::READY;

    bool IsTeacherMode() const { return projectType == ProjectType::MATERIAL; }

    /// Sets the question, then the examples, and opens the round for taps.
    void SetGame(int round) override;
    /// The next round, or after the last one the question's ending and `Finish`.
    virtual void ClearRound();
    virtual void AnswerWrong();

protected:
    /// In child mode, lays out a candy for each round.
    void Start() override;
    /// The entries of one type in the launched word list.
    Words LoadList(std::string_view type);
    /// Tells the counter the number of rounds, and initialises the question and the examples.
    void Prepare(size_t rounds);
    /// Without a round nothing would start: says that the word list cannot be played.
    void RequireRounds(size_t rounds) const;
    /// Leads to the celebration; at once unless overridden.
    virtual void Finish();
};

/// Plays the word's sound in place of the last one.
void Say(const Word& word, Function finished = {});
/// Plays it on top of whatever is sounding.
void SayOverlapping(const Word& word, Function finished = {});

/// A capital begins like its small letter, and an empty name begins like no other.
bool BeginAlike(const Word& one, const Word& other);

/// `slots` examples in random order: entry `answer` of `list` and others from different places. Empty words make up
/// for a list that is too short.
Words DealExamples(const Words& list, int answer, int slots);
/// The same around the first word named like `answer`, or around `answer` itself where the list lacks its name, so
/// that the round can be won.
Words DealAround(Words list, const Word& answer, int slots);
/// The same around the first word that `fits`, or around `otherwise` where none does.
Words DealAround(Words list, const std::function<bool(const Word&)>& fits, const Word& otherwise, int slots);
/// The same as `DealExamples`, but no two begin alike.
Words DealDistinctInitials(const Words& list, int answer, int slots);
/// The place of the first word that fits.
std::optional<int> FirstWhere(const Words& list, const std::function<bool(const Word&)>& fits);

}  // namespace pemby::Choice

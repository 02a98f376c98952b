// The magician's game: he asks with a picture, a text or a sound, and the child picks one of three cards.
#pragma once

#include "games/choice/common/HostedStudy.h"

namespace pemby::Olympics::Magician {

enum class GameCategory {
    EveryBody = 0,     ///< Any other item may be a wrong answer.
    Letter_To_Pic = 1  ///< Only one that begins with another letter.
};

enum class GameOutPutType { IMAGE = 0, TEXT = 1, SOUND = 2 };

class GameManager : public Olympics::GameManager {
public:
    GameCategory VelmoGameCategory = GameCategory::EveryBody;
    GameOutPutType VelmoQuestType = GameOutPutType::IMAGE;
};

/// A stage may leave out `quizImage` or `quizText`.
class StudyManager : public HostedStudy {
public:
    explicit StudyManager(const GameManager& game);

    Ref<Animator> magicianAnimator;
    std::array<Ref<Animator>, kBoxes> skullsAnimator;
    SpritePtr speaker;

private:
    Animator& Character() const override { return *magicianAnimator; }
    Animator& Prop(size_t box) const override { return *skullsAnimator.at(box); }
    void ShowQuestion() override;
    void ShowSolution() override { ShowPicture(Solution().image, Palette::kWhite); }
    bool IsCandidate(int item) const override;
    void OnDealt() override;

    void ShowPicture(SpritePtr picture, Color tint) const;
    void ShowText(const std::string& name) const;
    void SpeakQuestion();

    const GameManager& game_;
};

}  // namespace pemby::Olympics::Magician

/*
 * Connects manager, question and examples to each other and to the stage, and adds the board's
 * replay sign, its tap area and the character's sounds. A small component reports each frame how
 * far a card has faded in, so scenery can react without knowing what drives the fade.
 */
#include "games/choice/common/QuizStage.h"

#include "kit/widgets/Controls.h"
#include "kit/widgets/Scenery.h"

namespace pemby::Choice {
namespace {

class FadeFollower : public Component {
public:
    FadeFollower(WordCard& card, std::function<void(float)> follow) : card_(card), follow_(std::move(follow)) {}

protected:
    void LateUpdate() override { follow_(std::max(Shown(*card_->picture), Shown(*card_->text))); }

private:
    // An inactive face counts as 0 whatever alpha its colour still holds, so a card showing only
    // text at 0.4 reports 0.4.
    static float Shown(const Drawable& face) { return face.Object().ActiveSelf() ? face.color.a : 0; }

    Ref<WordCard> card_;
    std::function<void(float)> follow_;
};

}  // namespace

void WireQuiz(GameStage& stage, const Settings& settings, QuizManager& game, QuizQuestion& question,
              QuizExamples& examples) {
    game.resourceJsonFile = settings.name;
    game.projectType = settings.teacher ? ProjectType::MATERIAL : ProjectType::GAME;
    game.questionObject = question;
    game.exampleObject = examples;
    game.correctSound = stage.correctSounds;
    game.wrongSound = stage.wrongSounds;
    game.count = stage.AddCount(game);
    question.quiz = game;
    examples.quiz = game;
}

void AddReplaySign(GameObject& board, Vec2 at, int order) {
    Sway(AddSprite(board, "kit/controls/Replay", {.at = at, .order = order, .fit = {0.95f, 0.95f}}).Object(),
         {.swell = 0.05f, .period = 1.6f});
}

void RepeatOnTap(GameObject& board, QuizQuestion& question, Vec2 size, Vec2 badgeAt, int badgeOrder) {
    AddReplaySign(board, badgeAt, badgeOrder);
    // The whole box takes the tap; the sign only points it out.
    MakeTappable(board, size, question.Bind(&QuizQuestion::OnClickObject));
}

void PlayRigSounds(Animator& character, const std::vector<std::string>& sounds) {
    character.Object().Add<AniAudioManager>(ClipsNamed(sounds));
}

void FollowFade(WordCard& card, std::function<void(float)> follow) {
    card.Object().Add<FadeFollower>(card, std::move(follow));
}

}  // namespace pemby::Choice

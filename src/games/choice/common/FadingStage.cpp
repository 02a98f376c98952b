/*
 * Builds the parts of a stage that fading quizzes have in common: the medium setting, a room
 * scaled to the zoomed camera, the board that shows the question, and the character that asks it.
 * The board hands its card's picture to the question, whose fades then also drive the question
 * mark.
 */
#include "games/choice/common/FadingStage.h"

#include "kit/widgets/Scenery.h"

namespace pemby::Choice {

ContentsType MediumOf(const Settings& settings, std::string_view key) {
    using enum ContentsType;
    return settings.Choice<ContentsType>(key, {{"IMAGE", IMAGE}, {"SOUND", SOUND}, {"TEXT", TEXT}});
}

GameObject& AddZoomedRoom(GameStage& stage, ZoomingQuiz& game) {
    constexpr float kRoomUnit = ZoomingQuiz::kWideOrth / 5;
    // The unit is 4 / 5 = 0.8, so the size is 3.6 and the centre y is -0.2. The view then reaches
    // from -3.8 to 3.4 in the world, which is -4.75 to 4.25 in the room.
    game.zoomOrth = 4.5f * kRoomUnit;
    game.zoomPosition = Vec2{0, -0.25f} * kRoomUnit;
    stage.world.GetInChildren<Backdrop>()->followsCamera = false;
    GameObject& room = stage.world.AddChild("Room");
    room.localScale = {kRoomUnit, kRoomUnit};
    return room;
}

void ShowQuestionOn(GameObject& board, FadingQuestion& question, Vec2 size, Vec2 badgeAt) {
    constexpr int kOrder = 50;
    constexpr float kMarkAlpha = 0.5f;
    constexpr Vec2 kTapMargin{1.2f, 1.2f};
    const Ref<SpriteRenderer> mark = AddSprite(board, "choice/common/question_mark",
                                               {.order = kOrder, .color = Palette::kClear, .fit = size * 0.7f});
    Sway(mark->Object(), {.turn = 6, .period = 3});

    WordCard& card = AddWordCard(board, {.size = size, .order = kOrder});
    card.ShowPicture(nullptr, Palette::kClear);
    // The mark is gone by the middle of the fade: its alpha is 0.5 with nothing shown, 0.25 at a
    // quarter and 0 from a half on.
    FollowFade(card, [mark](float shown) { mark->color.a = kMarkAlpha * std::max(0.0f, 1 - 2 * shown); });
    question.questionImage = card.picture;
    question.speakerImage = Sprites::Get("kit/controls/speaker");

    RepeatOnTap(board, question, size + kTapMargin, badgeAt, kOrder + 1);
}

void CastQuestioner(Animator& character, QuizManager& game) {
    // Both objects must already be set on the manager, so WireQuiz comes first.
    game.questionObject->animator = character;
    game.exampleObject->answeredRight += character.Bind([&character] { character.Play("cheer"); });
}

}  // namespace pemby::Choice

/*
 * Connects the managers, the host character and the tappable objects of a three-box game.
 * WireStudy passes the settings on and links game, study and counter, while WireHost lets
 * animation events drive the study. AddExample and AddQuestionBoard turn taps into calls of the
 * study.
 */
#include "games/choice/common/StudyStage.h"

#include "games/choice/common/QuizStage.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/WordCard.h"

namespace pemby::Olympics {

void WireStudy(GameStage& stage, const Settings& settings, GameManager& game, StudyManager& study) {
    game.isMatarial = settings.teacher;
    game.temp = settings.Flag("temp");
    game.resourceJsonFile = settings.name;
    game.studyManager = study;
    game.count = stage.AddCount(game);
    // While the game is paused, a tapped box still says its word but is not judged.
    stage.teacher.pause.onClick += game.Bind(&GameManager::OnClickPause);
}

void WireHost(Animator& character, HostedStudy& study) {
    character.On("CallExample", study.Bind(&HostedStudy::CallExample));
    character.On("AnimationSound", study.Bind(&HostedStudy::AnimationSound));
    study.okClip = Clips::Get("effects/cheer");
    study.noClip = Clips::Get("effects/wrong_1");
}

void AddExample(GameObject& world, StudyManager& study, size_t number, const ExampleDef& def) {
    // Example::BoxNumber reads the number back from this name, and it is also the index into
    // `study.example`, so it must be below kBoxes.
    GameObject& object = world.AddChild(fmt::format("Example_{}", number), def.at);
    // Switched off before the Example is added, so that the shake in its OnEnable waits until the
    // box is shown.
    object.SetActive(false);
    object.Add<SortingGroup>(def.order);
    AddSprite(object, def.holder);
    const WordCard& card = AddWordCard(object, {.size = def.size, .order = 1});
    card.ShowPicture(nullptr);

    auto& box = object.Add<Example>();
    box.exampleImage = card.picture;
    box.exampleText = card.text;
    study.example.at(number) = box;
    MakeTappable(object, def.reach.Size(), box.Bind([&study, &box] { study.OnClickExample(box); }), def.reach.Centre());
}

GameObject& AddQuestionBoard(GameObject& world, StudyManager& study, Vec2 at, Vec2 size, int order) {
    constexpr int kOverBoard = 900;
    constexpr float kSignInset = 0.15f;
    GameObject& board = world.AddChild("Question", at);
    board.Add<SortingGroup>(order);
    Choice::AddReplaySign(board, {size.x / 2 - kSignInset, kSignInset - size.y / 2}, kOverBoard);
    MakeTappable(board, size, study.Bind(&StudyManager::QuizSound));
    return board;
}

}  // namespace pemby::Olympics

// The chef's stage: a restaurant kitchen, an order ticket, and three cloches over a rack of plates.

#include "games/choice/common/StudyStage.h"
#include "games/choice/cook/StudyManager.h"
#include "kit/widgets/WordCard.h"

namespace pemby::Olympics::Cook {
namespace {

constexpr Vec2 kChefAt{-5.5f, -4.6f};
constexpr Vec2 kTicketAt{2.2f, 2.3f};
constexpr Vec2 kTicketSize{6.4f, 2.2f};
constexpr Vec2 kOrderSize{3.4f, 1.95f};
// The dishes stand 3.5 apart and kDishReach is 3.2 wide, which leaves 0.3 between neighbours; with
// a spacing below 3.2 one tap could fall on two dishes.
constexpr std::array<float, kBoxes> kDishX{-1.3f, 2.2f, 5.7f};
constexpr float kCounterY = -0.95f;
constexpr float kPlateY = -2.55f;
/// A plate and the cloche above it.
constexpr Rect kDishReach{{-1.6f, -1.45f}, {1.6f, 3.4f}};
/// The pictures in choice/cook/treats, one for each round in turn.
constexpr std::array kTreats{"pudding", "cupcake", "sundae", "pancakes", "pie"};

// The gaps leave room for layers in between: the ticket's two cards use 1, above kTicket and below
// kDish.
enum Order { kUtensils = -10, kTicket = 0, kDish = 10, kPlate = 20, kChef = 30 };

// Puts a picture card and a text card on the ticket and hands their inner parts to the study.
// StudyManager::Show later writes the sprite and text straight into those parts, not through the
// cards.
void AddTicket(GameObject& world, StudyManager& study) {
    GameObject& ticket = AddQuestionBoard(world, study, kTicketAt, kTicketSize, kTicket);
    AddSprite(ticket, "choice/cook/crockery/ticket");
    const WordCard& picture = AddWordCard(ticket, {.at = {-1.95f, -0.03f}, .size = {1.8f, 1.8f}, .order = 1});
    const WordCard& text = AddWordCard(ticket, {.at = {1, 0}, .size = kOrderSize, .order = 1, .fontSize = 1.1f});
    picture.ShowPicture(nullptr);
    text.ShowText("");
    study.quizImage = picture.picture;
    study.quizText = text.text;
    // A sentence takes two lines rather than small letters.
    study.quizText->style.overflow = Overflow::Wrap;
    study.quizText->Object().frame.size.y = kOrderSize.y;
}

Animator& AddDish(GameObject& world, float x, const Count& count) {
    Animator& dish = AddRig(world, "choice/cook/dish", {.at = {x, kCounterY}, .order = kDish});
    // The count is held by reference and read when Serve fires, so the treat follows the current
    // count, and the Count must outlive this handler. A count of 7 gives 7 % 5 = 2, the sundae.
    // The dishes share one Count and so agree on the treat.
    dish.On("Serve", dish.Bind([&dish, &count] {
        const char* treat = kTreats.at(size_t(count.count()) % kTreats.size());
        dish.Part("treat").Get<SpriteRenderer>()->sprite = Sprites::Get(fmt::format("choice/cook/treats/{}", treat));
    }));
    return dish;
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "choice/cook/kitchen", .music = "kitchen"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& study = stage.AddManager<StudyManager>("StudyManager");
    WireStudy(stage, settings, game, study);

    AddRig(stage.world, "choice/cook/utensils", {.order = kUtensils});
    // Has to be set before the next line dereferences it; Character() relies on it as well.
    study.chaAnimator = AddRig(stage.world, "choice/cook/chef", {.at = kChefAt, .scale = 1.15f, .order = kChef});
    WireHost(*study.chaAnimator, study);
    study.chaAnimator->On("QuizSound", study.Bind(&StudyManager::QuizSound));
    study.introClip = Clips::Get("effects/lid");
    study.startClip = Clips::Get("effects/bell");

    AddTicket(stage.world, study);
    // One index ties together a dish, its place, its plate picture and its example, so that
    // Prop(box) is the cloche over the example of that number.
    for (size_t i = 0; i < kBoxes; ++i) {
        study.dishAnimator[i] = AddDish(stage.world, kDishX[i], *game.count);
        AddExample(stage.world, study, i,
                   {.at = {kDishX[i], kPlateY},
                    .holder = fmt::format("choice/cook/crockery/plate_{}", i),
                    .size = {1.9f, 1.9f},
                    .reach = kDishReach,
                    .order = kPlate});
    }
}

}  // namespace pemby::Olympics::Cook

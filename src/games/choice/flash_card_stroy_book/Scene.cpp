// The story book's stage: a big book lies open on a bed at night, with two listeners beside it.

#include "games/choice/common/CarouselStage.h"
#include "games/choice/flash_card_stroy_book/GameManager.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "platform/motion/Animator.h"
#include "platform/physics/Collider.h"

namespace pemby::FlashCardStroyBook {
namespace {

constexpr Vec2 kSpine{0, -0.25f};
constexpr Vec2 kLeafSize{5.4f, 6.6f};
constexpr Vec2 kPictureAt{2.7f, 0.05f};

// Higher values are drawn in front, so a turning leaf passes over the lying ones and the page
// number stays above both.
enum Order { kStars = -20, kListener = -10, kCover = 0, kLyingLeaf = 10, kTurningLeaf = 20, kFolio = 30 };

/// Shows the slide of a page as the turning of a leaf. Its two halves stay at the spine: while the page is on its way,
/// the half that faces its neighbour stands up, and the other lies flat.
class Spread : public Component {
public:
    std::array<Ref<GameObject>, 2> halves;  ///< Left and right, each hinged at its origin.
    Ref<Text> caption;

protected:
    void Start() override { caption->text = Text::Escape(Object().Get<ImageChanger>()->word().name); }

    // Runs after the frame's movement, so the leaves follow the strip's present place. With a page
    // at x 4.125, `away` is 0.25 and the angle 45 degrees: its left half is drawn 0.71 wide and
    // 1.10 high, and its right half lies flat.
    void LateUpdate() override {
        constexpr float kLift = 0.14f;  // How much taller a leaf looks when it stands upright.
        constexpr float kAlmost = 0.999f;
        const float away = Object().Position().x / MaterialBtn::kPageStep;
        const float angle = std::abs(away) * kPi;
        for (size_t side = 0; side < halves.size(); ++side) {
            GameObject& half = *halves[side];
            const bool turns = (side == 0) == (away > 0);
            // The turning half is dropped at 0.5, where its width reaches 0, and the facing half
            // of the neighbour takes over from there. At rest the neighbours are a full step away,
            // beyond `kAlmost`, so both their halves are off.
            half.SetActive(std::abs(away) < (turns ? 0.5f : kAlmost));
            // Set in world space in each frame, because the page that carries the half travels
            // with the strip.
            half.SetPosition(kSpine);
            half.localScale = turns ? Vec2{std::cos(angle), 1 + kLift * std::sin(angle)} : Vec2{1, 1};
            half.Get<SortingGroup>()->sortingOrder = turns ? kTurningLeaf : kLyingLeaf;
        }
    }
};

// `paper` names both the object and its sprite. The sorting group lets `Spread` reorder the paper
// together with the text or pictures on it.
GameObject& AddHalf(GameObject& page, const char* paper) {
    GameObject& half = page.AddChild(paper);
    half.Add<SortingGroup>();
    AddSprite(half, fmt::format("choice/flash_card_stroy_book/book/{}", paper));
    return half;
}

GameObject& AddPage(GameObject& strip, const std::array<Ref<Animator>, 2>& listeners) {
    GameObject& page = strip.AddChild("Page");
    // Covers both leaves, 10.8 by 6.6. It travels with the page, unlike the halves, and as pages
    // are 16.5 apart the colliders of two neighbours do not overlap.
    page.Add<BoxCollider>(kLeafSize * Vec2{2, 1}, kSpine);
    GameObject& left = AddHalf(page, "left_leaf");
    GameObject& right = AddHalf(page, "right_leaf");
    auto& spread = page.Add<Spread>();
    spread.halves = {left, right};
    spread.caption = AddText(left, "",
                             {.at = {-kPictureAt.x, kPictureAt.y},
                              .frame = {{4.2f, 4}},
                              .style = {.fontSize = 0.66f, .overflow = Overflow::Wrap}});

    auto& changer = page.Add<ImageChanger>();
    // The two pictures share one place, as `ShowBefore` has only one of them active at a time.
    changer.beforeImage = AddSprite(right, "", {.at = kPictureAt, .fit = {4.1f, 4.1f}});
    changer.afterImage = AddSprite(right, "", {.at = kPictureAt, .fit = {4.1f, 4.1f}});
    changer.onRead += changer.Bind([&picture = changer.afterImage->Object()] { Effects::Sparkle(picture, {}, 2.6f); });
    changer.onRead += Choice::Plays(*listeners[0], "surprise");
    changer.onRead += Choice::Plays(*listeners[1], "cheer");
    return page;
}

/// A swipe beside the book turns a page as well; one on the book has turned it before the finger lifts.
void AddSwipe(MaterialBtn& pages) {
    auto& swipe = pages.Object().Add<Swipe>();
    // Shared by the handlers below, which outlive this function: one writes the round at the press
    // and the others compare with it. If a drag on the page has gone from round 3 to 4, the swipe
    // finds 4 instead of 3 and does nothing.
    const auto roundAtPress = std::make_shared<int>();
    swipe.startFunction += pages.Bind([&pages, roundAtPress] { *roundAtPress = pages.round; });
    const auto unlessTurned = [&](void (MaterialBtn::*turn)()) {
        return pages.Bind([&pages, roundAtPress, turn] {
            if (pages.round == *roundAtPress) (pages.*turn)();
        });
    };
    swipe.nextFunction += unlessTurned(&MaterialBtn::NextBtn);
    swipe.prevFunction += unlessTurned(&MaterialBtn::PrevBtn);
}

void AddControls(GameStage& stage, MaterialBtn& pages, Count& count) {
    GameObject& canvas = stage.AddGameCanvas();
    count.Prev = AddControl(canvas, "Prev", Anchor::kLeft, pages.Bind(&MaterialBtn::PrevBtn));
    count.Next = AddControl(canvas, "Next", Anchor::kRight, pages.Bind(&MaterialBtn::NextBtn));
    count.countText = AddText(
        stage.world, "",
        {.at = kSpine + Vec2{0, -4.02f}, .color = Palette::kCard, .order = kFolio, .style = {.fontSize = 0.55f}});
    // The sum is in world units, (3.6, -1.1), and is converted for the canvas, so the hint stays
    // on the picture if the book is moved.
    Choice::AddGestureHint(canvas, Choice::Gesture::Tap, (kSpine + kPictureAt + Vec2{0.9f, -0.9f}) * kCanvasUnit);
    AddSwipe(pages);
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "choice/flash_card_stroy_book/bedroom", .music = "lullaby"});
    AddRig(stage.world, "choice/flash_card_stroy_book/stars", {.order = kStars});
    AddSprite(stage.world, "choice/flash_card_stroy_book/book/cover", {.at = kSpine, .order = kCover});
    const auto addListener = [&](const char* rig, float x) -> Animator& {
        return AddRig(stage.world, rig, {.at = {x, -4.6f}, .scale = 0.74f, .order = kListener, .flipX = x > 0});
    };
    const std::array<Ref<Animator>, 2> listeners{addListener("characters/bunny", -7.2f),
                                                 addListener("characters/pemby", 7.2f)};

    auto& pages = stage.AddManager<MaterialBtn>("Btn");
    // `GameManager::OnCreate` uses the button manager, the layer, the page template and the count,
    // so all four have to be set before it runs.
    auto& game = stage.AddManager<GameManager>("GameManager");
    game.Btn = pages;
    // The parent of the pages is also the strip that slides, so moving it carries all pages along.
    game.imageLayer = pages.Images = stage.world.AddChild("Images");
    game.imageObj = [listeners](GameObject& strip) -> GameObject& { return AddPage(strip, listeners); };
    // Both managers hold the same counter: one sets its maximum, the other steps it with each
    // turn.
    game.count = pages.counter = stage.AddCount(game);
    pages.pagingSound = Clips::Get("effects/page");
    AddControls(stage, pages, *game.count);
}

}  // namespace pemby::FlashCardStroyBook

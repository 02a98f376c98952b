/*
 * Assembles a carousel and its word strip from canvas objects and joins them by events. A swipe
 * reaches the pager, whose page event turns the carousel and, where a reminder was added, switches
 * that off. A strip is a scroll view that is later dressed with thumbnails, a panel and an arrow;
 * panel and arrow follow its toggle event. Two small components work frame by frame: one fits a
 * card's looks to its cell, the other shows a finger while the screen is idle. BuildCarousel has
 * to run before PageChanged or AddSwipeReminder, which look up the pager it adds.
 */
#include "games/choice/common/CarouselStage.h"

#include "games/choice/common/PagingScrollViewController.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/FingerGuideController.h"
#include "kit/widgets/Panel.h"
#include "platform/draw/Camera.h"
#include "platform/input/Input.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"

namespace pemby::Choice {
namespace {

// Canvas units.
constexpr float kThumbnail = 114;
constexpr float kStripHeight = 130;
constexpr float kStripMargin = 7;
constexpr float kArrowRoom = 144;

constexpr int kStripOrder = 50;
constexpr int kHintOrder = 60;

// Scales its object by cell height over design height, so a cell 300 high with looks drawn for 600
// gives 0.5. Scale and height on screen glide together as one vector: a gap of 1 shrinks to 0.75,
// then 0.56, and is closed outright once it is 0.002 or less.
class CardFace : public Component {
public:
    explicit CardFace(float designHeight) : designHeight_(designHeight) {}

protected:
    void LateUpdate() override {
        constexpr float kFollow = 0.25f;  // The share of the way that it makes up in a frame.
        constexpr float kCloseEnough = 0.002f;
        GameObject& card = *Object().Parent();
        const Vec2 wanted{card.Size().y / designHeight_, card.Position().y};
        // In the first frame there is nothing to glide from, so the face takes its place at once.
        const bool glides = shown_ && Distance(*shown_, wanted) > kCloseEnough;
        shown_ = glides ? Lerp(*shown_, wanted, kFollow) : wanted;
        Object().localScale = {shown_->x, shown_->x};
        Object().SetY(shown_->y);
    }

private:
    float designHeight_;
    std::optional<Vec2> shown_;  ///< Its scale, and its y in the world.
};

// Sits on the parent of the finger and not on the finger itself, because it switches the finger
// off and must keep counting meanwhile.
class SwipeReminder : public Component {
public:
    explicit SwipeReminder(GameObject& finger) : finger_(finger) {}

protected:
    void Update() override {
        constexpr float kPatience = 4;
        // Before the first touch another hint has the screen.
        if (Input::PointerHeld()) {
            idle_ = 0;
        } else if (idle_) {
            *idle_ += Time::Delta();
        }
        // An empty optional compares as less than any number, so the finger stays hidden until the
        // first touch has started the count. A held pointer sets the count to 0 and hides it
        // again.
        finger_->SetActive(idle_ > kPatience);
    }

private:
    Ref<GameObject> finger_;
    std::optional<float> idle_;  ///< Seconds since the last touch.
};

Animator& AddFinger(GameObject& parent, Gesture gesture) {
    // Indexed by the value of Gesture, so the order must match that enum.
    constexpr std::array kStates{"swipe", "tap", "double_tap"};
    Animator& finger = AddRig(parent, "choice/common/gesture", {.scale = kCanvasUnit, .order = kHintOrder});
    finger.Play(kStates.at(size_t(gesture)));
    return finger;
}

GameObject& AddThumbnail(GameObject& list) {
    Button& thumbnail = AddButton(list, "Thumbnail", "", {.frame = {{kThumbnail, kThumbnail}}});
    thumbnail.image->preserveAspect = true;
    return thumbnail.Object();
}

}  // namespace

void BuildCarousel(Carousel& carousel, const CarouselDef& def) {
    carousel.Object().localPosition = def.at;
    carousel.Object().frame = def.frame;
    ScrollView& view = AddScrollView(carousel.Object(), "Scroll View",
                                     {.horizontal = true, .vertical = false, .movement = ScrollMovement::Unrestricted});
    view.inertia = false;
    view.content->frame = {};
    auto& grid = view.content->Add<GridLayout>();
    grid.cellSize = def.cellSize;
    grid.spacing = {def.spacing, 0};
    grid.constraint = GridLayout::Constraint::FixedRowCount;
    grid.fitWidth = grid.fitHeight = true;
    // Carousel::SetItemName reads children 0, 1 and 2, so the cards have to be in the row before
    // it is called below.
    constexpr int kCards = 3;
    for (int i = 0; i < kCards; ++i) def.card(*view.content);
    grid.Apply();

    carousel.mainScrollRect = view;
    carousel.mainScrollContent = view.content;
    carousel.mainContentLayout = grid;
    carousel.SetItemName();
    auto& pager = view.Object().Add<PagingScrollViewController>();
    pager.scrollPagingSound = Clips::Get("effects/whoosh");
    // PageChange is virtual, so a controller's override is reached through this base pointer too.
    pager.onPageChange += carousel.Bind(&Carousel::PageChange);
}

MoveEvent& PageChanged(Carousel& carousel) {
    return carousel.mainScrollRect->Object().Get<PagingScrollViewController>()->onPageChange;
}

GameObject& AddCardFace(GameObject& card, float designHeight) {
    GameObject& face = card.AddChild("Face");
    face.Add<CardFace>(designHeight);
    return face;
}

// The frame stretches across the canvas, so its width is what to take off. By default a bottom
// strip leaves 16 on the left and 0 + 144 on the right: it is 160 narrower than the canvas and its
// centre moves by (16 - 144) / 2 = -64. A top strip leaves no room for the arrow.
ScrollView& AddStripView(GameObject& canvas, const StripDef& def) {
    const bool atTop = def.edge == Anchor::kTop;
    const float right = def.right + (atTop ? 0 : kArrowRoom);
    const float inwards = atTop ? -1 : 1;
    ScrollView& view =
        AddScrollView(canvas, "Word List",
                      {.at = {(def.left - right) / 2, inwards * kStripMargin},
                       .frame = {{-def.left - right, kStripHeight}, {0, def.edge.y}, {1, def.edge.y}, def.edge},
                       .horizontal = true,
                       .vertical = false});
    view.Object().Add<SortingGroup>(kStripOrder);
    auto& background = view.Object().Add<Image>();
    background.sprite = Sprites::Get("kit/ui/panel");
    background.color = Palette::kCard.WithAlpha(0);
    // Only what has faded in may stop the pointer.
    view.viewport->Get<Image>()->raycastTarget = false;
    view.viewport->frame.size.x = -2 * kStripMargin;

    auto& row = view.content->Add<RowLayout>(18.0f);
    row.padding = {.left = 18, .right = 18};
    row.fitWidth = true;
    return view;
}

void DressStrip(Strip& strip, const StripDef& def, Function onArrow) {
    GameObject& view = strip.Object();
    strip.listContent = view.Get<ScrollView>()->content;
    strip.itemPrefab = AddThumbnail;
    strip.arrowButtonSound = Clips::Get("effects/slide");

    GameObject& panel = AddPanel(view, "Panel", {.rim = def.rim, .fill = Palette::kCard.WithAlpha(0.7f), .order = -1});
    panel.frame = Frame::Stretched(-kStripMargin / 2);
    panel.SetActive(false);

    // The arrow hangs beside the view, not inside it, so the strip's own frame and scrolling do
    // not affect it. Only a bottom strip moves it inwards by def.right; with a top strip it stays
    // in the corner.
    Button& arrow = AddControl(*view.Parent(), "cards", Anchor::kBottomRight, std::move(onArrow));
    if (def.edge == Anchor::kBottom) arrow.Object().localPosition.x -= def.right;
    arrow.Object().Add<SortingGroup>(kStripOrder);
    // The strip has its own arrow sound, set above, so the button's is taken away.
    arrow.pressSound.clear();
    // The captured references name scene objects, not locals of this function, so they stay valid
    // after it returns.
    strip.onToggle += arrow.Bind([&panel, &sign = arrow.Object()](bool open) {
        constexpr float kTurnTime = 0.2f;
        panel.SetActive(open);
        Tweens::Rotate(sign, open ? 180 : 0, kTurnTime);
    });
}

WordListUI& AddWordList(GameObject& canvas, Carousel& carousel, const StripDef& def, Function onArrow) {
    auto& strip = AddStripView(canvas, def).Object().Add<WordListUI>();
    strip.mainImageController = carousel;
    DressStrip(strip, def, onArrow ? std::move(onArrow) : strip.Bind([&strip] { strip.ArrowButtonClick(true); }));
    return strip;
}

void AddListenSign(GameObject& card, Vec2 at) {
    AddImage(card, "kit/ui/speaker", {.at = at, .frame = {{62, 62}}, .color = Palette::kViolet});
}

// Keeps the pointer and not a copy of the text, so state must outlive the returned function, as a
// string literal does.
Function Plays(Animator& character, const char* state) {
    return character.Bind([&character, state] { character.Play(state); });
}

void AddGestureHint(GameObject& parent, Gesture gesture, Vec2 at) {
    GameObject& hint = parent.AddChild("Hint", at);
    hint.Add<FingerGuideController>();
    AddFinger(hint, gesture);
}

void AddSwipeReminder(Carousel& carousel, Vec2 at) {
    GameObject& reminder = carousel.Object().AddChild("Swipe Reminder", at);
    reminder.Add<SwipeReminder>(AddFinger(reminder, Gesture::Swipe).Object());
    // Switches off the whole reminder and not just the finger, so its Update no longer runs to
    // bring the finger back.
    PageChanged(carousel) += reminder.Bind([&reminder](MoveDirection) { reminder.SetActive(false); });
}

}  // namespace pemby::Choice

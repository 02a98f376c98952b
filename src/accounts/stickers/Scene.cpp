// The sticker house's looks: an attic bedroom, the strip of stickers on its right, and the selection frame.

#include "accounts/stickers/DragAndDropScroll.h"
#include "accounts/stickers/Sticker.h"
#include "kit/AudioManager.h"
#include "kit/SceneNames.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Layout.h"

namespace pemby {
namespace {

using enum StickerType;

// One picture of the strip and the handles it may be edited with; all four unless stated.
struct StickerDef {
    std::string_view picture;
    StickerType handles = _Delete_Rotate_Scale_Flip;
};
// Listed in the order of the strip. The words "Deco", "Item" and "hair" in a name are not mere
// labels: AddItemObject looks for them to choose size, masking and collider.
constexpr std::array<StickerDef, 24> kStickers{{
    {"teddy"},
    {"cat"},
    {"Deco_star", _Delete},
    {"Item_ball", _Delete_Rotate_Scale},
    {"hair_crown", _Delete_Rotate_Scale},
    {"train"},
    {"dog"},
    {"Deco_rainbow"},
    {"cake", _Delete_Rotate_Scale},
    {"Item_present", _Delete_Rotate_Scale},
    {"rabbit"},
    {"hair_ribbon", _Delete_Rotate_Scale},
    {"rocket"},
    {"Deco_balloon"},
    {"plant"},
    {"duck"},
    {"Item_drum", _Delete_Rotate_Scale},
    {"chair"},
    {"Deco_picture", _Delete},
    {"robot", _Delete_Rotate_Scale},
    {"hair_hat"},
    {"Item_books"},
    {"sofa"},
    {"Deco_clock", _Delete},
}};
// Indexed by the value of StickerType, so the words must stand in the order of its enumerators.
constexpr std::array kHandleWords{"_Delete", "_Delete_Rotate_Scale", "_Delete_Rotate_Scale_Flip"};

// Units of the canvas, which is 1920 across.
constexpr float kStripWidth = 270;
// Fits the strip, which has 240 left of its 270 after a margin of 15 on both sides.
constexpr float kListPicture = 215;

void AddRoom(GameObject& world) {
    constexpr Vec2 kBasketAt{4, -3.4f};
    AddCamera(world).minAspect = 0;
    AddBackdrop(world, "stickers/room");
    AddRig(world, "characters/pemby", {.at = {-1.2f, -3.9f}, .scale = 0.75f}).Play("wave");
    // Toys that are put into the basket disappear behind its front.
    SpriteRenderer& basket = AddSprite(world, "stickers/basket", {.at = kBasketAt});
    // The mask has the basket's own shape, and stickers with "Item" in their name are drawn only
    // outside it.
    basket.Object().AddChild("Mask").Add<SpriteMask>().sprite = basket.sprite;
}

void AddStrip(GameObject& canvas) {
    GameObject& strip =
        AddPanel(canvas, "Strip", {.at = {-kStripWidth / 2 - 18, 0}, .rim = Palette::kPink, .roundness = 2});
    // Tied to the right edge from bottom to top. The centre at -153 and the width of 270 leave 18
    // free on the right, and the -36 leaves 18 above and below.
    strip.frame = {{kStripWidth, -36}, Anchor::kBottomRight, Anchor::kTopRight};
    AddCover(strip, Palette::kClear);
    ScrollView& list = AddScrollView(strip, "Scroll View", {.frame = Frame::Stretched(15)});
    list.content->Add<ColumnLayout>(6.0f).fitHeight = true;
    for (const StickerDef& sticker : kStickers) {
        // Without being a raycast target a picture would get no pointer events, and GetItem could
        // not pick it.
        const ImageDef look{.frame = {{kListPicture, kListPicture}}, .raycastTarget = true};
        // The handle words are appended to the object's name, which GetItem and AddItemObject pass
        // on to the placed sticker.
        AddImage(*list.content, fmt::format("stickers/sheet/{}", sticker.picture), look).Object().name +=
            kHandleWords.at(size_t(sticker.handles));
    }
    // Added once the pictures are in place, since its Start looks for them in the list.
    list.Object().Add<DragAndDropScroll>();
}

/// A handle reaches outwards from its corner, so that a small sticker can still be grasped between them.
GameObject& AddHandle(GameObject& frame, const char* sign, Vec2 corner) {
    GameObject& handle = frame.AddChild(sign);
    // The visible sign and the larger, empty image that takes the touch are separate. At corner
    // (1, 1) the sign spans -44 to 72 on both axes and the touch area -42 to 130, so the extra
    // reach lies outside the sticker.
    AddImage(handle, fmt::format("stickers/handles/{}", sign), {.at = corner * 14, .frame = {{116, 116}}});
    AddImage(handle, "", {.at = corner * 44, .frame = {{172, 172}}, .raycastTarget = true});
    handle.Add<Button>();
    return handle;
}

// The picker sits on the canvas because the frame is switched off while nothing is selected. It
// and the frame's control are given the same objects, so both must be changed together.
void AddSelectionFrame(GameObject& canvas) {
    GameObject& frame = canvas.AddChild("Sticker Frame");
    auto& control = frame.Add<StickerControl>();
    auto& picker = canvas.Add<StickerSelect>();
    picker.sticker = control.sticker = frame;
    picker.stickerBackground = control.stickerBackground =
        AddImage(frame, "kit/ui/frame", {.color = Palette::kSky, .raycastTarget = true}).Object();
    picker.stickerDelete = control.stickerDelete = AddHandle(frame, "delete", {-1, 1});
    picker.stickerRotate = control.stickerRotate = AddHandle(frame, "rotate", {1, 1});
    picker.stickerScale = control.stickerScale = AddHandle(frame, "scale", {1, -1});
    picker.stickerFlip = control.stickerFlip = AddHandle(frame, "flip", {-1, -1});
    picker.OnClick(Unowned([](const SpritePtr&) { Sound::Play(Clips::Get("effects/pop")); }));
    frame.SetActive(false);
}

}  // namespace

void BuildStickerHouse(Scene& scene) {
    AddRoom(scene.Root());
    Canvas& canvas = AddCanvas(scene.Root());
    canvas.referenceResolution = {1920, 1080};
    // Scales by the width alone: the canvas is 1920 across on every screen while its height
    // varies, which is why the strip stretches vertically.
    canvas.matchWidthOrHeight = 0;
    AddSelectionFrame(canvas.Object());
    AddStrip(canvas.Object());
    AddControl(AddCanvas(scene.Root(), "Controls", CanvasOrder::kControls).Object(), "back", Anchor::kTopLeft,
               Unowned([] { Scenes::Load(SceneNames::kGameList); }));
    AudioManager::Instance->PlayBGM(Clips::Get("music/lullaby"), 1);
}

}  // namespace pemby

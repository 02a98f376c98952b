/*
 * Builds a box that shows the chosen text and, on a click of its button, a pop-up list whose rows
 * are made afresh at each opening. The list lives only while the control has the keys: `Open`
 * takes them before it builds, and losing them closes it. Rows and arrow keys both choose through
 * `SetValue`, while the caption is simply read again in `LateUpdate`.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

namespace pemby {
namespace {

constexpr float kRowHeight = 50;
/// Half a row shows that there is more.
constexpr float kMostRows = 5.5f;
constexpr float kListMargin = 7;
constexpr float kListGap = 6;
constexpr float kBarRoom = 15;
constexpr float kArrowSide = 22;
/// Larger than any screen.
constexpr Vec2 kBlockerSize{20000, 20000};

}  // namespace

void Dropdown::OnAttach() {
    Object().GetOrAdd<Button>().onClick += Bind([this] { IsOpen() ? Close() : Open(); });
}

void Dropdown::SetValue(int index) {
    // The stored index may be left over from a longer list, so both values compared are held
    // within the present options: with three of them, 7 becomes 2, and asking for 7 again raises
    // nothing.
    const int last = Value();
    value_ = Nearest(index);
    if (value_ != last) onValueChanged.Raise(value_);
}

std::string Dropdown::Caption() const {
    return options.empty() ? std::string() : options[size_t(Value())];
}

void Dropdown::LateUpdate() {
    captionText->text = Caption();
}

bool Dropdown::Interactable() const {
    return Object().Get<Button>()->interactable;
}

void Dropdown::OnKey(const KeyInput& input) {
    if (input.key == Key::Enter || input.key == Key::Space) Object().Get<Button>()->Click();
    if (input.key != Key::Up && input.key != Key::Down) return;
    SetValue(Value() + (input.key == Key::Down ? 1 : -1));
    // The mark of the chosen row is made together with the row, so an open list is rebuilt to move
    // it.
    if (IsOpen()) Open();
}

void Dropdown::Close() {
    if (popup_) popup_->DestroyNow();
}

void Dropdown::Open() {
    Close();
    Select();
    // Taking the keys can run other controls' handlers, which may move them on. Without the keys
    // no `OnBlur` would come to close the list, so none is built.
    if (options.empty() || !Focused()) return;
    // Being below this object, the pop-up counts as part of it when `Focus` checks where a press
    // landed, so pressing a row does not take the keys away first.
    popup_ = AddFrame(Object(), "Dropdown List", Frame::Stretched());
    const auto* canvas = Object().GetInParent<Canvas>();
    popup_->Add<SortingGroup>((canvas ? canvas->sortingOrder : CanvasOrder::kScreen) + 1).overrideSorting = true;

    // A press beside the list closes it, and nothing reaches the form behind.
    GameObject& blocker = AddImage(*popup_, "", {.frame = {kBlockerSize}, .raycastTarget = true}).Object();
    for (const auto type : {EventTriggerType::PointerClick, EventTriggerType::Drag, EventTriggerType::Scroll}) {
        OnPointer(blocker, type, Bind(&Dropdown::Close));
    }

    ScrollView& list = AddScrollView(AddPanel(), "Scroll View", {.frame = Frame::Stretched(kListMargin), .bars = true});
    auto& column = list.content->Add<ColumnLayout>();
    column.fitHeight = true;
    column.alignment = Anchor::kTopLeft;
    for (int index = 0; index < int(options.size()); ++index) AddRow(*list.content, index);
    list.Reveal(list.content->Child(Value()));
}

GameObject& Dropdown::AddPanel() {
    const float height = std::min(float(options.size()), kMostRows) * kRowHeight + 2 * kListMargin;
    // The screen is brought into this object's space, so that the room on either side compares
    // with `height`. Three options need 3 * 50 + 14 + 6 = 170: with 120 below and 300 above the
    // list goes up, with 120 below and 90 above it still goes down.
    const Rect screen = Object().WorldMatrix().Inverse().Bounds(Screen::View());
    const float below = Object().Bounds().min.y - screen.min.y;
    const float above = screen.max.y - Object().Bounds().max.y;
    const bool upwards = below < height + kListGap && above > below;
    const float side = upwards ? 1 : 0;
    return AddFormBox(*popup_, "Panel", {0, upwards ? kListGap : -kListGap},
                      {{0, height}, {0, side}, {1, side}, {0.5f, 1 - side}});
}

void Dropdown::AddRow(GameObject& list, int index) {
    const Function choose = Bind([this, index] {
        Close();
        SetValue(index);
    });
    // From six options on the list scrolls, and its rows leave 15 units of width to the bar.
    const Frame frame{{float(options.size()) > kMostRows ? -kBarRoom : 0, kRowHeight}, Anchor::kLeft, Anchor::kRight};
    GameObject& row = AddButton(list, "Item", "", {.frame = frame, .onClick = choose}).Object();
    if (index == Value()) {
        AddRounded(row, "Chosen", Form::kRadius - kListMargin / 2,
                   {.frame = Frame::Stretched(), .color = Form::kChosen});
    }
    AddText(row, options[size_t(index)],
            {.frame = {{2 * (kListMargin - Form::kPadding), 0}, {0, 0}, {1, 1}}, .style = captionText->style});
}

Dropdown& AddDropdown(GameObject& parent, std::string name, const DropdownDef& def) {
    GameObject& box = AddFormBox(parent, std::move(name), def.at, def.frame);
    auto& dropdown = box.Add<Dropdown>();
    dropdown.captionText = AddText(box, "",
                                   {.at = {Form::kPadding, 0},
                                    .frame = {{-2.5f * Form::kPadding - kArrowSide, 0}, {0, 0}, {1, 1}, Anchor::kLeft},
                                    .style = Form::Lettering(def.fontSize)});
    AddImage(box, "kit/ui/arrow_down",
             {.at = {-Form::kPadding - kArrowSide / 2, 0},
              .frame = Frame::At(Anchor::kRight, {kArrowSide, kArrowSide}),
              .color = Palette::kViolet});
    dropdown.focusRing = AddFocusRing(box, 1);
    dropdown.options = def.options;
    // After the options, since the index is held within them, and before the listener is added, so
    // that the first value is not reported.
    dropdown.SetValue(def.value);
    dropdown.onValueChanged += def.onValueChanged;
    return dropdown;
}

}  // namespace pemby

/*
 * Turns keys, typed text and the pointer into changes of an `EditLine`, and draws the result.
 * Changes go through `Edit`, which compares the text before and after to decide whether to tell
 * listeners. A syllable still being composed stays apart in `composition_` and is only shown at
 * the caret, until `FinishComposition` or the final text puts it into the line. `LateUpdate` then
 * rebuilds the shown text, places the marks by measuring it and slides the strip so that the caret
 * stays in view.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Strings.h"
#include "platform/draw/Camera.h"
#include "platform/input/Keyboard.h"

namespace pemby {
namespace {

constexpr std::string_view kMask = "•";
constexpr float kCaretWidth = 2;
constexpr float kLineHeight = 1.25f;  ///< In ems.
constexpr double kBlinkPeriod = 1.1;

GameObject& AddMark(GameObject& strip, std::string name, Color color, float y, float height) {
    GameObject& mark = AddFrame(strip, std::move(name), {.size = {0, height}, .pivot = Anchor::kLeft}, {0, y});
    auto& image = mark.Add<Image>();
    image.solid = true;
    image.color = color;
    return mark;
}

void Span(GameObject& mark, float from, float to) {
    // The marks have their pivot at the left, so they grow rightwards from `from`. An empty span
    // hides the mark.
    mark.SetActive(to > from);
    mark.localPosition.x = from;
    mark.frame.size.x = to - from;
}

}  // namespace

InputField::InputField(const InputFieldDef& def)
    : masked(def.masked), characterLimit(def.characterLimit), placeholder(def.placeholder), fontSize_(def.fontSize) {
    onValueChanged += def.onValueChanged;
    onSubmit += def.onSubmit;
}

void InputField::OnAttach() {
    area_ = AddFrame(Object(), "Text Area", {{-2 * Form::kPadding, 0}, {0, 0}, {1, 1}});
    area_->Add<Clip>();
    hint_ =
        AddText(*area_, "", {.frame = Frame::Stretched(), .color = Form::kHint, .style = Form::Lettering(fontSize_)});
    hint_->style.bold = false;
    hint_->Object().name = "Placeholder";

    const float height = fontSize_ * kLineHeight;
    strip_ = AddFrame(*area_, "Line", Frame::At(Anchor::kLeft));
    selection_ = AddMark(*strip_, "Selection", Form::kChosen, 0, height);
    text_ = AddText(*strip_, "", {.style = Form::Lettering(fontSize_, Overflow::Spill)});
    underline_ = AddMark(*strip_, "Composition", Palette::kSky, -height / 2, kCaretWidth);
    caret_ = AddMark(*strip_, "Caret", Palette::kInk, 0, height);
    focusRing = AddFocusRing(Object(), 1);

    OnPointer(Object(), EventTriggerType::PointerDown, Bind([this](const PointerEventData& pointer) {
                  Select();
                  PlaceCaret(pointer.world, false);
              }));
    OnPointer(Object(), EventTriggerType::Drag,
              Bind([this](const PointerEventData& pointer) { PlaceCaret(pointer.world, true); }));
}

void InputField::Edit(const std::function<void()>& change) {
    const std::string before = GetText();
    change();
    // Set for a mere move of the caret too, so that it is lit right after every step.
    lastEdit_ = Time::Unscaled();
    if (const std::string after = GetText(); after != before) onValueChanged.Raise(after);
}

void InputField::SetText(std::string_view text) {
    // An unfinished syllable is dropped here rather than joined to the new text.
    if (!std::exchange(composition_, {}).empty()) Keyboard::StopTextInput();
    Edit([&] {
        line_.SelectAll();
        line_.Insert(text, characterLimit);
    });
}

void InputField::FinishComposition() {
    if (composition_.empty()) return;
    Keyboard::StopTextInput();
    // `composition_` is emptied before listeners are told, so one that takes the keys away does
    // not insert the syllable a second time.
    Edit([this] { line_.Insert(std::exchange(composition_, {}), characterLimit); });
}

void InputField::OnFocus() {
    Edit([this] { line_.SelectAll(); });
}

void InputField::OnBlur() {
    Keyboard::StopTextInput();
    FinishComposition();
    if (Live()) onEndEdit.Raise(GetText());
}

void InputField::OnText(const TextInput& input) {
    composition_ = input.composing ? input.text : "";
    // Even an empty insert removes the selection, so a composition that ends without text must
    // stop here.
    if (input.text.empty()) return;
    // While composing, the empty insert takes out the selection that the syllable replaces; the
    // syllable itself waits in `composition_`.
    Edit([&] { line_.Insert(input.composing ? "" : input.text, characterLimit); });
}

void InputField::OnKey(const KeyInput& input) {
    const auto edit = [this](const std::function<void()>& change) {
        // The syllable joins the line first, so that the caret moves over the text as the user
        // sees it.
        FinishComposition();
        Edit(change);
    };
    switch (input.key) {
        case Key::Left:
        case Key::Right: return edit([&] { line_.StepCaret(input.key == Key::Right, input.shift); });
        case Key::Home: return edit([&] { line_.MoveCaret(0, input.shift); });
        case Key::End: return edit([&] { line_.MoveCaret(line_.Length(), input.shift); });
        case Key::Backspace:
        case Key::Delete:
            // Within a syllable these are the input method's.
            if (composition_.empty()) Edit([&] { line_.Erase(input.key == Key::Delete); });
            return;
        // Clearing the focus runs `OnBlur`, which joins the syllable and raises `onEndEdit`, so
        // `onSubmit` comes when the text is complete.
        case Key::Enter: Focus::Clear(); return onSubmit.Raise();
        default:
            if (input.control && input.key != Key::Other) edit([&] { RunShortcut(input.key); });
    }
}

void InputField::RunShortcut(Key key) {
    if (key == Key::A) line_.SelectAll();
    if (key == Key::V) {
        if (const std::string pasted = Keyboard::Clipboard(); !pasted.empty()) line_.Insert(pasted, characterLimit);
    }
    if ((key != Key::C && key != Key::X) || masked || !line_.HasSelection()) return;
    Keyboard::SetClipboard(line_.Slice(line_.SelectionStart(), line_.SelectionEnd()));
    if (key == Key::X) line_.Erase(false);
}

void InputField::PlaceCaret(Vec2 world, bool select) {
    // `Select` does nothing for a field that is not interactable, and a drag may outlast the
    // focus.
    if (!Focused()) return;
    FinishComposition();
    const size_t offset = text_->OffsetAt(strip_->WorldMatrix().Inverse().Point(world).x);
    // The offset counts bytes of the shown text, where a dot takes several, so the characters
    // before it are counted instead. One dot stands for one character, which makes this hold for a
    // masked line as well. A syllable joined just now was already on show at the same place.
    Edit([&] { line_.MoveCaret(Letters(text_->text.substr(0, offset)).size(), select); });
}

std::string InputField::Shown(const std::string& text) const {
    if (!masked) return text;
    std::string dots;
    for (size_t count = Letters(text).size(); count > 0; --count) dots += kMask;
    return dots;
}

float InputField::XOf(size_t position) const {
    return text_->CaretX(Shown(line_.Slice(0, position)).size());
}

void InputField::ScrollTo(float x) {
    const float room = area_->Size().x - kCaretWidth;
    const float hidden = std::max(text_->CaretX(text_->text.size()) - room, 0.0f);
    // Moves the strip just far enough to bring the caret between 0 and `room`. With a room of 200,
    // a text 300 wide, the strip at 0 and the caret at 250, it goes to -50. The clamp below then
    // keeps it from leaving a gap after the text: once that is only 220 wide, the strip is at -20
    // or further right.
    const float showingX = std::min(std::max(strip_->localPosition.x, -x), room - x);
    strip_->localPosition.x = std::clamp(showingX, -hidden, 0.0f);
}

void InputField::LateUpdate() {
    if (Focused() && !interactable) Focus::Clear();
    const std::string head = Shown(line_.Slice(0, line_.Caret()) + composition_);
    // Set before anything is measured, because `CaretX` works on this text.
    text_->text = head + Shown(line_.Slice(line_.Caret(), line_.Length()));
    hint_->text = text_->text.empty() ? placeholder : "";
    Object().feedback.opacity = interactable ? 1 : Feedback::kDimmed;

    const bool focused = Focused();
    for (const auto& mark : {selection_, underline_, caret_}) mark->SetActive(focused);
    if (!focused) {
        strip_->localPosition.x = 0;
        return;
    }
    const float x = text_->CaretX(head.size());
    // Lit for the first 0.55 of every 1.1 seconds since the last edit.
    const bool lit = std::fmod(Time::Unscaled() - lastEdit_, kBlinkPeriod) < kBlinkPeriod / 2;
    Span(*selection_, XOf(line_.SelectionStart()), XOf(line_.SelectionEnd()));
    Span(*underline_, XOf(line_.Caret()), x);
    Span(*caret_, x, lit ? x + kCaretWidth : x);
    ScrollTo(x);
    // Repeated in each frame with the keys, which also starts text input again after
    // `FinishComposition` or `SetText` has stopped it.
    Keyboard::StartTextInput((Screen::WorldToScreen() * Object().WorldMatrix()).Bounds(Object().Bounds()));
}

InputField& AddInputField(GameObject& parent, std::string name, const InputFieldDef& def) {
    return AddFormBox(parent, std::move(name), def.at, def.frame).Add<InputField>(def);
}

}  // namespace pemby

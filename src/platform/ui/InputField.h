// A line of text to type into.
#pragma once

#include "platform/input/EventTrigger.h"
#include "platform/ui/EditLine.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Shapes.h"

namespace pemby {

struct InputFieldDef {
    Vec2 at;
    Frame frame{Form::kBoxSize};
    std::string placeholder;
    bool masked = false;  ///< Shows dots, and is never copied.
    size_t characterLimit = 256;
    float fontSize = Form::kFontSize;
    Callback<const std::string&> onValueChanged;
    Function onSubmit;
};

/// A syllable that is being composed is shown underlined at the caret, and joins the text when it is finished or the
/// field loses the keys.
class InputField : public Focusable {
public:
    explicit InputField(const InputFieldDef& def);

    Event<const std::string&> onValueChanged;  ///< Also for a change by `SetText`.
    Event<const std::string&> onEndEdit;       ///< When it loses the keys, unless by being switched off.
    Event<> onSubmit;                          ///< On Enter, after the end of the edit.
    bool interactable = true;
    bool masked;
    size_t characterLimit;
    std::string placeholder;

    std::string GetText() const { return line_.Whole(); }
    void SetText(std::string_view text);

protected:
    void OnAttach() override;
    void LateUpdate() override;
    bool Interactable() const override { return interactable; }
    void OnFocus() override;
    void OnBlur() override;
    void OnKey(const KeyInput& input) override;
    void OnText(const TextInput& input) override;

private:
    /// Runs a change of the line, and tells of it if the text differs afterwards.
    void Edit(const std::function<void()>& change);
    void FinishComposition();
    void RunShortcut(Key key);
    void PlaceCaret(Vec2 world, bool select);
    /// `text` as it appears in the field.
    std::string Shown(const std::string& text) const;
    /// The x before a character of the line, with no composition in the way.
    float XOf(size_t position) const;
    void ScrollTo(float x);

    float fontSize_;
    EditLine line_;
    std::string composition_;
    double lastEdit_ = 0;  ///< The caret's blinking starts afresh from here.
    Ref<GameObject> area_;
    Ref<GameObject> strip_;  ///< Carries the text and its marks, and slides within the area.
    Ref<Text> text_;
    Ref<Text> hint_;
    Ref<GameObject> selection_;
    Ref<GameObject> underline_;
    Ref<GameObject> caret_;
};

InputField& AddInputField(GameObject& parent, std::string name, const InputFieldDef& def = {});

}  // namespace pemby

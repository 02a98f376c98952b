/*
 * Wires a bar's buttons to actions that step a round counter. Callers first fill `buttonProperty`;
 * Start then collects the buttons, pairs them with the records by index and subscribes either a
 * record's own action or the one its picture's name selects. ChangeButton and GetButton work on
 * the collected buttons, so they are of use only after that.
 */
#include "kit/teacher/NavigationButtonManager.h"

#include "kit/AudioManager.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Layout.h"

namespace pemby {

void NavigationButtonManager::Start() {
    // Many games keep their counter switched off until their words are loaded.
    count = Object().GetScene().Root().GetInChildren<Count>(true);
    // Inactive buttons are collected too. Buttons beyond the last record are left as they are;
    // with fewer buttons than records, at() throws below.
    for (Button* found : Object().AllInChildren<Button>(true)) button.emplace_back(found);
    for (size_t i = 0; i < buttonProperty.size(); ++i) {
        Button& wired = *button.at(i);
        const ButtonProperty& record = buttonProperty[i];
        wired.Object().SetActive(true);
        wired.image->sprite = record.buttonImage;
        wired.image->color = buttonColor;
        if (record.buttonMethod.HasSubscribers()) {
            wired.onClick += Bind([action = record.buttonMethod] { action.Raise(); });
        } else if (record.buttonImage) {
            wired.onClick += BuiltInAction(*record.buttonImage);
        }
    }
}

Function NavigationButtonManager::BuiltInAction(const Sprite& picture) {
    using Self = NavigationButtonManager;
    constexpr std::array kActions{std::pair{"Exit", &Self::Exit}, std::pair{"Replay", &Self::Replay},
                                  std::pair{"Next", &Self::Next}, std::pair{"Prev", &Self::Prev}};
    // The first entry whose name occurs in the picture's name wins; without a match the button
    // gets no action.
    for (const auto& [name, action] : kActions) {
        if (Contains(picture.name, name)) return Bind(action);
    }
    return nullptr;
}

void NavigationButtonManager::Exit() {
    AudioManager::Instance->PlayEffAudio(buttonClickSound, 1);
    Scenes::Load(prevScene);
}

// At round 3, Prev sets 2, Replay sets 3 again and Next sets 4. No limit is checked here, and
// without a counter only the click sounds.
void NavigationButtonManager::Step(int rounds) {
    AudioManager::Instance->PlayEffAudio(buttonClickSound, 1);
    if (count) count->SetCount(count->count() + rounds);
}

Button* NavigationButtonManager::GetButton(std::string_view buttonName) const {
    Button* last = nullptr;
    for (size_t i = 0; i < std::min(buttonProperty.size(), button.size()); ++i) {
        // Looks at the picture shown now, not the one in the record, so a change by ChangeButton
        // counts.
        const SpritePtr& picture = button[i]->image->sprite;
        if (picture && Contains(picture->name, buttonName)) last = button[i].Get();
    }
    return last;
}

void NavigationButtonManager::ChangeButton(const SpritePtr& buttonImage, Function buttonMethod, int index) {
    // A negative index turns into a huge size_t, so at() throws for it as for one past the end. A
    // hidden button is left alone without an error.
    Button& changed = *button.at(size_t(index));
    if (!changed.Object().ActiveSelf()) return;
    changed.image->sprite = buttonImage;
    if (buttonProperty.at(size_t(index)).buttonMethod.HasSubscribers()) changed.onClick.Clear();
    changed.onClick += buttonMethod || !buttonImage ? std::move(buttonMethod) : BuiltInAction(*buttonImage);
}

void NavigationButtonManager::AddButton(SpritePtr buttonImage, Function buttonMethod) {
    // Fills a record that exists and adds none, so `buttonProperty` must already be long enough,
    // or at() throws.
    ButtonProperty& record = buttonProperty.at(buttonNumber++);
    record.buttonImage = std::move(buttonImage);
    record.buttonMethod += std::move(buttonMethod);
}

void NavigationButtonManager::AddButtonArray(const std::vector<SpritePtr>& buttonImages,
                                             const std::vector<Function>& buttonMethods) {
    // Replaces all earlier records. Each picture needs an action, if only an empty one, because
    // at(i) throws when the second list is shorter.
    buttonProperty.assign(buttonImages.size(), {});
    for (size_t i = 0; i < buttonImages.size(); ++i) {
        buttonProperty[i].buttonImage = buttonImages[i];
        buttonProperty[i].buttonMethod += buttonMethods.at(i);
    }
}

void NavigationButtonManager::SetButtonLayout(Insets position, Vec2 scale, Vec2 spacing) {
    const Ref<GridLayout> grid = Object().Get<GridLayout>();
    grid->padding = position;
    grid->cellSize = scale;
    grid->spacing = spacing;
}

}  // namespace pemby

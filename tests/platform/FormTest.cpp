/*
 * Plays keys, text, clipboard shortcuts and pointer moves into a small sign-in form and reads the
 * result back from the widgets, the drawn text and the clipboard. Input goes through the headless
 * app, which steps the frames, while the submit and click handlers append to a trace, so that the
 * order of events can be checked too. The fixture's members build on each other in declaration
 * order: the app comes before its canvas and the canvas before the widgets.
 */
#include <gmock/gmock.h>

#include "platform/draw/Camera.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextButton.h"
#include "platform/ui/Toggle.h"
#include "support/Headless.h"

namespace pemby {
namespace {

using testing::ElementsAre;

class FormTest : public testing::Test {
protected:
    FormTest() { app.Step(); }

    Function Note(const std::string& what) {
        return Unowned([this, what] { trace.push_back(what); });
    }
    void Shortcut(Key key) { app.PressKey(key, false, true); }
    // Sends text that is still being composed; a later call replaces the syllable before it, as
    // "ㄱ" grows into "김".
    void Compose(const std::string& syllable) {
        Input::Send(TextInput{syllable, true});
        app.Step();
    }

    // Declared before the app and so destroyed after it: a handler that runs during the app's
    // teardown still has a trace to write to.
    std::vector<std::string> trace;
    Headless app;
    GameObject& form = AddCanvas(app.Show([](Scene&) {}).Root()).Object();
    InputField& name = AddInputField(form, "Name", {.at = {0, 280}, .placeholder = "이름", .onSubmit = Note("submit")});
    InputField& password = AddInputField(form, "Password", {.at = {0, 200}, .masked = true, .characterLimit = 8});
    // The toggle and the button ask for tabStop, while the fields and the drop-down are reached by
    // Tab without it.
    Toggle& remember = AddToggle(form, "Remember", {.at = {0, 120}, .label = "자동 로그인", .tabStop = true});
    Dropdown& month = AddDropdown(form, "Month", {.at = {0, 40}, .options = {"1", "2", "3", "4", "5", "6", "7", "8"}});
    Button& send = AddTextButton(form, "Send", "로그인", {.at = {0, -100}, .tabStop = true, .onClick = Note("send")});
};

TEST_F(FormTest, IsFilledInWithTheKeysAlone) {
    for (const char* text : {"mina", "much too long"}) {
        app.PressKey(Key::Tab);
        app.Type(text);
    }
    // Space ticks the toggle, and Enter and Down bring the drop-down to "2". The last Tab must
    // leave it with "2" kept, so that the final Enter presses the button.
    for (const Key key : {Key::Tab, Key::Space, Key::Tab, Key::Enter, Key::Down, Key::Tab, Key::Enter})
        app.PressKey(key);
    EXPECT_EQ(name.GetText() + "/" + password.GetText(), "mina/much too");
    EXPECT_TRUE(remember.IsOn());
    EXPECT_EQ(month.Caption(), "2");
    EXPECT_FALSE(Keyboard::TextInputArea());

    name.onEndEdit += Unowned([this](const std::string& text) { trace.push_back(text); });
    // Four steps back from the button pass the drop-down, the toggle and the password and end in
    // the name field, where Enter reports the end of editing before the submission.
    for (int i = 0; i < 4; ++i) app.PressKey(Key::Tab, true);
    app.PressKey(Key::Enter);
    EXPECT_THAT(trace, ElementsAre("send", "mina", "submit"));
}

TEST_F(FormTest, TheKeysDoNotReachBehindAPopUp) {
    name.Select();
    AddTextButton(AddCover(form, Palette::kInk).Object(), "OK", "OK", {.tabStop = true, .onClick = Note("ok")})
        .Object()
        .Get<Focusable>()
        ->isDefault = true;
    app.Type("x");
    // The two Tabs must come back to OK and not to a tab stop of the form, so the second Enter
    // notes "ok" again.
    for (const Key key : {Key::Enter, Key::Tab, Key::Tab, Key::Enter}) app.PressKey(key);
    EXPECT_EQ(name.GetText(), "");
    EXPECT_THAT(trace, ElementsAre("ok", "ok"));
}

TEST_F(FormTest, KoreanIsComposedInPlaceAndKeptWhenTheFieldIsLeft) {
    app.TapText("이름");
    Compose("ㄱ");
    Compose("김");
    app.Type("김아");
    // Puts the caret between the two syllables: "민" is drawn there while GetText still gives the
    // committed "김아". Leaving the field commits it.
    app.PressKey(Key::Left);
    Compose("민");
    EXPECT_TRUE(app.FindText("김민아"));
    EXPECT_EQ(name.GetText(), "김아");
    app.TapText("로그인");
    EXPECT_EQ(name.GetText(), "김민아");
}

TEST_F(FormTest, AMaskedFieldTakesAPasteButIsNeitherShownNorCopied) {
    Keyboard::SetClipboard("se\ncret");
    password.Select();
    Shortcut(Key::V);
    // With another text on the clipboard, a copy or cut of the password would show. The paste
    // itself has lost its line break.
    Keyboard::SetClipboard("other");
    for (const Key key : {Key::A, Key::C, Key::X}) Shortcut(key);
    EXPECT_EQ(password.GetText(), "secret");
    EXPECT_EQ(Keyboard::Clipboard(), "other");
    EXPECT_TRUE(app.FindText("••••••"));
}

TEST_F(FormTest, ThePointerPlacesTheCaretAndSelects) {
    name.SetText("가나다라");
    app.Step();
    const Rect word = app.FindText("가나다라")->area;
    // From a quarter to three quarters of four equally wide syllables selects "나다"; cutting it and
    // pasting at the end turns "가라" into "가라나다".
    app.Drag({word.min.x + word.Size().x / 4, word.Centre().y}, {word.max.x - word.Size().x / 4, word.Centre().y});
    for (const Key key : {Key::X, Key::End, Key::V}) app.PressKey(key, false, true);
    EXPECT_EQ(name.GetText(), "가라나다");
    app.PressKey(Key::Backspace);
    EXPECT_EQ(name.GetText(), "가라나");
}

TEST_F(FormTest, LongTextScrollsToKeepTheCaretInSight) {
    name.Select();
    app.Type(std::string(60, 'w'));
    const float caret = Screen::ToScreen(name.Object().FindDeep("Caret")->Position()).x;
    EXPECT_NEAR(caret, Keyboard::TextInputArea()->max.x - Form::kPadding, 4);
}

TEST_F(FormTest, ADropDownCoversTheFormUntilSomethingIsChosen) {
    app.TapText("1");
    app.Tap({760, 260});
    EXPECT_FALSE(month.IsOpen());
    app.TapText("1");
    // Scrolls the open list until "8" is in sight. Value counts from zero, so "8" gives 7.
    app.Drag({640, 120}, {640, 350});
    app.Wait(1);
    app.TapText("8");
    EXPECT_EQ(month.Value(), 7);
    EXPECT_FALSE(month.IsOpen());
    EXPECT_THAT(trace, ElementsAre());
}

}  // namespace
}  // namespace pemby

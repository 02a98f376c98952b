/*
 * Walks the account forms and the parent page by the texts they show, through one Visit that the
 * caller owns. Press waits for a text, lets it settle and taps it, and the longer steps are mostly
 * built from it and from Fill and Dismiss. Nothing is remembered between steps, so a step finds
 * its place only if the one before it has left the right screen open.
 */
#include "support/walk/ParentSteps.h"

#include "shell/screens/common/ScreenNames.h"
#include "shell/services/NetController.h"

namespace pemby::ParentSteps {

void Press(Visit& app, const std::string& text) {
    constexpr float kSettling = 0.1f;
    app.AwaitText(text);
    app.Wait(kSettling);
    app.TapText(text);
}

// The tap on the label gives its field the focus, and the two key presses then select and delete
// the old content. An empty `text` stops there and leaves the field empty.
void Fill(Visit& app, const std::string& label, const std::string& text) {
    Press(app, label);
    app.PressKey(Key::A, false, true);
    app.PressKey(Key::Backspace);
    if (!text.empty()) app.Type(text);
}

void Dismiss(Visit& app, const std::string& message) {
    app.AwaitText(message);
    Press(app, "닫기");
}

void AwaitQuiet(Visit& app) {
    app.Await("the end of the requests", [] { return NetController::instance->Idle(); });
}

void CloseNotices(Visit& app) {
    app.AwaitPicture("notice_welcome");
    app.Admire("account-1-notices", 0.2f);
    app.TapPicture("close");
}

void FillSignUp(Visit& app, const Parent& parent) {
    Fill(app, "이메일", parent.email);
    Press(app, "중복 확인");
    Dismiss(app, "사용가능한 아이디 입니다.");
    Fill(app, "이름", parent.name);
    // The focus is still in the name field, so a Tab before each text moves on to the password,
    // its repetition and the phone number. The order of this list is the order of the fields.
    for (const std::string& text : {parent.password, parent.password, parent.phone}) {
        app.PressKey(Key::Tab);
        app.Type(text);
    }
    for (const char* consent :
         {"13세 이상 부모회원입니다", "개인정보 수집·이용에 동의합니다", "이용약관에 동의합니다"}) {
        Press(app, consent);
    }
}

void SignUp(Visit& app, const Parent& parent) {
    Press(app, "회원가입");
    FillSignUp(app, parent);
    app.Admire("account-2-sign-up", 0.2f);
    Press(app, "가입하기");
    app.AwaitText("회원가입 성공");
    app.Await("the end of the message", [&] { return !app.FindText("회원가입 성공"); });
}

void LogIn(Visit& app, const Parent& parent) {
    Fill(app, "이메일", parent.email);
    Fill(app, "비밀번호", parent.password);
    app.Admire("account-3-login", 0.2f);
    app.PressKey(Key::Enter);
}

void LogInToParentPage(Visit& app, const Parent& parent) {
    LogIn(app, parent);
    Press(app, "확인");
    app.AwaitScreen(SceneNames::kParent);
    app.AwaitText("자녀 추가");
}

void AddChild(Visit& app, const std::string& name, int level) {
    Press(app, "자녀 추가");
    Fill(app, "자녀 이름", name);
    app.PressKey(Key::Tab);
    // The choice starts at level 1, so level 3 takes two presses of Down, and level 1 takes none.
    for (int shown = 1; shown < level; ++shown) app.PressKey(Key::Down);
    app.Admire("account-4-add-child", 0.2f);
    Press(app, "등록하기");
    Dismiss(app, "등록한 자녀를 선택하세요.");
    app.AwaitText(name);
}

void ChooseChild(Visit& app, const std::string& name) {
    // A card shows either the bare name or the name with this suffix. Whichever is there is
    // awaited and tapped, the bare name first.
    const std::string marked = name + "  학습중";
    app.Await("the card of " + name, [&] { return app.FindText(name) || app.FindText(marked); });
    Press(app, app.FindText(name) ? name : marked);
    app.AwaitText(name + " 어린이의 학습이 준비됐어요.");
    app.Admire("account-5-parent-page", 0.2f);
}

void EditAccount(Visit& app, const Parent& parent) {
    Press(app, "회원정보");
    Fill(app, "이름", parent.name);
    Fill(app, "전화번호", parent.phone);
    Fill(app, "새 비밀번호", parent.password);
    Fill(app, "비밀번호 확인", parent.password);
    app.Admire("account-6-edit", 0.2f);
    Press(app, "변경하기");
    app.Await("the form to close", [&] { return !app.FindText("변경하기"); });
}

void LogOut(Visit& app) {
    Press(app, "로그아웃");
    app.AwaitScreen(SceneNames::kAccount);
}

}  // namespace pemby::ParentSteps

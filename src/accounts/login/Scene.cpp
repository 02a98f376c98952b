// The account screen: Pemby at the garden gate, and beside him the card of the login, the sign-up or the reset.
#include "accounts/AccountScenes.h"
#include "accounts/google/SkyvaneGoogleAuth.h"
#include "accounts/login/UserMgrScenes.h"
#include "kit/DeveloperSettings.h"
#include "kit/widgets/Scenery.h"
#include "shell/screens/common/Forms.h"
#include "shell/screens/common/Place.h"
#include "shell/screens/common/Terms.h"
#include "shell/services/ServicePanels.h"

namespace pemby::PembyNook {
namespace {

using Manager = UserMgrScenes;

// Shared by the login, sign-up and reset cards. They lie on the same spot, so no more than one may
// be active at a time; UserMgrScenes::ShowOnly sees to that.
constexpr Vec2 kCardAt{285, 0};
constexpr float kCardWidth = 650;
// The width of a label with its field. Buttons, notes and the rule take it too, so that their
// edges line up with the fields.
constexpr float kRowWidth = kLabelWidth + kFieldSize.x;
constexpr const char* kAddressHint = "name@example.com";

void AddWelcome(GameObject& canvas) {
    constexpr float kX = -345;
    AddText(canvas, "<color=#ff7a59>Pemby</color> <color=#7565d6>Nook</color>",
            {.at = {kX, 252}, .style = {.fontSize = 84, .outline = 0.1f}});
    AddText(canvas, "노래하고 놀면서 만나는 첫 영어", {.at = {kX, 176}, .style = {.fontSize = 32, .outline = 0.1f}});
    AddCharacter(canvas, "pemby", {-250, -290}, 0.85f);
    Sway(AddProp(canvas, "accounts/icons/butterfly", {-110, 60}, 0.4f), {.move = {18, 12}, .turn = 12, .period = 5});
}

void AddNote(GameObject& card, std::string text, float y, float height = 28) {
    AddCopy(card, std::move(text), {.at = {0, y}, .size = {kRowWidth, height}, .fontSize = 19, .color = Tone::kQuiet});
}

// Builds the one card that starts out visible, and hands the manager the widgets it works with
// later. The manager's Start already uses the tick's picture and the entrances, so they have to be
// set while the scene is being built.
void AddLoginView(GameObject& canvas, Manager& manager, SkyvaneGoogleAuth& google) {
    GameObject& card = AddCard(canvas, "LoginView", kCardAt, {kCardWidth, 620});
    manager.LoginView = card;
    AddHeading(card, "어서 오세요");
    AddNote(card, "보호자 계정으로 로그인하면 아이의 학습이 이어져요.", 208);

    // Both functions look up the manager's widget when they run, not when they are made. They have
    // to: txtLPW and btnLogin are assigned further down.
    const Function toPassword = manager.Bind([&manager] { manager.txtLPW->Select(); });
    const Function submit = manager.Bind([&manager] { manager.btnLogin->Click(); });
    manager.txtLID = AddField(card, "이메일", {.y = 144, .hint = kAddressHint, .onSubmit = toPassword});
    manager.txtLPW = AddField(card, "비밀번호", {.y = 78, .masked = true, .onSubmit = submit});
    // Only the picture is kept. The state itself is the manager's isAddLoginAuto, which picks one
    // of the two sprites in Start and again at each press.
    manager.imgAuto = AddTick(card, "자동 로그인", {-195, 12}, 170, manager.Bind(&Manager::LoginAutoSet)).image;
    manager.autocksp = TickSprites();
    AddCopy(card, "켜 두면 마지막에 쓴 계정으로 로그인해요.",
            {.at = {90, 12}, .size = {380, 28}, .fontSize = 18, .color = Tone::kQuiet, .align = Anchor::kRight});
    manager.btnLogin = AddAction(card, "로그인", {.at = {0, -62}, .onClick = manager.Bind(&Manager::Login)});

    // The three lesser buttons differ in label, place, width and action only. The card is captured
    // by reference, which is enough because the lambda is used up before this function returns.
    const auto addOther = [&card](const char* label, Vec2 at, float width, Function onClick) -> Button& {
        return AddAction(card, label, {.at = at, .size = {width, 54}, .main = false, .onClick = std::move(onClick)});
    };
    AddRounded(card, "Rule", 1, {.at = {0, -124}, .frame = {{kRowWidth, 2}}, .color = Form::kLine});
    Button& withGoogle =
        addOther("구글 계정으로 계속하기", {0, -176}, kRowWidth, google.Bind(&SkyvaneGoogleAuth::TryGoogleLogin));
    manager.btnUserAdd = addOther("회원가입", {-144, -246}, 272, manager.Bind(&Manager::AddUserView));
    // Shares its row with the sign-up button: the centres are 288 apart and each is 272 wide,
    // which leaves a gap of 16.
    Button& reset = addOther("비밀번호 찾기", {144, -246}, 272, manager.Bind(&Manager::PwViewOpen));
    // The buttons that stay out of use until the start-up checks have ended. A new way into an
    // account belongs in this list too, or it could be pressed while those checks are still
    // running.
    manager.entrances = {manager.btnLogin, withGoogle, manager.btnUserAdd, reset};
}

// Adds a tick with its label and, if there is something to read, a button at the right end of the
// row. The tick is 130 narrower than the row (110 for the button, 20 for the gap), so its centre
// moves 65 to the left to keep the left edges in line. The width stays the same without a button,
// and the ticks of all rows line up.
CkBoxButton& AddConsent(GameObject& card, const char* label, float y, const Function& read = {}) {
    constexpr Vec2 kReadSize{110, 40};
    constexpr float kWidth = kRowWidth - kReadSize.x - 20;
    Button& button = AddTick(card, label, {(kWidth - kRowWidth) / 2, y}, kWidth);
    // The box sits on the object that already carries the button, and bbtn points back to that
    // object. Start of the box therefore finds this button with GetOrAdd and hooks its click to
    // it.
    auto& box = button.Object().Add<CkBoxButton>();
    box.bbtn = button.Object();
    box.bgImg = button.image;
    box.bgSprites = TickSprites();
    const Vec2 readAt{(kRowWidth - kReadSize.x) / 2, y};
    if (read) AddAction(card, "내용 보기", {.at = readAt, .size = kReadSize, .main = false, .onClick = read});
    return box;
}

// Takes the place of four fields in the sign-up card. The plate is 226 high around y 118, so it
// reaches from 5 to 231 and covers the rows at 208, 146, 84 and 22. The phone row at -40 stays in
// view, as a Google account does not fill it. If those rows move, the plate has to move with them.
GameObject& AddGoogleMessage(GameObject& card, Manager& manager, SkyvaneGoogleAuth& google) {
    const ImageDef plate{.at = {0, 118}, .frame = {{kRowWidth, 226}}, .color = Form::kChosen};
    GameObject& message = AddRounded(card, "addGMsg", Form::kRadius, plate).Object();
    AddIcon(message, "linked", {-200, 0}, 110);
    AddCopy(message,
            "구글 계정으로 가입합니다.\n비밀번호는 따로 만들지 않아도 돼요.\n아래 항목에 동의하면 가입이 끝나요.",
            {.at = {75, 36}, .size = {380, 110}});
    // Leaving the Google account also leaves the sign-up. AddUserClose empties the fields that the
    // account had filled and shows them again, so the next sign-up starts with a blank form to
    // type in.
    const Function signOut = manager.Bind([&manager, &google] {
        google.TryGoogleLogout();
        manager.AddUserClose();
    });
    AddAction(message, "구글 연결 끊기", {.at = {-15, -58}, .size = {200, 46}, .main = false, .onClick = signOut});
    // Hidden at first; IsIdview shows it exactly when it hides the four fields.
    message.SetActive(false);
    return message;
}

// Builds the sign-up card, hidden until AddUserView, and the two terms views that its consent rows
// open.
void AddSignUpView(GameObject& canvas, Manager& manager, SkyvaneGoogleAuth& google) {
    GameObject& card = AddCard(canvas, "UserAddView", kCardAt, {kCardWidth, 680});
    manager.UserAddView = card;
    card.SetActive(false);
    AddHeading(card, "회원가입", manager.Bind(&Manager::AddUserClose));

    // The Enter key and the button share one function each: in the address field Enter asks
    // whether the address is free, in the other fields it sends the form. UserAddSend turns down a
    // form whose address has not been checked, so an early Enter does no harm.
    const Function check = manager.Bind(&Manager::ChackID);
    const Function send = manager.Bind(&Manager::UserAddSend);
    manager.txtID = AddField(card, "이메일", {.y = 208, .hint = kAddressHint, .width = 290, .onSubmit = check});
    manager.btnIdChack =
        AddAction(card, "중복 확인", {.at = {225, 208}, .size = {110, 46}, .main = false, .onClick = check});
    manager.txtName = AddField(card, "이름", {.y = 146, .hint = "보호자 이름", .onSubmit = send});
    manager.txtPW = AddField(card, "비밀번호", {.y = 84, .masked = true, .onSubmit = send});
    manager.txtPWConfim = AddField(card, "비밀번호 확인", {.y = 22, .masked = true, .onSubmit = send});
    manager.addGMsg = AddGoogleMessage(card, manager, google);
    manager.txtCell = AddField(card, "전화번호", {.y = -40, .hint = "선택 사항", .onSubmit = send});

    // The only consent without a text to read, so its row gets no button.
    manager.btnAge = AddConsent(card, "13세 이상 부모회원입니다", -106);
    manager.btnPrivacy =
        AddConsent(card, "개인정보 수집·이용에 동의합니다", -154, manager.Bind(&Manager::BtnPrivacyClick));
    manager.btnService = AddConsent(card, "이용약관에 동의합니다", -202, manager.Bind(&Manager::BtnServiceClick));
    manager.btnAdd = AddAction(card, "가입하기", {.at = {0, -276}, .onClick = send});

    // Added to the canvas and not to the card, so they are not bound to the card's size. Opening
    // one leaves the sign-up card active underneath, with what has been typed.
    manager.PrivacyView = AddTermsView(canvas, Terms::Privacy, manager.Bind(&Manager::BtnPrivacyClose));
    manager.ServiceView = AddTermsView(canvas, Terms::Service, manager.Bind(&Manager::BtnServiceClose));
}

// Builds the reset card, hidden until PwViewOpen. The sent address comes from its own field,
// txtPID, not from the one on the login card.
void AddResetView(GameObject& canvas, Manager& manager) {
    GameObject& card = AddCard(canvas, "PwView", kCardAt, {kCardWidth, 500});
    manager.PwView = card;
    card.SetActive(false);
    AddHeading(card, "비밀번호 찾기", manager.Bind(&Manager::PwViewClose));
    AddIcon(card, "mail", {0, 84}, 130);
    AddCopy(card, "가입한 이메일 주소로 새 비밀번호를 보내 드려요.",
            {.at = {0, -14}, .size = {kRowWidth, 32}, .color = Tone::kQuiet, .align = Anchor::kCentre});
    const Function send = manager.Bind(&Manager::PwResetSend);
    manager.txtPID = AddField(card, "이메일", {.y = -86, .hint = kAddressHint, .onSubmit = send});
    AddAction(card, "새 비밀번호 받기", {.at = {0, -176}, .onClick = send});
}

}  // namespace

// The manager and the Google sign-in come first because the cards bind their buttons to both. The
// parts that the manager's Start reaches for, such as the popup, the pack checker and the notice
// list, are all assigned before this function returns.
void BuildAccountScene(Scene& scene) {
    GameObject& canvas = AddParentPlace(scene, "garden");
    auto& manager = scene.Add("UserMgrScenes").Add<Manager>();
    auto& google =
        scene.Add("SkyvaneGoogleAuth")
            .Add<SkyvaneGoogleAuth>(std::make_shared<DesktopSignInClient>(DeveloperSettings::current.googleAccount),
                                    std::make_shared<DesktopAuthClient>());
    // The sign-in knows nothing of the account screen: its result, or the lack of one, reaches the
    // manager through this event alone.
    google.googleLogin += manager.Bind(&Manager::SkyvaneGoogleAuth_googleLogin);

    AddWelcome(canvas);
    AddLoginView(canvas, manager, google);
    AddSignUpView(canvas, manager, google);
    AddResetView(canvas, manager);
    manager.AddChildForm(canvas, {}, manager.Bind(&Manager::ChildPopClose));
    manager.eventPopupManager = AddNoticeList(canvas);
    // The same object that the notice list holds as its eventPop. The manager hides it in Start
    // and shows it only when there are notices and no automatic login.
    manager.eventPopup = manager.eventPopupManager->eventPop;
    manager.chackManager = AddContentChack(scene.Root());
    manager.popManager = AddPopup(scene.Root());
}

}  // namespace pemby::PembyNook

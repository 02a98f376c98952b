// The account screen's start-up and login. Sign-up and the password reset are in SignUp.cpp.
#include "accounts/login/UserMgrScenes.h"

#include "accounts/common/Requests.h"
#include "accounts/google/SkyvaneGoogleAuth.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/services/EduDataController.h"
#include "shell/services/ServicePanels.h"

namespace pemby::PembyNook {
namespace {

/// Seconds between the checks at start-up.
constexpr float kCheckGap = 0.5f;
constexpr const char* kSharedPack = "R";
constexpr const char* kLessons = "학습정보";

// Both parts are needed: an address without a password does not count as a saved account.
bool HasSavedAccount() {
    const MySettingModel& settings = Net().mySettingModel;
    return !settings.uid.empty() && !settings.upw.empty();
}

/// An account made with a link password that is kept nowhere could never log in again.
void TellLinkNotKept(PopupManager& popup) {
    Tell(popup, "회원연동 실패",
         "이 기기에는 구글 계정 연동 정보를 저장할 수 없습니다.\n 이메일과 비밀번호로 이용해 주세요.", 5);
}

}  // namespace

// Sets the screen to its first state and starts a chain in which each answer starts the next step:
// ResourceLoadComp, VersionChack, AppVersionChackLoadComp, NoticeLoadStart, Notice_DataLoadComp.
void UserMgrScenes::Start() {
    btnAge->MyOnClick += Bind(&UserMgrScenes::BtnAge_MyOnClick);
    btnPrivacy->MyOnClick += Bind(&UserMgrScenes::BtnPrivacy_MyOnClick);
    btnService->MyOnClick += Bind(&UserMgrScenes::BtnService_MyOnClick);
    isAddLoginAuto = Net().LoadMysettingFromFile().AutoLogin;
    imgAuto->sprite = autocksp[isAddLoginAuto];

    ShowOnly(LoginView);
    ChildPopClose();
    eventPopup->SetActive(false);
    Net().progress->SetActive(false);
    // Each way out of the chain must call this with true, or the parent could not log in: a pack
    // that is not ready, an app version that is not current, and the answer about the notices.
    OpenEntrances(false);

    // Hooked up before the check is started, so its result cannot be missed.
    chackManager->ResourceLoadComp += Bind(&UserMgrScenes::ResourceLoadComp);
    WhenIdle(*this, Bind([this] { chackManager->ContentLoadChack(kSharedPack); }));
}

void UserMgrScenes::ShowOnly(const Ref<GameObject>& view) {
    // What is left of the wait after a reset would close whichever view is open by then.
    CancelInvoke(&UserMgrScenes::PwViewClose);
    for (const Ref<GameObject>& one : {LoginView, UserAddView, PwView}) one->SetActive(one == view);
}

void UserMgrScenes::OpenEntrances(bool open) {
    for (const Ref<Button>& button : entrances) button->interactable = open;
}

// The qualified call is needed: within the class the plain name means this member, which takes no
// arguments.
void UserMgrScenes::TellPackFailure() {
    chackManager->ContentChacView->SetActive(false);
    pemby::TellPackFailure(*popManager);
}

void UserMgrScenes::ResourceLoadComp(const std::string& code) {
    // The pack check, the version check and the level pack all report through this one event. Each
    // handler leaves it at once, or it would take the next check's code for its own.
    chackManager->ResourceLoadComp -= Bind(&UserMgrScenes::ResourceLoadComp);
    if (code == ResourceCode::kPackCurrent || code == ResourceCode::kPackInstalled) {
        Log::Info("The shared pack is ready: {}", code);
        Invoke(&UserMgrScenes::VersionChack, kCheckGap);
        return;
    }
    // The chain stops here, but the parent can still log in by hand. Only an outright failure is
    // told.
    OpenEntrances(true);
    if (code == ResourceCode::kFailed) TellPackFailure();
}

void UserMgrScenes::VersionChack() {
    chackManager->ResourceLoadComp += Bind(&UserMgrScenes::AppVersionChackLoadComp);
    chackManager->AppVersionChack(std::to_string(Net().LEVEL));
}

void UserMgrScenes::AppVersionChackLoadComp(const std::string& code) {
    chackManager->ResourceLoadComp -= Bind(&UserMgrScenes::AppVersionChackLoadComp);
    if (code == ResourceCode::kAppCurrent) return Invoke(&UserMgrScenes::NoticeLoadStart, kCheckGap);

    // An older app is told of the new version, not locked out: the entrances open in this case
    // too.
    OpenEntrances(true);
    chackManager->ContentChacView->SetActive(false);
    if (code == ResourceCode::kFailed) return TellFailure(*popManager, "버전확인");
    Tell(*popManager, "버전업데이트", "스토어에 새로운 버전이 있습니다.\n 새로운 버전으로 학습해봐요.", 0);
}

void UserMgrScenes::NoticeLoadStart() {
    WhenIdle(*this, Bind([this] { Ask(Account(), LDType::Notice, Bind(&UserMgrScenes::Notice_DataLoadComp)); }));
}

// The answer itself is not looked at. If the request failed, the list is simply empty or absent,
// which counts as 0, and the start-up still ends with open entrances.
void UserMgrScenes::Notice_DataLoadComp(const Answer& /*o*/) {
    Net().DataLoadComp -= Bind(&UserMgrScenes::Notice_DataLoadComp);
    OpenEntrances(true);
    const List<Content>& notices = EduDataController::instance->ListNoticeData;
    const size_t count = notices ? notices->size() : 0;
    Log::Info("Notices: {}", count);

    // The automatic login goes before the notices, so they are not opened in that case.
    if (isAddLoginAuto && HasSavedAccount()) {
        Log::Info("Automatic login");
        Login();
    } else if (count > 0) {
        eventPopup->SetActive(true);
        eventPopupManager->EventPopViewStart(false);
    } else {
        Log::Info("공지사항이 없습니다.");
    }
}

void UserMgrScenes::Login() {
    // Drops a second press while a request is still running.
    if (!Net().Idle()) return;
    try {
        const MySettingModel& settings = Net().mySettingModel;
        // With automatic login on but nothing saved, this is false and the typed address is used
        // and checked as usual. A saved account skips the check of the login field, which may well
        // be empty.
        const bool saved = settings.AutoLogin && HasSavedAccount();
        if (!saved && !IsAddress(*txtLID, "회원가입")) return;
        UserM um;
        um.userid = saved ? settings.uid : NullableText(txtLID->GetText());
        um.password = saved ? settings.upw : NullableText(txtLPW->GetText());
        SendLogin(um);
    } catch (const std::exception& error) {
        Tell(*popManager, "에러", Text::Escape(error.what()), 3);
    }
}

// Changes the address and password only; the AutoLogin choice in the same settings stays as it
// was.
void UserMgrScenes::Remember(const UserM& um) {
    MySettingModel& settings = Net().mySettingModel;
    settings.uid = um.userid;
    settings.upw = um.password;
    Net().SaveToMySetting(settings);
}

// The last step of both the typed and the Google login, so both are saved and answered in the same
// way.
void UserMgrScenes::SendLogin(const UserM& um) {
    Remember(um);
    Ask(um, LDType::UserLogin, Bind(&UserMgrScenes::LoginComp));
}

void UserMgrScenes::LoginComp(const Answer& o) {
    Net().DataLoadComp -= Bind(&UserMgrScenes::LoginComp);
    // A copy, so that emptying LoginUser further down does not change the record being looked at.
    const UserM account = Account();
    Log::Info("LoginComp {} {}", o.IsError() ? NullableText(kResultError) : account.result, account.user_code);
    // The list may be that of an account which logged in before.
    EduDataController::instance->ListChildData.reset();

    if (!Accepted(o)) {
        Tell(*popManager, "로그인", "로그인실패 입니다.\n" + ReasonOf(o), 5);
        Net().LoginUser = UserM();
    } else if (account.select_child.empty()) {
        popManager->SettingPopup("자녀정보", "로그인 성공 \n 선택된 자녀가 없습니다. \n자녀선택/등록 으로 이동합니다.",
                                 true, false, 0, true);
        // Taken off before it is added, so that after several logins on this screen one press
        // still calls it once.
        popManager->BtnClick -= Bind(&UserMgrScenes::PopManager_AddChild);
        popManager->BtnClick += Bind(&UserMgrScenes::PopManager_AddChild);
    } else {
        ChildListLoad();
        Tell(*popManager, kLessons, "학습중인 데이터를 로드 합니다.", 3);
    }
}

void UserMgrScenes::PopManager_AddChild() {
    Scenes::Load(SceneNames::kParent);
}

void UserMgrScenes::ChildListLoad() {
    Ask(Account(), LDType::ChildList, Bind(&UserMgrScenes::ChildList_DataLoadComp));
}

// Finds the record of the selected child in the list just loaded and makes it the current one,
// then goes on to the lessons.
void UserMgrScenes::ChildList_DataLoadComp(const Answer& o) {
    Net().DataLoadComp -= Bind(&UserMgrScenes::ChildList_DataLoadComp);
    if (o.IsError()) return TellFailure(*popManager, kLessons);
    const std::string selected = Account().select_child;
    // An absent list is treated as an empty one. If no code matches, no child is set here, and
    // LessonsEnded deals with that. If two matched, the later one would stay.
    for (const UserM& child : EduDataController::instance->ListChildData.value_or(std::vector<UserM>())) {
        if (child.child_code != selected) continue;
        Log::Info("{}", child.cname);
        Net().SetSelectChild(child);
    }
    SelectChildDataAllLoad();
}

void UserMgrScenes::SelectChildDataAllLoad() {
    // Waits for the end only if the load has begun.
    if (EduDataController::instance->DataAllLoad()) WhenLessonsEnd(*this, Bind(&UserMgrScenes::LessonsEnded));
}

void UserMgrScenes::LessonsEnded(bool loaded) {
    const std::string& level = Net().SelectChild().learning_level;
    // Tested before the result of the load, because without a level there are no lessons to have
    // failed: the parent has to choose a child first.
    if (level.empty()) return PopManager_AddChild();  // The selected child is not among the account's any more.
    if (!loaded) return TellFailure(*popManager, kLessons);

    // The child may have been selected on another device, and the pack never installed on this one.
    chackManager->ResourceLoadComp -= Bind(&UserMgrScenes::LevelPackLoadComp);
    chackManager->ResourceLoadComp += Bind(&UserMgrScenes::LevelPackLoadComp);
    chackManager->ContentLoadChack(level);
}

// Goes by what is installed, not by the code reported. A check that failed, for instance without a
// connection, still opens the lessons when the child's pack is already on the device.
void UserMgrScenes::LevelPackLoadComp(const std::string& /*code*/) {
    chackManager->ResourceLoadComp -= Bind(&UserMgrScenes::LevelPackLoadComp);
    if (!ContentChackManager::IsInstalled(Net().SelectChild().learning_level)) {
        popManager->ResetPopup();
        return TellPackFailure();
    }
    // Set before the scene changes, so the lessons do not begin with a number left from an earlier
    // visit.
    EduDataController::instance->curSceneNum = 0;
    Scenes::Load(SceneNames::kLesson);
}

// Keeps the flag, the picture and the saved setting in step. Login reads the setting,
// Notice_DataLoadComp the flag, so both have to change together.
void UserMgrScenes::LoginAutoSet() {
    isAddLoginAuto = !isAddLoginAuto;
    imgAuto->sprite = autocksp[isAddLoginAuto];
    Net().mySettingModel.AutoLogin = isAddLoginAuto;
    Net().SaveToMySetting(Net().mySettingModel);
}

// Receives the outcome of the Google sign-in. No record at all and a record without an address
// both end in a message, told apart by the number in its title. With an address, the check for a
// free one decides between sign-up and login.
void UserMgrScenes::SkyvaneGoogleAuth_googleLogin(const std::optional<UserM>& userG) {
    if (!Net().Idle()) return;
    Log::Info("SkyvaneGoogleAuth_googleLogin");
    googleUserM = userG.value_or(UserM());
    if (googleUserM.userid.empty()) {
        Tell(*popManager, userG ? "회원연동 실패1" : "회원연동 실패2",
             "구글 계정을 가져오지 못했습니다. \n 수동으로 회원가입 해주세요.", 3);
    } else {
        Ask(googleUserM, LDType::EmailChack, Bind(&UserMgrScenes::ChackIdGoogleComp));
    }
}

void UserMgrScenes::ChackIdGoogleComp(const Answer& o) {
    Net().DataLoadComp -= Bind(&UserMgrScenes::ChackIdGoogleComp);
    if (o.IsError()) return TellFailure(*popManager, "회원연동");

    if (Accepted(o)) {
        Log::Info("The Google address is not registered yet.");
        // Fetched before the form is touched, so nothing has been filled in or opened if the
        // password cannot be kept.
        const std::optional<std::string> password = GoogleLinkPassword(googleUserM.userid);
        if (!password) return TellLinkNotKept(*popManager);
        // The fields are filled first, since IsIdview(false) hides them with their texts. The
        // password goes into both fields so that UserAddSend finds them equal, as it would after
        // typing.
        txtName->SetText(googleUserM.name);
        txtID->SetText(googleUserM.userid);
        txtPW->SetText(*password);
        txtPWConfim->SetText(*password);
        IsIdview(false);
        AddUserView();
    } else {
        Log::Info("The Google address is registered.");
        const MySettingModel& settings = Net().mySettingModel;
        // The saved password is used only if it belongs to this very address. With another account
        // saved, the link password is taken instead.
        const bool saved = HasSavedAccount() && settings.uid == googleUserM.userid;
        // A password drawn just now, and kept nowhere, cannot be the account's.
        const std::optional<std::string> password = saved ? settings.upw : GoogleLinkPassword(googleUserM.userid);
        if (!password) return TellLinkNotKept(*popManager);
        googleUserM.password = NullableText(*password);
        SendLogin(googleUserM);
    }
}

}  // namespace pemby::PembyNook

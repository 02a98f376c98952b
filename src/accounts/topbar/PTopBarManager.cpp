/*
 * Carries out what the bar's buttons ask for: logging out, editing the account, and changing
 * scenes or the title. Logging out and editing each send a request through Ask and go on in a
 * handler, which first takes itself off Net().DataLoadComp. Logging out then waits a moment before
 * it resets the connection and loads the account scene. An edit waits in edited_ until the server
 * has accepted it.
 */
#include "accounts/topbar/PTopBarManager.h"

#include "accounts/common/Requests.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/services/EduDataController.h"

namespace pemby::PembyNook {
namespace {

constexpr const char* kEdit = "회원정보변경";
/// Seconds.
constexpr int kEditMessageTime = 5;
constexpr float kLogOutDelay = 1;

struct Look {
    const char* title;
    Color color;
};

// A row's position is the number that TopBgChange takes, so moving a row changes what callers get.
constexpr std::array kLooks{
    Look{"Pemby Tovik Guide", Color::Bytes(127, 221, 216)},    Look{"Curriculum - Level 1", Color::Bytes(255, 221, 24)},
    Look{"Curriculum - Level 2", Color::Bytes(242, 124, 169)}, Look{"Curriculum - Level 3", Color::Bytes(163, 208, 98)},
    Look{"Curriculum - Level 4", Color::Bytes(93, 169, 221)},
};

}  // namespace

void PTopBarManager::LogOut() {
    // When Ask returns false, nothing has been changed: automatic login stays as it was and the
    // veil stays off.
    if (!Ask(Account(), LDType::UserLogOut, Bind(&PTopBarManager::LogOut_DataLoadComp))) return;
    Net().mySettingModel.AutoLogin = false;
    Net().SaveToMySetting(Net().mySettingModel);
    veil->SetActive(true);
}

void PTopBarManager::LogOut_DataLoadComp(const Answer& /*o*/) {
    Log::Info("LogOut_DataLoadComp");
    Net().DataLoadComp -= Bind(&PTopBarManager::LogOut_DataLoadComp);
    Invoke(&PTopBarManager::LogOutCompRestart, kLogOutDelay);
}

void PTopBarManager::LogOutCompRestart() {
    Net().NetConReSet();
    Scenes::Load(SceneNames::kAccount);
}

void PTopBarManager::UserEditView() {
    txtName->SetText(Account().name);
    txtCell->SetText(Account().cellno);
    userEditView->SetActive(true);
}

void PTopBarManager::UserEdit() {
    const Complaint complaints[] = {
        {txtName->GetText().empty(), "이름을 입력하세요."},
        {txtCell->GetText().empty(), "전화번호를 입력하세요."},
        PasswordComplaint(txtPW->GetText(), txtPWConfim->GetText()),
    };
    // Testing Idle before edited_ is filled keeps a second press from overwriting the record of a
    // request still under way.
    if (!Net().Idle() || TellFirst(*popManager, kEdit, complaints, kEditMessageTime)) return;
    // Starting from a copy of the account carries over the fields that the form does not show.
    edited_ = Account();
    edited_.name = txtName->GetText();
    edited_.password = txtPWConfim->GetText();
    edited_.cellno = txtCell->GetText();
    Ask(edited_, LDType::UserEdit, Bind(&PTopBarManager::UserEdit_DataLoadComp));
}

void PTopBarManager::UserEdit_DataLoadComp(const Answer& o) {
    Net().DataLoadComp -= Bind(&PTopBarManager::UserEdit_DataLoadComp);
    // The user may be gone by the time the answer comes, and then there is no record to update.
    if (!Net().LoginUser) {
        Scenes::Load(SceneNames::kAccount);
    } else if (Accepted(o)) {
        Net().LoginUser = edited_;
        UserEditViewClose();
    } else {
        // The form stays open after a refusal, with its entries still there for another try.
        Tell(*popManager, kEdit, "회원정보를 변경하지 못했습니다.\n" + ReasonOf(o), kEditMessageTime);
    }
}

void PTopBarManager::Setting() {
    Scenes::Load(SceneNames::kSetting);
}

void PTopBarManager::TopBgChange(int num) {
    if (num < 0 || num >= int(kLooks.size())) return;
    ImageTop->color = kLooks[size_t(num)].color;
    txtTitle->text = kLooks[size_t(num)].title;
}

void PTopBarManager::PrevScene() {
    EduDataController& store = *EduDataController::instance;
    const std::string& from = store.PrevScenesName;
    store.curSceneNum = 0;
    // A previous scene other than these two, or none, leads to the lesson screen.
    const bool toParent = from == SceneNames::kGuide || from == SceneNames::kCurriculum;
    Scenes::Load(toParent ? SceneNames::kParent : SceneNames::kLesson);
}

}  // namespace pemby::PembyNook

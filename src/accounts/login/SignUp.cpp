// The account screen's sign-up and password reset.
#include "accounts/common/Requests.h"
#include "accounts/login/UserMgrScenes.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "shell/services/MyUtil.h"

namespace pemby::PembyNook {
namespace {

constexpr const char* kSignUp = "회원가입";
constexpr const char* kReset = "비밀번호 초기화";

}  // namespace

bool UserMgrScenes::IsAddress(const InputField& field, const char* title) {
    const bool valid = MyUtil::IsValidEmail(field.GetText());
    if (!valid) Tell(*popManager, title, "이메일 형식에 맏지않습니다.", 3);
    return valid;
}

// Only asks; the address counts as free once ChackIdComp has the answer. The form of the address
// is tested first, which spares a request that could not succeed.
void UserMgrScenes::ChackID() {
    if (!IsAddress(*txtID, kSignUp)) return;
    Log::Info("ChackID {}", txtID->GetText());
    Ask(WithAddress(txtID->GetText()), LDType::EmailChack, Bind(&UserMgrScenes::ChackIdComp));
}

void UserMgrScenes::ChackIdComp(const Answer& o) {
    // DataLoadComp is shared by all requests, so each handler takes itself off before anything
    // else. If it stayed, it would also be called with the answer to a later, different request.
    Net().DataLoadComp -= Bind(&UserMgrScenes::ChackIdComp);
    if (o.IsError()) return TellFailure(*popManager, kSignUp);
    // Errors have been dealt with above, so a failed connection is not reported as an address in
    // use.
    if (!Accepted(o)) return Tell(*popManager, kSignUp, "사용중인 아이디 입니다.", 5);
    isIdChack = true;
    Tell(*popManager, kSignUp, "사용가능한 아이디 입니다.", 3);
}

void UserMgrScenes::IsIdview(bool bo) {
    Log::Info("IsIdview {}", bo);
    // The phone number is left out of the loop because its field stays visible in both modes.
    for (const Ref<InputField>& field : {txtID, txtName, txtPW, txtPWConfim}) {
        // Texts are cleared only on the way back to typing. ChackIdGoogleComp fills these fields
        // just before it calls with false, and UserAddSend later reads them although they are
        // hidden.
        if (bo) field->SetText("");
        field->Object().SetActive(bo);
    }
    if (bo) txtCell->SetText("");
    btnIdChack->Object().SetActive(bo);
    addGMsg->SetActive(!bo);
    // A Google address has already been found free when the form is hidden, so it counts as
    // checked. An emptied form needs a new check.
    isIdChack = !bo;
}

void UserMgrScenes::AddUserClose() {
    IsIdview(true);
    ShowOnly(LoginView);
}

void UserMgrScenes::UserAddSend() {
    if (isSend) return Log::Info("가입처리중");
    if (!isIdChack) return Tell(*popManager, kSignUp, "아이티 체크 해주세요.", 0);

    const std::string address = txtID->GetText();
    const std::string password = txtPW->GetText();
    // In the order in which they are told: with both the name and the consents missing, the parent
    // first hears about the name.
    const Complaint complaints[] = {
        {txtName->GetText().empty(), "이름을 입력하세요."},       {address.empty(), "이메일 주소를 입력하세요."},
        PasswordComplaint(password, txtPWConfim->GetText()),      {!isAge, "13세 이상 부모회원 이어야 합니다."},
        {!isPrivacy, "개인정보 수집*이용에 동의 하여야 합니다."}, {!isServic, "이용약관에 동의 하여야 합니다."},
    };
    if (TellFirst(*popManager, kSignUp, complaints, 5) || !Contains(address, "@")) return;

    // Kept in a member because UserAddComp needs the record again when the answer comes.
    addUser = WithAddress(address);
    addUser.password = password;
    addUser.name = txtName->GetText();
    addUser.cellno = txtCell->GetText();
    // Takes the result of Ask, so a request that did not start leaves the form free for another
    // try. While it is true, further presses are turned away at the top.
    isSend = Ask(addUser, LDType::UserAdd, Bind(&UserMgrScenes::UserAddComp));
    if (!isSend) return;
    Net().LoginUser = addUser;
    Remember(addUser);
}

void UserMgrScenes::UserAddComp(const Answer& o) {
    Net().DataLoadComp -= Bind(&UserMgrScenes::UserAddComp);
    if (Accepted(o)) {
        Net().LoginUser = addUser;
        Log::Info("회원가입 성공. {}", addUser.userid);
        AddUserClose();
        popManager->SettingPopup("회원가입 성공", "아이디 비밀번호를 입력후 \n 로그인 하여 서비스 이용이 가능합니다.",
                                 false, true, 2);
    } else {
        Tell(*popManager, "회원가입 실패", ReasonOf(o), 5);
        // Brings back the empty form to type in, after a Google sign-up as well, and asks for a
        // new address check.
        IsIdview(true);
        Log::Info("회원가입 실패.");
    }
    // Reached after success and failure alike; without it no second sign-up could be sent from
    // this screen.
    isSend = false;
}

void UserMgrScenes::PwResetSend() {
    if (!IsAddress(*txtPID, kReset)) return;
    Ask(WithAddress(txtPID->GetText()), LDType::PwReset, Bind(&UserMgrScenes::PwResetComp));
}

void UserMgrScenes::PwResetComp(const Answer& o) {
    // Used for both the message and the delay before the card closes, so the two end together.
    constexpr int kReadingTime = 3;
    Net().DataLoadComp -= Bind(&UserMgrScenes::PwResetComp);
    if (o.IsError()) return TellFailure(*popManager, kReset);
    // The same for every answer, which therefore does not tell who has an account.
    Tell(*popManager, kReset, "이메일주소로 새로운 비밀번호를 \n. 전송하였습니다.", kReadingTime);
    Invoke(&UserMgrScenes::PwViewClose, kReadingTime);
}

}  // namespace pemby::PembyNook

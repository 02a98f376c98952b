// The account screen: its checks at start-up, login, sign-up and the password reset.
#pragma once

#include "accounts/common/ChildForm.h"
#include "accounts/login/CkBoxButton.h"
#include "accounts/notices/EventPopupManager.h"
#include "kit/widgets/PopupManager.h"
#include "shell/services/ContentChackManager.h"

namespace pemby::PembyNook {

/// Its child form is never offered: children are registered on the parent page.
class UserMgrScenes : public ChildFormScreen {
public:
    Ref<PopupManager> popManager;
    Ref<GameObject> eventPopup;
    Ref<EventPopupManager> eventPopupManager;
    Ref<ContentChackManager> chackManager;

    // Start-up: the shared pack, the app's version, the notices, and then the automatic login or the notice list.

    /// Out of use until that has ended, one way or another.
    std::vector<Ref<Button>> entrances;

    void ResourceLoadComp(const std::string& code);
    void VersionChack();
    void AppVersionChackLoadComp(const std::string& code);
    void NoticeLoadStart();
    void Notice_DataLoadComp(const Answer& o);

    // Login.

    Ref<GameObject> LoginView;
    Ref<InputField> txtLID;
    Ref<InputField> txtLPW;
    Ref<Button> btnLogin;
    Ref<Button> btnUserAdd;
    Ref<Image> imgAuto;
    std::array<SpritePtr, 2> autocksp;
    bool isAddLoginAuto = false;

    /// With automatic login on and an account saved it sends that one, whatever has been typed.
    void Login();
    void LoginComp(const Answer& o);
    void ChildListLoad();
    void ChildList_DataLoadComp(const Answer& o);
    /// Once they have come, it sees to the child's level pack and opens the lessons.
    void SelectChildDataAllLoad();
    void PopManager_AddChild();
    void LoginAutoSet();

    // Google sign-in.

    UserM googleUserM;

    void SkyvaneGoogleAuth_googleLogin(const std::optional<UserM>& userG);
    void ChackIdGoogleComp(const Answer& o);
    /// The sign-in is started by `SkyvaneGoogleAuth::TryGoogleLogin`, not here.
    void LoginGoogle() {}

    // Sign-up.

    Ref<GameObject> UserAddView;
    Ref<InputField> txtID;
    Ref<InputField> txtPW;
    Ref<InputField> txtPWConfim;
    Ref<InputField> txtName;
    Ref<InputField> txtCell;
    Ref<Button> btnAdd;
    Ref<Button> btnIdChack;
    Ref<CkBoxButton> btnAge;
    Ref<CkBoxButton> btnPrivacy;
    Ref<CkBoxButton> btnService;
    Ref<GameObject> PrivacyView;
    Ref<GameObject> ServiceView;
    Ref<GameObject> addGMsg;  ///< In place of the fields that a Google account fills.
    UserM addUser;
    bool isAge = false;
    bool isPrivacy = false;
    bool isServic = false;
    bool isIdChack = false;  ///< An address has been found free.
    bool isSend = false;

    void ChackID();
    void ChackIdComp(const Answer& o);
    /// True empties the form for typing; false keeps and hides what a Google account has filled in.
    void IsIdview(bool bo);
    void BtnAge_MyOnClick(bool /*g*/) { isAge = !isAge; }
    void BtnPrivacy_MyOnClick(bool /*g*/) { isPrivacy = !isPrivacy; }
    void BtnService_MyOnClick(bool /*g*/) { isServic = !isServic; }
    void UserAddSend();
    void UserAddComp(const Answer& o);

    // The password reset.

    Ref<GameObject> PwView;
    Ref<InputField> txtPID;

    void PwResetSend();
    void PwResetComp(const Answer& o);

    // The views.

    void AddUserView() { ShowOnly(UserAddView); }
    void AddUserClose();
    void PwViewOpen() { ShowOnly(PwView); }
    void PwViewClose() { ShowOnly(LoginView); }
    void BtnPrivacyClick() { PrivacyView->SetActive(true); }
    void BtnPrivacyClose() { PrivacyView->SetActive(false); }
    void BtnServiceClick() { ServiceView->SetActive(true); }
    void BtnServiceClose() { ServiceView->SetActive(false); }
    void ChildPopClose() { ChildAddView->SetActive(false); }

protected:
    void Start() override;

private:
    void ShowOnly(const Ref<GameObject>& view);
    void OpenEntrances(bool open);
    void TellPackFailure();
    /// Tells the parent, under that title, when it is not.
    bool IsAddress(const InputField& field, const char* title);
    /// Saves the record's address and password for the automatic login.
    static void Remember(const UserM& um);
    void SendLogin(const UserM& um);
    void LessonsEnded(bool loaded);
    void LevelPackLoadComp(const std::string& code);
};

}  // namespace pemby::PembyNook

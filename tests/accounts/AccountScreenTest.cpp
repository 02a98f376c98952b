// The account screen: start-up, login, sign-up, the password reset and Google sign-in.

#include "AccountFixture.h"
#include "accounts/google/SkyvaneGoogleAuth.h"
#include "kit/DeveloperSettings.h"
#include "platform/input/Keyboard.h"

namespace pemby {
namespace {

// First line of a failed login's message. The reason follows on the next line, so a login without
// a server shows this text joined with kUnreachable.
constexpr const char* kLoginFailed = "로그인실패 입니다.\n";
constexpr const char* kWrongPassword = "로그인실패 입니다.\n이메일 주소 또는 비밀번호가 맞지 않습니다.";
constexpr const char* kMailed = "이메일주소로 새로운 비밀번호를 \n. 전송하였습니다.";
constexpr const char* kNewVersion = "스토어에 새로운 버전이 있습니다.\n 새로운 버전으로 학습해봐요.";
constexpr const char* kWithGoogle = "구글 계정으로 계속하기";
constexpr const char* kNoChildYet = "자녀정보";
constexpr const char* kGoogleLinkNotKept =
    "이 기기에는 구글 계정 연동 정보를 저장할 수 없습니다.\n 이메일과 비밀번호로 이용해 주세요.";
// In the order in which the form asks for them. The sign-up test pairs entry i with the i-th
// complaint about a missing consent, so the two lists must keep the same order.
constexpr std::array kConsents{"13세 이상 부모회원입니다", "개인정보 수집·이용에 동의합니다", "이용약관에 동의합니다"};

class AccountScreen : public AccountFixture {
protected:
    // The message is taken off again before returning, so that calls can follow one another, each
    // pressing the same button on an otherwise unchanged form.
    void ExpectComplaint(const std::string& message) {
        Press(app(), "가입하기");
        Dismiss(app(), message);
    }
    /// Opens the screen anew, on a device that is signed in to that address.
    void UseGoogleAccount(const std::string& address) {
        // Set before the scene is loaded, so that the new screen starts with this identity. The
        // setting is static and outlives the screen: a later load in the same test still finds it.
        DeveloperSettings::current.googleAccount = address;
        Scenes::Load(SceneNames::kAccount);
        app().Step(2);
        CloseNotices(app());
    }
};

// Each step mends just one thing and then presses again, so every complaint also proves that the
// rules before it are met: address check, name, address, passwords, then the consents.
TEST_F(AccountScreen, SignUpComplainsInItsOrderAndSendsNothingUntilAllIsWell) {
    StartAtLogin();
    Press(app(), "회원가입");
    ExpectComplaint("아이티 체크 해주세요.");
    Fill(app(), "이메일", "mina");
    Press(app(), "중복 확인");
    Dismiss(app(), kBadAddress);
    Fill(app(), "이메일", parent.email);
    // Enter in the address field runs the same check as its button.
    app().PressKey(Key::Enter);
    Dismiss(app(), "사용가능한 아이디 입니다.");

    // The check has passed and emptying the address does not bring its complaint back. The name is
    // asked for next, ahead of the address.
    Fill(app(), "이메일", "");
    ExpectComplaint("이름을 입력하세요.");
    Fill(app(), "이름", parent.name);
    ExpectComplaint("이메일 주소를 입력하세요.");
    Fill(app(), "이메일", parent.email);
    // Both password fields are still empty here, and that is answered like a mismatch.
    ExpectComplaint(kPasswordsDiffer);
    Fill(app(), "비밀번호", parent.password);
    // One trailing space must count as a difference, so the passwords have to be compared
    // untrimmed.
    Fill(app(), "비밀번호 확인", parent.password + " ");
    ExpectComplaint(kPasswordsDiffer);
    Fill(app(), "비밀번호 확인", parent.password);
    EXPECT_FALSE(app().FindText(parent.password)) << "it is masked";

    constexpr std::array kMissing{"13세 이상 부모회원 이어야 합니다.", "개인정보 수집*이용에 동의 하여야 합니다.",
                                  "이용약관에 동의 하여야 합니다."};
    // In round i the consents before i are ticked and the i-th is not, so its complaint is due.
    // With i = 1 the age is confirmed and the privacy consent is missing. After the last round
    // nothing is left to complain about.
    for (size_t i = 0; i < kConsents.size(); ++i) {
        ExpectComplaint(kMissing[i]);
        Press(app(), kConsents[i]);
    }
    EXPECT_EQ(Sent("UserAdd"), 0);

    Press(app(), "가입하기");
    AwaitQuiet(app());
    EXPECT_TRUE(app().FindText("아이디 비밀번호를 입력후 \n 로그인 하여 서비스 이용이 가능합니다."));
    EXPECT_EQ(Net().mySettingModel.uid, parent.email);
}

TEST_F(AccountScreen, ATakenAddressIsRefusedByTheCheckAndByTheServer) {
    StartAtLogin();
    SignUp(app(), parent);
    Press(app(), "회원가입");
    Fill(app(), "이메일", parent.email);
    Press(app(), "중복 확인");
    Dismiss(app(), "사용중인 아이디 입니다.");

    // A press on a ticked consent takes the tick away. FillSignUp ticks them itself, so they have
    // to be clear before it runs, or it would leave them unticked.
    for (const char* consent : kConsents) Press(app(), consent);  // They were still ticked.
    // The check is passed with a free address and the taken one is put in afterwards, so the
    // refusal must come from the server's answer to the sign-up itself.
    FillSignUp(app(), {.email = "free@example.com"});
    Fill(app(), "이메일", parent.email);
    ExpectComplaint("이미 가입된 이메일 주소입니다.");
    EXPECT_FALSE(app().FindText(parent.name)) << "the form is emptied";
    // The earlier check went with the form's contents: the next attempt starts at the first rule
    // again.
    ExpectComplaint("아이티 체크 해주세요.");
}

TEST_F(AccountScreen, LoginRefusesABadAddressAndAWrongPasswordAndWorksByKeysAlone) {
    StartAtLogin();
    SignUp(app(), parent);
    LogIn(app(), {.email = "mina"});
    Dismiss(app(), kBadAddress);
    EXPECT_EQ(Sent("UserLogin"), 0);
    LogIn(app(), {.password = "wrong"});
    app().AwaitText(kWrongPassword);
    EXPECT_EQ(Account().result, "");

    app().PressKey(Key::Enter);  // Closes the message.
    app().PressKey(Key::Tab);
    app().PressKey(Key::Enter);  // From the address to the password.
    // Select all comes before paste, so that the clipboard replaces whatever the refused attempt
    // left in the field instead of being added to it.
    Keyboard::SetClipboard(parent.password);
    app().PressKey(Key::A, false, true);
    app().PressKey(Key::V, false, true);
    app().PressKey(Key::Enter);
    app().AwaitText("로그인 성공 \n 선택된 자녀가 없습니다. \n자녀선택/등록 으로 이동합니다.");
    app().PressKey(Key::Enter);
    app().AwaitScreen(SceneNames::kParent);
    EXPECT_EQ(Account().name, parent.name);
}

TEST_F(AccountScreen, AutomaticLoginSendsTheSavedAccountUntilItIsSwitchedOff) {
    StartAtLogin();
    SignUp(app(), parent);
    Press(app(), "자동 로그인");

    Start();
    app().AwaitText(kNoChildYet);
    EXPECT_FALSE(app().FindText("공지사항"));
    Press(app(), "닫기");
    // A wrong password is typed, yet the login succeeds: while the switch is on, the saved account
    // is sent and not the fields. Once it is off, the same typed password is refused.
    LogIn(app(), {.password = "wrong"});
    Dismiss(app(), kNoChildYet);
    Press(app(), "자동 로그인");
    Press(app(), "로그인");
    app().AwaitText(kWrongPassword);
}

TEST_F(AccountScreen, ALoginOnANewDeviceInstallsTheSelectedChildsLevelAndOpensTheLessons) {
    StartAtParentPage();
    AddChild(app(), "서윤");
    AddChild(app(), "하준", 3);
    ChooseChild(app(), "하준");
    // Without this file the device looks new for level 3, so the login has to fetch the level
    // before the lessons can open.
    std::filesystem::remove(home.DataFolder() / "ConfigL3.json");

    StartAtLogin();
    LogIn(app(), parent);
    app().AwaitText("학습중인 데이터를 로드 합니다.");
    // The connection goes while the level is being loaded. The login must stay usable, and the
    // second press has to finish the job.
    Offline([&] { Dismiss(app(), kUnreachable); });
    Press(app(), "로그인");
    app().AwaitScreen(SceneNames::kLesson);
    EXPECT_EQ(Net().SelectChild().cname, "하준");
    EXPECT_EQ(store().ListMovieData.value().at(0).LEARNING_LEVEL(), "3");
    EXPECT_TRUE(Files::Exists(home.DataFolder() / "ConfigL3.json"));
}

TEST_F(AccountScreen, AFailedCheckAtStartUpEndsTheChainAndLeavesTheLoginUsable) {
    StartAtLogin();
    SignUp(app(), parent);
    Press(app(), "자동 로그인");
    // Automatic login is on, so a chain that went on after the failure would send a login within
    // these three seconds. The press by hand then shows that the screen still works. Sent has to
    // count from the latest Start, since this lambda logs in itself and its next call expects 0
    // again.
    const auto expectLoginByHand = [&](const std::string& message) {
        Dismiss(app(), message);
        app().Wait(3);
        EXPECT_EQ(Sent("Notice") + Sent("UserLogin"), 0);
        Press(app(), "로그인");
        app().AwaitText(kNoChildYet);
    };

    // The server is away only until the failure shows; the login by hand that follows needs it
    // back.
    Offline([&] {
        Start();
        app().AwaitText("필수파일에러");
    });
    expectLoginByHand("필수파일 다운로드에 실패 하였습니다.\n 와이파이연결후 앱을 다시 실행하세요.");

    home.Announce("AppVersionL1", "9.9.9");
    Start();
    expectLoginByHand(kNewVersion);

    // A version file that cannot be had is reported like an absent server, not taken for an
    // up-to-date app.
    home.Withdraw("data/pembynook/AppVersionL1.json");
    Start();
    expectLoginByHand(kUnreachable);
}

TEST_F(AccountScreen, WithTheServerAwayEveryRequestSaysSoAndWorksOnceItIsBack) {
    StartAtLogin();
    Press(app(), "회원가입");
    Offline([&] {
        Fill(app(), "이메일", parent.email);
        Press(app(), "중복 확인");
        Dismiss(app(), kUnreachable);
    });
    FillSignUp(app(), parent);
    Offline([&] { ExpectComplaint(kUnreachable); });
    // The failed sign-up has kept its ticks. They are taken away so that SignUp, which sets them,
    // starts from a clear form.
    for (const char* consent : kConsents) Press(app(), consent);
    app().TapPicture("close");
    SignUp(app(), parent);

    Offline([&] {
        LogIn(app(), parent);
        Dismiss(app(), std::string(kLoginFailed) + kUnreachable);
        Press(app(), "비밀번호 찾기");
        Fill(app(), "이메일", parent.email);
        Press(app(), "새 비밀번호 받기");
        Dismiss(app(), kUnreachable);
    });
    // The log is searched, not the screen, so a false claim is found even if it was shown only
    // briefly. An unanswered request must count neither as mailed nor as an address in use.
    EXPECT_FALSE(app().Logged("전송하였습니다"));
    EXPECT_FALSE(app().Logged("사용중인 아이디"));
    // The address is not typed again: the form has kept it through the failure.
    Press(app(), "새 비밀번호 받기");
    app().AwaitText(kMailed);
}

TEST_F(AccountScreen, AResetAnswersEveryAddressAlikeAndItsMailedPasswordLogsIn) {
    StartAtLogin();
    SignUp(app(), parent);
    // The unknown address goes first, so the last mailed password read after the loop is the
    // parent's. The explicit std::string gives both entries one type, which the list needs.
    for (const std::string& address : {std::string("nobody@example.com"), parent.email}) {
        Press(app(), "비밀번호 찾기");
        Fill(app(), "이메일", "nobody");
        app().PressKey(Key::Enter);
        Dismiss(app(), kBadAddress);
        Fill(app(), "이메일", address);
        app().PressKey(Key::Enter);
        app().AwaitText(kMailed);
        // A little over three seconds later the login has to be back without a press.
        app().Wait(3.1f);
        EXPECT_TRUE(app().FindText("어서 오세요"));
    }
    secrets.push_back(home.server.MailedPassword());
    LogInToParentPage(app(), {.password = secrets.back()});
}

TEST_F(AccountScreen, GoogleSignInFailsWithoutAnIdentityOrAServer) {
    StartAtLogin();
    // No Google account is set on this device yet, so there is no identity to go on with.
    Press(app(), kWithGoogle);
    app().AwaitText("회원연동 실패2");

    UseGoogleAccount("jun@example.com");
    Offline([&] {
        Press(app(), kWithGoogle);
        Dismiss(app(), kUnreachable);
    });
    EXPECT_EQ(Sent("UserLogin"), 0) << "a failed check is not a registered address";
}

TEST_F(AccountScreen, AGoogleAccountSignsUpAndLogsInWithAPasswordOfItsOwn) {
    const std::string address = "jun@example.com";
    StartAtLogin();
    UseGoogleAccount(address);
    Press(app(), kWithGoogle);
    app().AwaitText("구글 연결 끊기");
    EXPECT_FALSE(app().FindText("비밀번호"));
    ExpectComplaint("13세 이상 부모회원 이어야 합니다.");
    for (const char* consent : kConsents) Press(app(), consent);
    Press(app(), "가입하기");
    app().AwaitText("회원가입 성공");
    secrets.push_back(PembyNook::GoogleLinkPassword(address).value());
    EXPECT_NE(PembyNook::GoogleLinkPassword("other@example.com").value(), secrets.back());

    StartAtLogin();
    SignUp(app(), parent);  // Now the saved password is another account's.
    UseGoogleAccount(address);
    Press(app(), kWithGoogle);
    app().AwaitText(kNoChildYet);
    // No name was typed. The account is called jun, like the part of its address before the at
    // sign.
    EXPECT_EQ(Account().name, "jun");

    // A typed account is reached through Google too, while its password is the saved one.
    UseGoogleAccount(parent.email);
    LogIn(app(), parent);
    Dismiss(app(), kNoChildYet);
    Press(app(), kWithGoogle);
    app().AwaitText(kNoChildYet);
    EXPECT_EQ(Account().name, parent.name);
}

TEST_F(AccountScreen, WithoutAKeyStoreAGoogleSignInSaysSoAndNeitherSignsUpNorTriesAPasswordItCouldNotKeep) {
    const std::string address = "jun@example.com";
    StartAtLogin();
    UseGoogleAccount(address);
    Press(app(), kWithGoogle);
    app().AwaitText("구글 연결 끊기");
    for (const char* consent : kConsents) Press(app(), consent);
    Press(app(), "가입하기");
    app().AwaitText("회원가입 성공");
    secrets.push_back(PembyNook::GoogleLinkPassword(address).value());

    // Before the sign-up of a new address, and on a device whose key store is gone for one that signed up on it.
    for (const std::string& google : {std::string("new@example.com"), address}) {
        SCOPED_TRACE(google);
        // Taken away before the screen is loaded, and given back at the end of each round because
        // the last check reads the kept password from it.
        home.keyStore->available = false;
        UseGoogleAccount(google);
        // Earlier logins are already counted, so the test compares with this number and not with
        // 0.
        const long logins = Sent("UserLogin");
        Press(app(), kWithGoogle);
        Dismiss(app(), kGoogleLinkNotKept);
        AwaitQuiet(app());
        EXPECT_FALSE(app().FindText("구글 연결 끊기")) << "the sign-up form is not opened";
        EXPECT_EQ(Sent("UserLogin"), logins) << "a password that was never kept cannot be the account's";
        home.keyStore->available = true;
    }
    EXPECT_EQ(PembyNook::GoogleLinkPassword(address).value(), secrets.back()) << "the account's own is still there";
}

}  // namespace
}  // namespace pemby

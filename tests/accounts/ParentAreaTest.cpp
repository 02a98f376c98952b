// The parent page, its top bar, the notices, the book store, the guide and the curriculum.

#include "AccountFixture.h"
#include "accounts/notices/EventPopupManager.h"
#include "platform/ui/Canvas.h"

namespace pemby {
namespace {

constexpr const char* kFirstNotice = "펨비 누크에 오신 것을 환영합니다";
constexpr const char* kLastNotice = "와이파이 연결을 권해 드려요";
constexpr const char* kLoadingBook = "선택한 학습정보 데이터를 로드 합니다.";
constexpr const char* kEditFailed = "회원정보를 변경하지 못했습니다.\n";

class ParentArea : public AccountFixture {
protected:
    /// On the parent page, with a child selected and the tutorial taken.
    void StartWithAChild() {
        StartAtParentPage();
        AddChild(app(), "서윤");
        ChooseChild(app(), "서윤");
        Net().LoginUser.value().tutorial = "Y";
    }
    /// Until the answer has come but is not yet handed on, when nothing covers the screen.
    void AwaitAnswer() {
        // The moment in which a second tap could slip through: the request is no longer in flight,
        // but its answer has not reached the page. Tests that tap here rely on Idle still being
        // false.
        app().Await("the answer", [] { return !Net().InFlight(); });
        ASSERT_FALSE(Net().Idle());
    }
    // Needs loaded lessons with at least one entry. It reads the book from the lessons themselves
    // and not from the store's Book, which can change before they arrive.
    static std::string BookOfTheLessons() { return store().ListMovieData.value().at(0).BOOK_NO(); }
};

TEST_F(ParentArea, AddingAChildNeedsANameAndThenAnAccount) {
    // Opened without a login, so a child with a proper name still has no parent to belong to. The
    // name is asked for first.
    Start(SceneNames::kParent);
    Press(app(), "자녀 추가");
    Press(app(), "등록하기");
    Dismiss(app(), "자녀이름을 입력하세요.");
    Fill(app(), "자녀 이름", "서윤");
    app().PressKey(Key::Enter);
    Dismiss(app(), "부모정보가 없습니다.");
    EXPECT_EQ(Sent("ChildAdd"), 0);
}

TEST_F(ParentArea, AChildsCardShowsWhatWasEnteredAndASecondTapIsIgnored) {
    StartAtParentPage();
    AddChild(app(), "서윤");
    Press(app(), "자녀 추가");
    // The tag is part of the name and must appear on the card as typed, not act as markup.
    app().Type("<b>하준");
    // One step down from level 1 gives 2. Twenty steps run past the ten years and stop at the
    // last, this year minus 9. Two steps from January give month 3, and six from the first give
    // day 7.
    for (const int steps : {1, 20, 2, 6}) {  // Level, year (of which there are ten), month and day.
        app().PressKey(Key::Tab);
        for (int i = 0; i < steps; ++i) app().PressKey(Key::Down);
    }
    Press(app(), "등록하기");
    AwaitAnswer();
    app().TapText("등록하기");
    Dismiss(app(), "등록한 자녀를 선택하세요.");
    app().AwaitText("<b>하준");
    // One request for each of the two children; a third would come from the second tap.
    EXPECT_EQ(Sent("ChildAdd"), 2);
    EXPECT_TRUE(app().FindText("LEVEL 2"));
    EXPECT_TRUE(app().FindText(fmt::format("{}.3.7", Time::Today().year - 9)));

    Press(app(), "<b>하준");
    AwaitAnswer();
    // The other child is tapped before the first choice is handed on. One request and lessons of
    // level 2 show that the first choice stood.
    app().TapText("서윤");
    app().AwaitText("학습하러 가기");
    EXPECT_EQ(Sent("ChildSelect"), 1);
    EXPECT_EQ(store().ListGameData.value().at(0).LEARNING_LEVEL_G(), "2");

    // A new child becomes the selected one, whose lessons these are not.
    AddChild(app(), "지우");
    EXPECT_FALSE(app().FindText("학습하러 가기"));
}

TEST_F(ParentArea, WithTheServerAwayThePageClaimsNothingAndWorksOnceItIsBack) {
    StartAtLogin();
    SignUp(app(), parent);
    LogIn(app(), parent);
    app().AwaitText("자녀정보");
    Offline([&] {
        Press(app(), "확인");
        // A list that could not be loaded must not look like an empty one. The invitation to
        // register a child may appear only after the server has answered.
        app().AwaitText("자녀 목록을 불러오지 못했어요.");
        Press(app(), "자녀 추가");
        // Typed without choosing a field, so the name must have the focus as soon as the form
        // opens.
        app().Type("서윤");
        Press(app(), "등록하기");
        Dismiss(app(), kUnreachable);
        app().TapPicture("close");
    });
    Press(app(), "다시 불러오기");
    app().AwaitText("먼저 자녀를 등록해 주세요.");
    AddChild(app(), "서윤");

    Offline([&] {
        Press(app(), "서윤");
        app().AwaitText("학습을 준비하지 못했어요. 연결을 확인하고 다시 눌러 주세요.");
        EXPECT_FALSE(app().FindText("학습하러 가기"));
    });
    ChooseChild(app(), "서윤");
}

TEST_F(ParentArea, TheEditComplainsInItsOrderAndKeepsTheOldRecordUntilItIsAccepted) {
    StartAtParentPage();
    // The = and & separate fields in URL-encoded text, so this password arrives whole only if it
    // is escaped wherever it is sent that way.
    const Parent changed{.password = "n=w&secret", .name = "이민아", .phone = "010-9999-0000"};
    secrets.push_back(changed.password);
    // The held record is compared after each refusal, so an edit that writes the new values before
    // they are accepted is noticed.
    const auto expectComplaint = [&](const std::string& message) {
        Press(app(), "변경하기");
        Dismiss(app(), message);
        EXPECT_EQ(Account().name, parent.name);
        EXPECT_EQ(Account().cellno, parent.phone);
    };

    Press(app(), "회원정보");
    app().AwaitText(parent.phone);
    Fill(app(), "이름", "");
    Fill(app(), "전화번호", "");
    expectComplaint("이름을 입력하세요.");
    Fill(app(), "이름", changed.name);
    expectComplaint("전화번호를 입력하세요.");
    Fill(app(), "전화번호", changed.phone);
    expectComplaint(kPasswordsDiffer);
    Fill(app(), "새 비밀번호", changed.password);
    expectComplaint(kPasswordsDiffer);
    Fill(app(), "비밀번호 확인", changed.password);
    EXPECT_EQ(Sent("UserEdit"), 0);

    Offline([&] { expectComplaint(std::string(kEditFailed) + kUnreachable); });
    // A code the server does not know makes it refuse the edit. exchange hands back the real one,
    // which must be restored before the edit that is to succeed.
    const NullableText code = std::exchange(Net().LoginUser.value().user_code, "999");
    expectComplaint(std::string(kEditFailed) + "회원 정보를 찾을 수 없습니다.");
    Net().LoginUser.value().user_code = code;

    app().TapPicture("close");
    EditAccount(app(), changed);
    EXPECT_EQ(Account().name, changed.name);
    // A fresh login fetches the record again, so the new phone number is seen to come from the
    // server and not from the edited copy.
    StartAtLogin();
    LogInToParentPage(app(), changed);
    EXPECT_EQ(Account().cellno, changed.phone);
}

TEST_F(ParentArea, LogoutForgetsTheAccountAndAutomaticLoginEvenWithoutTheServer) {
    StartAtLogin();
    SignUp(app(), parent);
    // Switched on so that the logout has something to forget; the last check reads the saved
    // settings from their file.
    Press(app(), "자동 로그인");
    LogInToParentPage(app(), parent);
    AddChild(app(), "서윤");
    Offline([&] {
        Press(app(), "로그아웃");
        AwaitQuiet(app());
        app().TapText("이용 가이드");  // Leaving now would keep the child's data.
        app().AwaitScreen(SceneNames::kAccount);
    });
    EXPECT_EQ(Account().user_code, "");
    EXPECT_EQ(Net().SelectChild().cname, "");
    EXPECT_FALSE(store().ListChildData);
    EXPECT_FALSE(Net().LoadMysettingFromFile().AutoLogin);
}

TEST_F(ParentArea, NoticesAreListedOnceHoweverOftenTheyAreOpened) {
    StartAtParentPage();
    for (int opening = 0; opening < 2; ++opening) {
        Press(app(), kFirstNotice);
        app().AwaitPicture("notice_welcome");
        // Still four at the second opening: a list that was filled again without being cleared
        // would hold eight.
        EXPECT_EQ(Scenes::FindAll<PembyNook::EventItem>().size(), 4u);
        Press(app(), kLastNotice);
        app().AwaitPicture("notice_wifi");
        EXPECT_TRUE(app().FindText(store().ListNoticeData.value().back().description));
        app().TapPicture("close");
    }
    Offline([&] {
        Press(app(), kFirstNotice);
        app().AwaitLog("Error while Receiving: ");
        EXPECT_TRUE(app().FindPicture("notice_wifi")) << "the picture stays";
    });
}

TEST_F(ParentArea, TodaysTickHoldsBackOnlyTheListThatOpensByItself) {
    Start();
    Press(app(), "오늘 하루 보지 않기");
    auto& list = *Scenes::FindFirst<PembyNook::EventPopupManager>();
    // The title is changed in the store only. It can reach the screen just when the list is built
    // anew, which tells an opened list from one held back.
    store().ListNoticeData.value().at(0).title = "새 소식";
    // false stands for the list that opens by itself and true for one asked for by hand, which
    // today's tick must not stop.
    list.EventPopViewStart(false);
    EXPECT_FALSE(app().FindText("새 소식"));
    list.EventPopViewStart(true);
    app().AwaitText("새 소식");
}

TEST_F(ParentArea, TheSingleNoticeLinksToTheStoreAndRecordsTheDayOfItsClosing) {
    StartAtLogin();
    PembyNook::AddSingleNotice(Scenes::Active()->Root().GetInChildren<Canvas>()->Object(), "com.example.tovik")
        .EventPopViewStart(true);
    app().AwaitPicture("notice_welcome");
    Press(app(), "스토어에서 보기");
    EXPECT_THAT(app().device.openedUrls, testing::ElementsAre(testing::EndsWith("id=com.example.tovik")));
    app().TapPicture("close");
    const DateTime today = Time::Today();
    // Each factor of 100 makes room for two digits, so month 3 and day 7 end the number in 0307.
    EXPECT_EQ(Net().LoadMysettingFromFile().ToDayTime,
              std::to_string((today.year * 100 + today.month) * 100 + today.day));
}

TEST_F(ParentArea, AChosenBookIsTheChildsFromThenOnAndASecondTapIsIgnored) {
    StartWithAChild();
    Press(app(), "책 고르기");
    app().AwaitPicture("L1B5_cover");
    app().Choose("L1B3_cover");
    // The choice shows in the store before the server's answer is handed on.
    EXPECT_EQ(store().Book, "3");
    AwaitAnswer();
    Dismiss(app(), kLoadingBook);
    app().TapPicture("L1B5_cover");
    AwaitQuiet(app());
    EXPECT_EQ(Sent("ChildEdit"), 1);
    EXPECT_EQ(BookOfTheLessons(), "3");

    // Loading the page and choosing the card again would bring back a stale record of the child,
    // if the new book had not been kept there too.
    Scenes::Load(SceneNames::kParent);
    app().AwaitScreen(SceneNames::kParent);
    ChooseChild(app(), "서윤");
    EXPECT_EQ(BookOfTheLessons(), "3") << "the card must not bring the old book back";
}

TEST_F(ParentArea, WithTheServerAwayTheBookStoreKeepsTheOldBookAndWorksOnceItIsBack) {
    StartWithAChild();
    Offline([&] {
        Press(app(), "책 고르기");
        app().AwaitText("다시 불러오기");
    });
    Press(app(), "다시 불러오기");
    app().AwaitPicture("L1B2_cover");
    Offline([&] {
        app().Choose("L1B2_cover");
        Dismiss(app(), kUnreachable);
    });
    // After the refusal the store names the old book, so it still agrees with the lessons that are
    // loaded.
    EXPECT_EQ(store().Book, "1");
    app().Choose("L1B2_cover");
    AwaitQuiet(app());
    EXPECT_EQ(BookOfTheLessons(), "2");
}

TEST_F(ParentArea, TheCurriculumNamesEachLevelsBooksAndLeadsBack) {
    Start(SceneNames::kParent);
    for (const std::string level : {"1", "2", "3", "4"}) {
        app().AwaitText("자녀 추가");
        Press(app(), "레벨 " + level);
        app().AwaitText("Curriculum - Level " + level);
        EXPECT_TRUE(app().FindPicture("books_" + level));

        UserM child;
        child.learning_level = level;
        // Loads the same level's products for the test itself, so that the count and names on the
        // page are compared with the data and not with fixed numbers.
        Net().DataLoadForm(child, LDType::Products);
        AwaitQuiet(app());
        const std::vector<Product>& books = store().ListProductData.value();
        EXPECT_TRUE(app().FindText(fmt::format("책 {}권으로 배워요", books.size())));
        for (const Product& book : books) {
            const Seen number = app().FindText(book.product_data2 + "권").value();
            // Finding both texts is not enough: their centres must lie within 4 of each other in
            // height, so that each name stands beside its own number.
            EXPECT_NEAR(app().FindText(book.name).value().Centre().y, number.Centre().y, 4) << book.name.c_str();
        }
        app().Choose("back");
        app().AwaitScreen(SceneNames::kParent);
    }
}

TEST_F(ParentArea, EveryScreenOpensAndCanBeLeftWithoutAnAccountOrAServer) {
    // Stopped before the first start, so no screen has earlier answers to fall back on.
    home.server.Stop();
    for (const char* scene : {SceneNames::kGuide, SceneNames::kCurriculum}) {
        Start(scene);
        app().AwaitText("Pemby Tovik Guide");
        app().Choose("back");
        app().AwaitScreen(SceneNames::kParent);
        app().AwaitText("다시 불러오기");
        LogOut(app());
    }
    Start(SceneNames::kParent);
    app().AwaitText("다시 불러오기");
    app().Choose("back");
    app().AwaitScreen(SceneNames::kLesson);

    Start(SceneNames::kBookStore);
    app().AwaitText("부모님 페이지에서 학습할 자녀를 먼저 선택해 주세요.");
    // Without a selected child there is no level to ask for, so the store must send nothing.
    EXPECT_EQ(Sent("Products"), 0);
}

}  // namespace
}  // namespace pemby

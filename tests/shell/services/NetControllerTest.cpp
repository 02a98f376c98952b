/*
 * Drives the network layer inside a services app against a scripted server and checks what is
 * sent, what is stored and when completion is reported. Requests start through DataLoadForm or
 * DataLoad; their answers update the login user, the selected child or the lists in the store, and
 * DataLoadComp passes them to listeners. The fixture sets a user and a child beforehand, since
 * several request bodies are built from that state. Ask scripts the next reply and waits for the
 * resulting Answer.
 */
#include "kit/widgets/PopupManager.h"
#include "shell/services/CertPublicKey.h"
#include "shell/services/RecordJson.h"
#include "support/ServicesApp.h"

namespace pemby {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Manner = ScriptedAnswer::Manner;

// The member pointer chooses the text field, so one helper serves children, contents and products.
// The list must be present, because value() is called without a check.
template <class Record>
std::vector<std::string> Column(const List<Record>& list, NullableText Record::*field) {
    std::vector<std::string> column;
    for (const Record& record : list.value()) column.push_back(record.*field);
    return column;
}

class NetControllerTest : public testing::Test {
protected:
    NetControllerTest() {
        // The login user names C1 as its child while the selected child is C2. The difference
        // shows which source a request reads: kinds 19 and 20 send C1, kinds 18 and 21 send C2.
        net.LoginUser = UserM{.user_code = "U1", .select_child = "C1"};
        net.SetSelectChild(
            {.child_code = "C2", .cname = "별", .learning_level = "3", .book_no = "4", .lesson_no = "5"});
    }

    // Tries the overload that takes a record first, and the one that takes two texts only if the
    // first returns false. Kinds 19 and 20 are refused by the first, so their bodies carry 6 and
    // 7& instead of fields from um.
    Answer Ask(LDType type, const std::string& reply, const UserM& um = {}) {
        app.server.On("/backend/actions", {.body = reply});
        return app.Await([&] { net.DataLoadForm(um, type) || net.DataLoadForm(type, "6", "7&"); });
    }

    // net and store are references into app, so app has to be declared before them.
    ServicesApp app;
    NetController& net = app.net();
    EduDataController& store = app.store();
};

TEST_F(NetControllerTest, EveryKindSendsItsCataloguedPathAndBody) {
    // The password holds the characters that would split or alter a form body (&, =, + and %), and
    // the name holds a blank and a Korean letter. There is no nickname, which shows that a missing
    // field is still sent with an empty value.
    const auto um = FromJson<UserM>(Json::Parse(R"({"user_code":"u","child_code":"c","name":"가 a","select_child":"s",
        "cname":"cn","tutorial":"Y","userid":"a@b.kr","password":"p&q=r+%","birthday":"2020-01","email_id":"a",
        "email_domain":"b.kr","learning_level":"2","book_no":"8","lesson_no":"9","parent_code":"pc","cellno":"010"})"));
    const std::string childTail = "&week_no=1&organization_id=no&organization_license_code=no&is_teacher_child=0";
    const std::string page = "&rowCount=50&pageNum=1&search_category=";
    // The expected bodies are compared as whole strings, so the order of fields counts as well.
    // Kind 2 starts a new child at book 1, lesson 1 even though um says 8 and 9, which kind 3 does
    // send. A blank becomes %20, not a plus sign.
    const std::tuple<int, std::string, std::string> catalogue[] = {
        {0, "UserMngAction?cmd=overlapMobile", "&email_id=a&email_domain=b.kr"},
        {1, "UserMngAction?cmd=writeMobile&reg_code=1&admission=A",
         "&email_id=a&email_domain=b.kr&password=p%26q%3Dr%2B%25&name=%EA%B0%80%20a&cellno=010"},
        {2, "ChildrenMngAction?cmd=writeMobile",
         "&parent_code=pc&name=%EA%B0%80%20a&learning_level=2&nickname=&birthday=2020-01&book_no=1&lesson_no=1" +
             childTail},
        {3, "ChildrenMngAction?cmd=updateMobile",
         "&parent_code=pc&user_code=c&name=cn&learning_level=2&nickname=&book_no=8&lesson_no=9" + childTail},
        {4, "UserMngList?cmd=json_list", "&user_code=u"},
        {5, "loginUser?cmd=loginMobile", "&userid=a%40b.kr&password=p%26q%3Dr%2B%25"},
        {6, "loginUser?cmd=logoutMobile", "&userid=a%40b.kr"},
        {7, "UserMngAction?cmd=updateMobile",
         "&user_code=u&select_child=s&password=p%26q%3Dr%2B%25&name=%EA%B0%80%20a&nickname=&cellno=010&tutorial=Y"
         "&search_type=L_U"},
        {11, "ContentsList?cmd=json_list",
         "&level=2&book=8&contents_type_code=MOVIE" + page + "L_B_W_L&string_1=0,1,2,3,4,5,6"},
        {12, "ContentsList?cmd=json_list",
         "&level=2&book=8&contents_type_code=NOOKMOVIE" + page +
             "L_B_W_L&string_1=21,22,23,24,25,26,50,51,52,53,54,55,56,63"},
        {13, "ContentsList?cmd=json_list", "&level=2&book=8&contents_type_code=NOOKGAME" + page + "L_B_W_L&string_7=G"},
        {14, "ProductList?cmd=json_list", "&level=2&child_code=c" + page + "LEVEL"},
        {17, "ContentsList?cmd=json_menu_contents_list",
         "&contents_type_code=NOTICE&rowCount=10&pageNum=1&menu_seq=7&search_app_code=NOOK_S"},
        {18, "CompStudyAction?cmd=view_lesson_json", "&user_code=C2&book_num=4"},
        {19, "CompStudyAction?cmd=writeMobileLesson",
         "&parent_code=U1&user_code=C1&cname=%EB%B3%84&level_num=3&book_num=4&lesson_num=6&week_num=1"},
        {20, "CompStudyAction?cmd=writeMobile",
         "&parent_code=U1&user_code=C1&cname=%EB%B3%84&contents_seq=6&compensation_candy=7%26"},
        {21, "UserMngAction?cmd=updateMobile", "&user_code=U1&select_child=C2&search_type=C_S_C"},
        {22, "UserMngAction?cmd=pwReset", "&userid=a%40b.kr"},
    };
    for (const auto& [kind, action, body] : catalogue) {
        SCOPED_TRACE(kind);
        // The reply null changes no state. Login and logout run early in this loop, and the later
        // kinds still expect U1, C1 and C2 from the fixture.
        Ask(LDType(kind), "null", um);
        ReceivedRequest request = app.server.Requests().back();
        EXPECT_EQ(request.method + " " + request.target, "POST /backend/actions/" + action);
        EXPECT_EQ(request.body, body);
        EXPECT_EQ(request.headers["content-type"], "application/x-www-form-urlencoded; charset=UTF-8");
    }
    // Looks for the password both raw and encoded, and for pieces of the path and body, so logging
    // a whole request would fail here too.
    for (const char* secret : {"p&q", "p%26q", "/actions/", "email_id="}) EXPECT_FALSE(app.Logged(secret)) << secret;
}

TEST_F(NetControllerTest, AccountAnswersChangeTheLoginState) {
    // The number 1 is read as the text "1", an empty gem_count becomes "0", and the unknown key is
    // ignored. The answer replaces the whole user: select_child is absent afterwards although the
    // fixture had set C1.
    const Answer login = Ask(LDType::UserLogin, R"({"result":1,"user_code":"U9","gem_count":"","new":{}})");
    EXPECT_EQ(login.As<UserM>()->result, "1");
    EXPECT_EQ(net.LoginUser->user_code, "U9");
    EXPECT_EQ(net.LoginUser->gem_count, "0");
    EXPECT_TRUE(net.LoginUser->select_child.IsAbsent());

    Ask(LDType::ChildAdd, R"({"result":"1","child_code":"C3","learning_level":"2","book_no":"1"})");
    EXPECT_EQ(store.Level + store.Book, "21");
    Ask(LDType::ChildEdit, R"({"child_code":"C3","learning_level":"2","book_no":"7"})");
    // Only the lesson is taken from this answer. Its book_no of 99 is ignored and book 7 from the
    // edit stays, which gives C3, 7 and 11 joined as C3711.
    Ask(LDType::MyBookLesson, R"({"lesson_no":"11","book_no":"99"})");
    EXPECT_EQ(net.SelectChild().child_code + store.Book + net.SelectChild().lesson_no, "C3711");

    Ask(LDType::ChildList, R"({"user_list":[{"cname":"b"},{"cname":"a"}]})");
    // Children keep the order in which the server sent them.
    EXPECT_THAT(Column(store.ListChildData, &UserM::cname), ElementsAre("b", "a"));

    Ask(LDType::UserLogOut, "{}");
    EXPECT_FALSE(net.LoginUser);
    // Logout drops the user, and the reset puts an empty one in place, so LoginUser is set again
    // while the child list, level, book and selected child are cleared.
    net.NetConReSet();
    EXPECT_TRUE(net.LoginUser);
    EXPECT_FALSE(store.ListChildData);
    EXPECT_EQ(store.Level + store.Book + net.SelectChild().child_code, "");
}

TEST_F(NetControllerTest, ARefusedChildLeavesTheSelectedOne) {
    for (const LDType type : {LDType::ChildAdd, LDType::ChildEdit}) {
        EXPECT_EQ(Ask(type, R"({"result":"0","message":"no"})").As<UserM>()->message, "no");
        // C2, level 3 and book 4 are the fixture's values, joined to C234.
        EXPECT_EQ(net.SelectChild().child_code + store.Level + store.Book, "C234");
    }
}

TEST_F(NetControllerTest, ListsAreOrderedByNumberAndStored) {
    // Compared as text, "10" would come before "9". Sorting by number puts it last, and the two
    // nines, one text and one number, keep their order b, c.
    const std::string contents = R"({"totalCount":3,"contents_list":[{"contents_seq":"10","title":"a"},
        {"contents_seq":"9","title":"b"},{"contents_seq":9,"title":"c"}]})";
    for (const LDType type : {LDType::MyTovikMovie, LDType::MyBookMovie, LDType::GameData}) {
        EXPECT_THAT(Column(Ask(type, contents).As<ContentsModel>()->contents_list, &Content::title),
                    ElementsAre("b", "c", "a"));
    }
    EXPECT_TRUE(app.Logged("GameData 로드 완료 3"));
    Ask(LDType::Notice, contents);
    // Notices are stored in the order received.
    EXPECT_THAT(Column(store.ListNoticeData, &Content::title), ElementsAre("a", "b", "c"));

    // A totalCount of 0 is logged as a failure, yet the two products that came with it are sorted
    // and stored. The two answers after it are errors and leave that list alone, so the final
    // check still finds 2 and 10.
    Ask(LDType::Products, R"({"totalCount":"0","contents_list":[{"product_seq":"10"},{"product_seq":"2"}]})");
    EXPECT_TRUE(app.Logged("ProductsModel 로드 실패"));
    EXPECT_TRUE(Ask(LDType::Products, R"({"totalCount":"x","contents_list":[]})").IsError());
    EXPECT_TRUE(Ask(LDType::Products, R"({"totalCount":"1","contents_list":[{}]})").IsError());
    EXPECT_THAT(Column(store.ListProductData, &Product::product_seq), ElementsAre("2", "10"));
    EXPECT_TRUE(Ask(LDType::EmailChack, R"({"UISResult":[]})").IsError());
}

TEST_F(NetControllerTest, OneRequestIsInFlightAndCompletesHalfASecondAfterItsAnswer) {
    app.server.On("/backend/actions", {.body = ResultJson("sent")});
    int completions = 0;
    Tracked screen;
    net.DataLoadComp += screen.Bind([&](const Answer&) { ++completions; });
    // These kinds are refused by this overload before anything is sent. Had one of them started a
    // request, the PwReset below would be refused.
    for (const int kind : {8, 9, 10, 15, 19, 20}) EXPECT_FALSE(net.DataLoadForm({}, LDType(kind))) << kind;
    EXPECT_FALSE(net.DataLoadForm(LDType::Notice, ""));
    EXPECT_FALSE(net.DataLoad("/x", LDType::Notice));

    EXPECT_TRUE(net.DataLoadForm({}, LDType::PwReset));
    EXPECT_FALSE(net.DataLoadForm({}, LDType::PwReset));
    EXPECT_FALSE(net.DataLoad("/x", LDType::VersionChack));
    EXPECT_TRUE(net.progress->ActiveSelf());
    ASSERT_TRUE(app.WaitForThreads([&] { return !net.InFlight(); }));
    EXPECT_FALSE(net.progress->ActiveSelf());
    // The progress display goes away with the answer, but listeners wait another 30 frames, half a
    // second at 60 frames per second: nothing after 29, one completion on the next.
    app.Step(29);
    EXPECT_EQ(completions, 0);
    app.Step();
    EXPECT_EQ(completions, 1);
    app.Wait(2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(app.Logged("sent"));
}

TEST_F(NetControllerTest, AVersionFetchCompletesWithoutDelayAndWithoutANetworkAtOnce) {
    app.server.On("/backend/v", {.body = "\xEF\xBB\xBF" + ResultJson("7")});
    std::string message;
    Tracked screen;
    net.DataLoadComp += screen.Bind([&](const Answer& o) { message = o.As<UISResultModel>()->First().message; });
    net.DataLoad("/v", LDType::VersionChack);
    ASSERT_TRUE(app.WaitForThreads([&] { return !net.InFlight(); }));
    // No frame is stepped after the request ends, so the completion must already have run. The
    // byte order mark before the JSON is accepted.
    EXPECT_EQ(message, "7");
    ReceivedRequest request = app.server.Requests().back();
    EXPECT_EQ(request.method + request.body + " " + request.headers["content-type"], "POST application/octet-stream");

    app.device.network = Reachability::None;
    net.DataLoad("/v", LDType::VersionChack);
    // Read straight after DataLoad returns: without a network the completion runs inside the call.
    EXPECT_EQ(message, "네트웍 연결 상태를 확인 하세요.");
}

TEST(NetController, EveryFailureGivesTheErrorResultAndFreesTheLayer) {
    // The short patience lets the servers that stall or stay silent run into the time limit
    // quickly.
    ServicesApp app({.patience = 1500ms});
    const auto logIn = [&] { return app.Await([&] { app.net().DataLoadForm({}, LDType::UserLogin); }); };
    const std::string intruder = R"({"user_code":"bad"})";
    // Several bodies hold a login that would set user_code to "bad" if it were accepted. The 100
    // blanks follow 19 characters of JSON, so a body that stops halfway already contains the
    // complete object, and only its missing length gives it away. The last one nests 200'000
    // arrays, which has to end as an error and not exhaust the stack.
    const ScriptedAnswer failures[] = {
        {.body = intruder, .status = 500},
        {.body = intruder + std::string(100, ' '), .manner = Manner::Cut},
        {.body = intruder, .manner = Manner::Silent},
        {.body = intruder + std::string(100, ' '), .manner = Manner::Stall},
        {.body = ""},
        {.body = "<html>"},
        {.body = "null"},
        {.body = "[]"},
        {.body = R"({"user_code":["bad"]})"},
        {.body = R"({"x":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"},
    };
    for (const ScriptedAnswer& failure : failures) {
        SCOPED_TRACE(&failure - failures);
        // Each round first logs in successfully, which proves that the failure before it left the
        // layer ready for a new request.
        app.server.On("/backend/actions", {.body = R"({"user_code":"good"})"});
        ASSERT_FALSE(logIn().IsError());
        app.server.On("/backend/actions", failure);
        EXPECT_TRUE(logIn().IsError());
        EXPECT_EQ(app.net().LoginUser->user_code, "good");
        EXPECT_FALSE(app.net().progress->ActiveSelf());
    }
    app.server.Stop();
    EXPECT_TRUE(logIn().IsError());
    EXPECT_TRUE(app.Await([&] { app.net().DataLoad("/v", LDType::VersionChack); }).IsError());

    // A new server at another address shows that the layer recovers after a lost connection once
    // server_url points to it.
    TlsServer restarted;
    restarted.On("/", {.body = "{}"});
    app.net().urlMapper.server_url = restarted.Url();
    EXPECT_FALSE(logIn().IsError());
}

TEST_F(NetControllerTest, TheDevelopersFormIsFixedAndGoesOnlyToThePinnedKey) {
    app.server.On("/form", {.body = "hello"});
    // Sends the form and waits for a line in the log, the only result looked at here. The data
    // passed in is dropped in favour of a fixed body.
    const auto logs = [&](const char* line) {
        net.DataLoadSSH({.url = app.server.Url("/form"), .data = "&ignored=1"});
        return app.WaitForThreads([&] { return app.Logged(line); });
    };
    EXPECT_TRUE(logs("txt=>hello"));
    EXPECT_EQ(app.server.Requests().back().body, "level=2&search_category=LEVEL");
    // This value matches no key, so the same request to the same server is now refused.
    CertPublicKey::instance->pubkey = "00";
    EXPECT_TRUE(logs("certificate was refused / 0"));
}

TEST_F(NetControllerTest, TheBackKeyAsksAndYesQuitsOnceThroughTheCompanionApp) {
    store.IsCompanionDevice = true;
    app.device.installedApps = {store.appID};
    app.PressKey(Key::Escape);
    app.PressKey(Key::Escape);
    EXPECT_EQ(net.popupManager->txtMessage->text, "프로그램을 종료하시겠습니까?");
    // Neither the second Escape nor waiting counts as a yes.
    app.Wait(5);
    EXPECT_FALSE(app.device.quit);
    app.Tap(Screen::ToScreen(net.popupManager->btnYes->Object().Position()));
    EXPECT_THAT(app.device.calls, ElementsAre("LaunchApp", "FinishAffinity", "ExitProcess"));

    // Off Android the same handler adds no further calls, so the three from the tap remain.
    app.device.android = false;
    net.PopupManager_BtnClick();
    EXPECT_EQ(app.device.calls.size(), 3);
}

}  // namespace
}  // namespace pemby

/*
 * Tests the content server from outside: it runs on a local port over a temporary content folder,
 * and a TLS client sends it requests. Ask posts a form to an action and parses the JSON answer,
 * and Accepts reduces such an answer to whether its result is 1. The server keeps accounts between
 * requests, so tests sign up parents and add children first, and later forms name them by the
 * numbers that this order gives them. The last test looks at a server started without this
 * content.
 */
#include <sys/stat.h>

#include "platform/storage/Cipher.h"
#include "platform/storage/Json.h"
#include "platform/storage/Zip.h"
#include "support/Certificates.h"
#include "support/LocalServer.h"
#include "support/TlsClient.h"

namespace pemby {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// The records differ by just enough to catch a loose filter. Against content 1, content 2 has
// string_1 5 instead of 51, content 3 has int_2 11 instead of 1, and content 4 has another int_1,
// so matching by part of a value would let a wrong one through. Notice 9 stands before 8 to show
// whether a list keeps this order or sorts.
constexpr const char* kCatalogue = R"({
    "books": [{"product_data1": "1", "product_data2": "1", "name": "A", "file_path": "/backend/upload/a.jpg"},
              {"product_data1": "1", "product_data2": "2", "name": "B"},
              {"product_data1": "2", "product_data2": "1", "name": "C"}],
    "contents": [
        {"contents_seq": "1", "contents_type_code": "NOOKMOVIE", "int_1": "1", "int_2": "1", "string_1": "51"},
        {"contents_seq": "2", "contents_type_code": "NOOKMOVIE", "int_1": "1", "int_2": "1", "string_1": "5"},
        {"contents_seq": "3", "contents_type_code": "NOOKMOVIE", "int_1": "1", "int_2": "11", "string_1": "51"},
        {"contents_seq": "4", "contents_type_code": "NOOKMOVIE", "int_1": "2", "int_2": "1", "string_1": "51"},
        {"contents_seq": "5", "contents_type_code": "MOVIE", "int_1": "1", "int_2": "1", "string_1": "5"},
        {"contents_seq": "6", "contents_type_code": "NOOKGAME", "int_1": "1", "int_2": "1", "string_7": "G"},
        {"contents_seq": "7", "contents_type_code": "NOOKGAME", "int_1": "1", "int_2": "1", "string_7": "M"},
        {"contents_seq": "9", "contents_type_code": "NOTICE", "menu_seq": "7", "app_code": "NOOK_S"},
        {"contents_seq": "8", "contents_type_code": "NOTICE", "menu_seq": "7", "app_code": "NOOK_S"},
        {"contents_seq": "10", "contents_type_code": "NOTICE", "menu_seq": "7", "app_code": "OTHER"}]})";

constexpr const char* kCheck = "UserMngAction?cmd=overlapMobile";
constexpr const char* kSignUp = "UserMngAction?cmd=writeMobile&reg_code=1&admission=A";
constexpr const char* kEdit = "UserMngAction?cmd=updateMobile";
constexpr const char* kAddChild = "ChildrenMngAction?cmd=writeMobile";
constexpr const char* kEditChild = "ChildrenMngAction?cmd=updateMobile";
constexpr const char* kLessonDone = "CompStudyAction?cmd=writeMobileLesson";
constexpr const char* kMovieDone = "CompStudyAction?cmd=writeMobile";
// The characters & = + have a meaning in a form, so the password survives only if the form is
// split before its values are decoded. The tail -secret reads the same encoded and decoded, which
// lets a test search the database for either spelling.
constexpr const char* kPassword = "p%26w%3Dd%2B-secret";  // p&w=d+-secret

std::vector<std::string> Column(const Json& records, const char* name) {
    std::vector<std::string> values;
    for (const Json& record : records.Items()) values.push_back(record[name].AsText());
    return values;
}

// True if the group or others hold even one permission: 0600 gives false, 0640 gives true.
bool OthersHaveAccess(const Path& path) {
    return (fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none;
}

/// Accounts and children are numbered from 1, in the order in which they are made.
class ContentServer : public testing::Test {
protected:
    // Runs while the fixture is being built, as the argument of server, so it may use only the
    // members declared above server: movie and content. The catalogue lies beside the public
    // folder, not in it, so it must never be served as a file.
    const Path& MakeContent() {
        Files::Replace(content / "catalogue.json", kCatalogue);
        Files::Replace(content / "public/data/videosnook/노래 1.mp4", movie);
        return content.path();
    }

    Json Ask(const std::string& action, const std::string& form) {
        const Reply reply = client.Post("/backend/actions/" + action, form);
        // Does not stop the test: an answer with another status is still parsed. Requests that
        // should fail with an HTTP status therefore go through client.Post directly.
        EXPECT_EQ(reply.status, 200) << action;
        return Json::Parse(reply.body);
    }

    /// For either shape of answer. Each must come with something to show.
    bool Accepts(const std::string& action, const std::string& form) {
        const Json answer = Ask(action, form);
        // Some answers wrap the outcome in a UISResult list, others carry it at the top level.
        const Json& outcome = answer.Has("UISResult") ? answer["UISResult"].Items().at(0) : answer;
        EXPECT_NE(outcome["message"].AsText(), "") << action;
        return outcome["result"].AsText() == "1";
    }

    void SignUp(const std::string& id) {
        // The name decodes to 김'--, whose quote and dashes would end a string and start a comment
        // if it were pasted into an SQL statement.
        const char* form = "&email_id={}&email_domain=a.kr&password={}&name=%EA%B9%80'--&cellno=010";
        ASSERT_TRUE(Accepts(kSignUp, fmt::format(fmt::runtime(form), id, kPassword)));
    }

    // Logs in as mum whatever other accounts there are, so a test must have signed up that id for
    // this to succeed.
    Json LogIn(const std::string& password = kPassword) {
        return Ask("loginUser?cmd=loginMobile", "&userid=mum%40a.kr&password=" + password);
    }
    bool Opens(const std::string& password) { return LogIn(password)["result"].AsText() == "1"; }

    // The name goes into the form as it is, so the caller must percent-encode it.
    Json AddChild(int parent, const std::string& name) {
        return Ask(kAddChild, fmt::format("&parent_code={}&name={}&learning_level=1&nickname=&birthday=2020.3.7"
                                          "&book_no=1&lesson_no=1&week_no=1",
                                          parent, name));
    }

    Json ChildrenOf(int parent) {
        return Ask("UserMngList?cmd=json_list", fmt::format("&user_code={}", parent))["user_list"];
    }

    // Random bytes make a part taken from the wrong offset differ from the expected one, which a
    // repeated pattern could hide.
    const std::string movie = Cipher::RandomBytes(1'000'000);
    const std::string moviePath = "/data/videosnook/%EB%85%B8%EB%9E%98%201.mp4";
    TempFolder content;
    // Must stay below movie and content, which MakeContent reads, and above client, which needs
    // the port and the CA file of the running server.
    LocalServer server{MakeContent()};
    TlsClient client{server.Port(), server.CaFile()};
};

TEST_F(ContentServer, SignsUpOncePerAddressAndLogsInWithThePasswordOnly) {
    EXPECT_TRUE(Accepts(kCheck, "&email_id=mum&email_domain=a.kr"));
    SignUp("mum");
    EXPECT_FALSE(Accepts(kCheck, "&email_id=MUM&email_domain=a.kr"));
    // Each form has one thing wrong: an address already taken but for its capitals, no password,
    // an empty name, no domain, and a line feed in the id, which could start a header of its own
    // in a mail.
    for (const char* form :
         {"&email_id=Mum&email_domain=a.kr&password=x&name=n", "&email_id=x&email_domain=a.kr&name=n",
          "&email_id=x&email_domain=a.kr&password=x&name=", "&email_id=x&password=x&name=n",
          "&email_id=x%0ABcc:y&email_domain=a.kr&password=x&name=n"}) {
        EXPECT_FALSE(Accepts(kSignUp, form)) << form;
    }

    const Json account = LogIn();
    EXPECT_EQ(account["result"].AsText(), "1");
    EXPECT_EQ(account["name"].AsText(), "김'--");
    // The fallback "absent" tells a missing field from an empty one; the field must be there and
    // empty.
    EXPECT_EQ(account["select_child"].AsText("absent"), "");
    EXPECT_THAT(account.Dump(), testing::Not(testing::ContainsRegex("password|secret|argon")));
    // "p" is what would be left of the password if the form were decoded before it was split at
    // its & signs.
    for (const char* wrong : {"", "p", "'%20OR%201%3D1--"}) EXPECT_FALSE(Opens(wrong)) << wrong;
    EXPECT_FALSE(Accepts("loginUser?cmd=loginMobile", std::string("&userid='%20OR%201--&password=") + kPassword));
    EXPECT_TRUE(Accepts("loginUser?cmd=logoutMobile", "&userid=mum%40a.kr"));
}

TEST_F(ContentServer, KeepsAccountsAndItsCertificateAcrossARestartAndNoPasswordInTheClear) {
    SignUp("mum");
    AddChild(1, "Mina");
    // Read before the restart, to be compared with the pin after it. A new certificate would
    // change the pin.
    const std::string pin = Files::Read(server.PinFile());
    server.Stop();
    // Status 0 means that no reply came at all, so the server is down before its database is read.
    EXPECT_EQ(client.Get(moviePath).status, 0);
    const std::string database = Files::Read(server.State() / "accounts.db");
    EXPECT_NE(database.find("$argon2id$"), std::string::npos);
    EXPECT_EQ(database.find("-secret"), std::string::npos);
    for (const char* name : {"accounts.db", "server.key"}) EXPECT_FALSE(OthersHaveAccess(server.State() / name));

    server.Start();
    EXPECT_TRUE(Opens(kPassword));
    EXPECT_THAT(Column(ChildrenOf(1), "cname"), ElementsAre("Mina"));
    EXPECT_EQ(Files::Read(server.PinFile()), pin);
}

TEST_F(ContentServer, AnEditChangesThePasswordOnlyWhenItGivesOne) {
    SignUp("mum");
    const std::string form = "&user_code=1&select_child=&name=Lee&nickname=&cellno=011&tutorial=Y&search_type=L_U";
    EXPECT_TRUE(Accepts(kEdit, form + "&password="));
    // Logging in with the old password also shows that the empty one in the edit was taken as no
    // change.
    const Json account = LogIn();
    EXPECT_EQ(account["name"].AsText() + account["cellno"].AsText() + account["tutorial"].AsText(), "Lee011Y");

    EXPECT_TRUE(Accepts(kEdit, form + "&password=new"));
    EXPECT_TRUE(Opens("new"));
    EXPECT_FALSE(Opens(kPassword));
    EXPECT_FALSE(Accepts(kEdit, "&user_code=2&name=Lee&search_type=L_U"));
}

TEST_F(ContentServer, AResetMailsANewPasswordAndChangesNothingIfItCannot) {
    constexpr const char* kReset = "UserMngAction?cmd=pwReset";
    const Path outbox = server.State() / "outbox";
    SignUp("mum");
    // Asked first, as the pattern for the next answer: both must be the same, so that a reset does
    // not tell which addresses have an account.
    const Json forStranger = Ask(kReset, "&userid=who%40a.kr");
    EXPECT_TRUE(fs::is_empty(outbox));
    EXPECT_EQ(Ask(kReset, "&userid=mum%40a.kr").Dump(), forStranger.Dump());
    const std::string mailed = server.MailedPassword();
    EXPECT_FALSE(Opens(kPassword));
    EXPECT_FALSE(OthersHaveAccess(outbox) || OthersHaveAccess(*fs::directory_iterator(outbox)));

    // With a plain file where the folder was, the mail cannot be written. The password mailed
    // before must go on working, so a new one may take effect only if its mail has been stored.
    fs::remove_all(outbox);
    Files::Replace(outbox, "a file in its place");
    EXPECT_EQ(client.Post(std::string("/backend/actions/") + kReset, "&userid=mum%40a.kr").status, 500);
    EXPECT_TRUE(Opens(mailed));
}

TEST_F(ContentServer, AddsEditsAndSelectsChildren) {
    SignUp("mum");
    AddChild(1, "Mina");
    const Json added = AddChild(1, "%EC%A4%80");
    // Joined fields: the name 준, the birthday 2020.3.7 and the code 2, as this is the second
    // child.
    EXPECT_EQ(added["cname"].AsText() + added["birthday"].AsText() + added["child_code"].AsText(), "준2020.3.72");

    const Json edited = Ask(kEditChild, "&parent_code=1&user_code=2&name=Jun&learning_level=1&book_no=2&lesson_no=1");
    EXPECT_EQ(edited["result"].AsText() + edited["book_no"].AsText() + edited["parent_code"].AsText(), "121");
    EXPECT_THAT(Column(ChildrenOf(1), "cname"), ElementsAre("Mina", "Jun"));
    EXPECT_THAT(Column(ChildrenOf(1), "book_no"), ElementsAre("1", "2"));

    EXPECT_TRUE(Accepts(kEdit, "&user_code=1&select_child=2&search_type=C_S_C"));
    // Only search_type C_S_C changes the selected child. This L_U edit is accepted, but its
    // select_child=1 is ignored, so child 2 stays selected.
    EXPECT_TRUE(Accepts(kEdit, "&user_code=1&select_child=1&tutorial=Y&search_type=L_U"));
    EXPECT_EQ(LogIn()["select_child"].AsText(), "2");
}

TEST_F(ContentServer, RefusesAnotherAccountsChildAndWhatIsNotOnOffer) {
    SignUp("dad");
    SignUp("mum");
    AddChild(1, "Mina");
    const std::string before = ChildrenOf(1).Dump();
    // Dad is account 1, mum is account 2, and child 1 is dad's. The forms use a child of the other
    // account, an account or child that does not exist, values that are empty or no number, and a
    // level, book or movie that the catalogue lacks, such as level 2 with book 2.
    const std::pair<const char*, const char*> refused[] = {
        {kEdit, "&user_code=2&select_child=1&search_type=C_S_C"},
        {kAddChild, "&parent_code=3&name=X&learning_level=1&book_no=1&lesson_no=1"},
        {kAddChild, "&parent_code=1&name=&learning_level=1&book_no=1&lesson_no=1"},
        {kAddChild, "&parent_code=1&name=X&learning_level=..%2F1&book_no=1&lesson_no=1"},
        {kEditChild, "&parent_code=2&user_code=1&name=X&learning_level=1&book_no=1&lesson_no=1"},
        {kEditChild, "&parent_code=1&user_code=1&name=X&learning_level=2&book_no=2&lesson_no=1"},
        {kLessonDone, "&parent_code=2&user_code=1&level_num=1&book_num=1&lesson_num=2"},
        {kLessonDone, "&parent_code=1&user_code=1&level_num=1&book_num=1&lesson_num=two"},
        {kLessonDone, "&parent_code=&user_code=&level_num=1&book_num=1&lesson_num=2"},
        {kMovieDone, "&parent_code=2&user_code=1&contents_seq=1&compensation_candy=3"},
        {kMovieDone, "&parent_code=1&user_code=1&contents_seq=99&compensation_candy=3"},
        {"CompStudyAction?cmd=view_lesson_json", "&user_code=2&book_num=1"},
    };
    for (const auto& [action, form] : refused) EXPECT_FALSE(Accepts(action, form)) << action << form;
    EXPECT_TRUE(Accepts(kEdit, "&user_code=2&select_child=1&search_type=L_U"));
    EXPECT_EQ(LogIn()["select_child"].AsText(), "");
    // The whole list is compared as text, so a refused request that still changed some listed
    // field would show.
    EXPECT_EQ(ChildrenOf(1).Dump(), before);
    EXPECT_THAT(ChildrenOf(2).Items(), IsEmpty());
}

TEST_F(ContentServer, RecordsLessonsByBookAndGivesAMoviesCandiesOnce) {
    SignUp("mum");
    AddChild(1, "Mina");
    const auto lessonIn = [&](const std::string& book) {
        return Ask("CompStudyAction?cmd=view_lesson_json", "&user_code=1&book_num=" + book)["lesson_no"].AsText();
    };
    EXPECT_TRUE(Accepts(kLessonDone, "&parent_code=1&user_code=1&cname=Mina&level_num=1&book_num=1&lesson_num=2"));
    // Two answers joined: lesson 2 in book 1, and lesson 1 in book 2, where nothing has been
    // recorded yet.
    EXPECT_EQ(lessonIn("1") + lessonIn("2"), "21");
    EXPECT_TRUE(Accepts(kLessonDone, "&parent_code=1&user_code=1&cname=Mina&level_num=1&book_num=2&lesson_num=5"));
    EXPECT_EQ(lessonIn("1") + lessonIn("2"), "25");
    // Mina was added with book 1, so her listed lesson stays that of book 1 although lesson 5 of
    // book 2 was recorded last.
    EXPECT_THAT(Column(ChildrenOf(1), "lesson_no"), ElementsAre("2"));

    // All three reports are accepted, but the second one for movie 1 adds nothing: 3 + 0 + 3 makes
    // 6.
    for (const std::string seen : {"1", "1", "2"}) {
        EXPECT_TRUE(Accepts(kMovieDone, "&parent_code=1&user_code=1&compensation_candy=3&contents_seq=" + seen));
    }
    EXPECT_THAT(Column(ChildrenOf(1), "candy"), ElementsAre("6"));
}

TEST_F(ContentServer, FiltersAndPagesItsLists) {
    // An empty level and book match nothing; they do not switch the filter off. With three rows a
    // page, the second page holds just the fourth of the four movies. The largest page and row
    // numbers give an offset far beyond 32 bits, which must lead to an empty page and not wrap
    // round to a real one.
    const std::pair<const char*, std::vector<std::string>> lists[] = {
        {"json_list&level=1&book=1&contents_type_code=NOOKMOVIE&string_1=21,50,51", {"1"}},
        {"json_list&level=1&book=1&contents_type_code=MOVIE&string_1=0,1,2,3,4,5,6", {"5"}},
        {"json_list&level=1&book=1&contents_type_code=NOOKGAME&string_7=G", {"6"}},
        {"json_list&level=&book=&contents_type_code=NOOKGAME&string_7=G", {}},
        {"json_list&contents_type_code=NOOKMOVIE&rowCount=3&pageNum=2", {"4"}},
        {"json_list&contents_type_code=NOOKMOVIE&rowCount=2147483647&pageNum=2147483647", {}},
        {"json_menu_contents_list&contents_type_code=NOTICE&menu_seq=7&search_app_code=NOOK_S", {"9", "8"}},
    };
    for (const auto& [query, expected] : lists) {
        const Json page = Ask(std::string("ContentsList?cmd=") + query, "");
        EXPECT_EQ(Column(page["contents_list"], "contents_seq"), expected) << query;
    }
    const Json books = Ask("ProductList?cmd=json_list", "&level=1&child_code=1&rowCount=1&pageNum=1");
    // Books A and B are of level 1, so at one row a page there are 2 books on 2 pages.
    EXPECT_EQ(books["totalCount"].AsText() + books["totalPage"].AsText(), "22");
    EXPECT_THAT(Column(books["contents_list"], "file_path"), ElementsAre(server.Url() + "/upload/a.jpg"));
}

TEST_F(ContentServer, TurnsAwayWhatIsNoRequestOfItsOwn) {
    const std::string check = std::string("/backend/actions/") + kCheck;
    EXPECT_EQ(client.Post("/backend/actions/UserMngAction?cmd=delete").status, 404);
    EXPECT_EQ(client.Get(check + "&email_id=a&email_domain=b").status, 405);
    EXPECT_EQ(client.Post(check, "&email_id=%FF&email_domain=b").status, 400);
    EXPECT_EQ(client.Post(check, "&email_id=a%00&email_domain=b").status, 400);
    // This client trusts another CA, so it must get no reply. That shows that the client of the
    // fixture succeeds because of the server's own CA file, not for lack of checking.
    EXPECT_EQ(TlsClient(server.Port(), TestCertificates::Get().caFile).Get(moviePath).status, 0);
}

TEST_F(ContentServer, ServesFilesWholeAndByRange) {
    EXPECT_TRUE(client.Get(moviePath).body == movie);
    EXPECT_TRUE(client.Post(moviePath).body == movie);
    // Each row gives the range asked for, then the first and last byte expected, both included. A
    // range of -5 means the last five bytes, from 1,000,000 - 5 = 999,995. An end beyond the file,
    // or a tail longer than it, is cut to what there is.
    const std::tuple<const char*, size_t, size_t> ranges[] = {
        {"0-0", 0, 0},
        {"10-600000", 10, 600'000},
        {"999990-", 999'990, 999'999},
        {"-5", 999'995, 999'999},
        {"-2000000", 0, 999'999},
        {"999990-5000000", 999'990, 999'999},
    };
    for (const auto& [range, first, last] : ranges) {
        const Reply reply = client.Get(moviePath, std::string("bytes=") + range);
        EXPECT_EQ(reply.status, 206) << range;
        EXPECT_EQ(reply.contentRange, fmt::format("bytes {}-{}/1000000", first, last));
        EXPECT_TRUE(reply.body == movie.substr(first, last - first + 1)) << range;
    }
    // One starts just behind the last byte, 999,999, and the other asks for the last zero bytes.
    // Neither covers a byte, so the answer gives only the file's size.
    for (const char* range : {"bytes=1000000-", "bytes=-0"}) {
        const Reply reply = client.Get(moviePath, range);
        EXPECT_EQ(reply.status, 416) << range;
        EXPECT_EQ(reply.contentRange, "bytes */1000000");
    }
    // Several ranges in one request are answered with the whole file.
    EXPECT_TRUE(client.Get(moviePath, "bytes=0-1,5000000-").body == movie);
    EXPECT_EQ(client.Get("/data/videosnook/none.mp4", "bytes=5-").status, 404);
}

TEST_F(ContentServer, ServesNothingFromOutsideItsPublicFolder) {
    const std::string key = server.State() / "server.key";
    fs::create_symlink(key, content / "public/key");
    // The target is relative to the link's own folder, so public/up is the content folder, where
    // catalogue.json does exist.
    fs::create_directory_symlink("..", content / "public/up");
    // Opening a pipe that has no writer can block for ever, so the server has to find out what it
    // is before reading it.
    mkfifo((content / "public/pipe").c_str(), 0600);
    const std::string paths[] = {
        "/catalogue.json",
        "/../catalogue.json",
        "/data/%2e%2e/%2e%2e%2fcatalogue.json",
        "/" + key,
        key,
        "/key",
        "/up/catalogue.json",
        "/pipe",
        "/data",
        "/",
        moviePath + "%00.jpg",
    };
    for (const std::string& path : paths) EXPECT_EQ(client.Get(path).status, 404) << path;
}

TEST_F(ContentServer, TakesAFreePortWhenItsOwnIsInUse) {
    const TempFolder state;
    // Shares the content but has a state folder of its own, and with it its own CA file, which the
    // client below has to use.
    const server::ContentServer second({.content = content.path(), .state = state.path(), .port = server.Port()});
    EXPECT_NE(second.Port(), server.Port());
    EXPECT_EQ(TlsClient(second.Port(), server::CaFile(state.path())).Get(moviePath).status, 200);
}

TEST(SampleServer, HasTheProbeAndAVersionedPackOfEveryLevel) {
    const LocalServer server;
    TlsClient client(server.Port(), server.CaFile());
    EXPECT_TRUE(client.Post("/backend/upload/certifcheckimg.jpg").body.starts_with("\xFF\xD8"));
    for (const std::string level : {"1", "2", "3", "4", "R"}) {
        for (const std::string record : {"VerConfig", "AppVersionL"}) {
            const Json version = Json::Parse(client.Post("/backend/data/pembynook/" + record + level + ".json").body);
            EXPECT_NE(version["UISResult"].Items().at(0)["message"].AsText(), "") << record << level;
        }
        // FromBytes throws on damaged bytes, so this line already tests the pack. For level R
        // nothing more is checked.
        const auto pack =
            ZipReader::FromBytes(client.Post("/backend/upload/pembynook/PembyNookL" + level + ".zip").body);
        if (level == "R") continue;
        const Json listed =
            Json::Parse(client.Post("/backend/actions/ProductList?cmd=json_list", "&level=" + level).body);
        const std::vector<std::string> titles = Column(listed["contents_list"], "name");
        EXPECT_THAT(titles, testing::Not(IsEmpty()));
        // The titles must agree in order as well as in content, as whole lists are compared.
        EXPECT_EQ(Column(Json::Parse(pack.Read("BookLevelData.json"))["contents_list"], "name"), titles);
    }
}

}  // namespace
}  // namespace pemby

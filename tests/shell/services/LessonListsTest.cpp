/*
 * Loads a child's lessons through the store and checks what its lists hold after success, failure
 * and bad input. The fixture's server writes the request into the title of the record that it
 * returns, so a title shows which request filled a list. A counter bound to the store's completion
 * event tells whether a chain of requests came to its end.
 */
#include "shell/services/RecordJson.h"
#include "support/ServicesApp.h"

namespace pemby {
namespace {

class LessonListsTest : public testing::Test {
protected:
    LessonListsTest() {
        // Each list holds one record, titled with the request that asked for it.
        app.server.Handle("/backend/actions", [](const ReceivedRequest& request) {
            const std::string asked = request.body.substr(0, request.body.find("&rowCount"));
            const std::string list =
                R"({"totalCount":1,"contents_list":[{"contents_seq":1,"title":")" + asked + "\"}]}";
            // The request for the NOOKMOVIE list of book 2 is the one that fails, which breaks the
            // chain at its second list.
            return ScriptedAnswer{.body = list,
                                  .status = asked.ends_with("book=2&contents_type_code=NOOKMOVIE") ? 500 : 200};
        });
        store.DataLoadComp += screen.Bind([this](const Answer&) { ++completions; });
    }

    ServicesApp app;
    EduDataController& store = app.store();
    Tracked screen;
    int completions = 0;
};

TEST_F(LessonListsTest, TheChainLoadsThreeListsAndStopsAtAFailure) {
    app.net().SetSelectChild({.learning_level = "3", .book_no = "1"});
    ASSERT_TRUE(store.DataAllLoad());
    // A second call is refused while the first chain is still running.
    EXPECT_FALSE(store.DataAllLoad());
    ASSERT_TRUE(app.WaitForThreads([&] { return completions == 1; }));
    EXPECT_EQ(store.ListMovieData->at(0).title, "&level=3&book=1&contents_type_code=MOVIE");

    app.net().SelectChild().book_no = "2";
    store.EduDataLoadStart();
    ASSERT_TRUE(app.WaitForThreads([&] { return app.Logged("were not loaded"); }));
    // Nothing is under way after the failure, so the third list is not requested. The movies are
    // those of book 2 by then, while the other two lists still hold book 1.
    EXPECT_FALSE(app.net().InFlight());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(store.ListMovieData->at(0).title, "&level=3&book=2&contents_type_code=MOVIE");
    EXPECT_EQ(store.ListMyBookMovieData->at(0).title, "&level=3&book=1&contents_type_code=NOOKMOVIE");
    EXPECT_EQ(store.ListGameData->at(0).title, "&level=3&book=1&contents_type_code=NOOKGAME");
}

TEST_F(LessonListsTest, TheLastMovieOfATypeIsFoundWhicheverKeyNamedIt) {
    EXPECT_EQ(store.FindMovieMyBook(MovieTypeMybookBIG::SONG).CONTENT_FILE(), "");
    // The type may stand in string_1 or MOVIE_TYPE, as text or as a number. SONG is 51, which the
    // first two records name, and the later one wins. The third record names 51 and 50 and counts
    // as 50, the CHANT, so it does not replace the song.
    store.ListMyBookMovieData = FromJson<ContentsModel>(Json::Parse(R"({"contents_list":[
        {"string_1":"51","string_2":"first"}, {"MOVIE_TYPE":51,"CONTENT_FILE":"second"},
        {"MOVIE_TYPE":"51","string_1":"50","IS_WRITING_G":"chant"}]})"))
                                    .contents_list;
    EXPECT_EQ(store.FindMovieMyBook(MovieTypeMybookBIG::SONG).CONTENT_FILE(), "second");
    EXPECT_EQ(store.FindMovieMyBook(MovieTypeMybookBIG::CHANT).CONTENT_FILE(), "chant");
}

TEST_F(LessonListsTest, ThePacksBooksAreOrderedAndABadFileLeavesThem) {
    const Path file = store.SDCardPath / "BookLevelData.json";
    // The file does not exist yet, which gives false and no exception.
    EXPECT_FALSE(store.ListBookLevelDataLoad());
    // As text 10 would come before 9, so finding 9 first shows that the order is numeric.
    Files::Replace(file, R"({"contents_list":[{"product_seq":"10"},{"product_seq":"9"}]})");
    EXPECT_TRUE(store.ListBookLevelDataLoad());
    // Cut-off JSON, a missing list and a number that is not whole are all refused, and the books
    // of the last good load stay.
    for (const char* bad : {"{", "{}", R"({"contents_list":[{"product_seq":"1.5"}]})"}) {
        Files::Replace(file, bad);
        EXPECT_FALSE(store.ListBookLevelDataLoad()) << bad;
    }
    EXPECT_EQ(store.ListProductData->at(0).product_seq, "9");
}

}  // namespace
}  // namespace pemby

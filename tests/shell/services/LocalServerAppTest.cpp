// The whole app against the local content server and the sample.

#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"
#include "shell/services/ServicePanels.h"
#include "support/HeadlessApp.h"
#include "support/LocalServer.h"

namespace pemby {
namespace {

// The events vector keeps the result code and the list completion in order of arrival, so the
// final check also proves that nothing failed or fired twice on the way.
TEST(LocalServerApp, InstallsALevelAndLoadsTheListsOfItsFirstBook) {
    const LocalServer server;
    HeadlessApp app({.server = &server});
    EduDataController& store = *EduDataController::instance;
    ContentChackManager& check = AddContentChack(Scenes::Active()->Root());
    std::vector<std::string> events;
    check.ResourceLoadComp += check.Bind([&](const std::string& code) { events.push_back(code); });
    store.DataLoadComp += check.Bind([&](const Answer&) { events.emplace_back("lists"); });

    check.ContentLoadChack("1");
    // The pack install gets a longer limit than the default wait used for the lists.
    ASSERT_TRUE(app.WaitForThreads([&] { return events.size() == 1; }, 60));
    ASSERT_TRUE(store.ListBookLevelDataLoad());
    // Needs the product list loaded just above. Selecting the child sets the level and book that
    // DataAllLoad then asks for, so it has to come first.
    NetController::instance->SetSelectChild(
        {.learning_level = "1", .book_no = store.ListProductData->at(0).product_data2});
    store.DataAllLoad();
    ASSERT_TRUE(app.WaitForThreads([&] { return events.size() == 2; }));

    EXPECT_THAT(events, testing::ElementsAre("NEW_OK", "lists"));
    EXPECT_NE(store.FindMovieMyBook(MovieTypeMybookBIG::SONG).CONTENT_FILE(), "");
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace pemby

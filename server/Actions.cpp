#include "server/Actions.h"

namespace pemby::server {
namespace {

constexpr const char* kSchema = R"(
    PRAGMA foreign_keys = ON;
    CREATE TABLE IF NOT EXISTS accounts (
        user_code INTEGER PRIMARY KEY,
        userid TEXT NOT NULL UNIQUE COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        name TEXT NOT NULL,
        nickname TEXT NOT NULL DEFAULT '',
        cellno TEXT NOT NULL,
        tutorial TEXT NOT NULL DEFAULT 'N',
        select_child INTEGER REFERENCES children);
    CREATE TABLE IF NOT EXISTS children (
        child_code INTEGER PRIMARY KEY,
        parent_code INTEGER NOT NULL REFERENCES accounts,
        name TEXT NOT NULL,
        nickname TEXT NOT NULL,
        birthday TEXT NOT NULL,
        learning_level TEXT NOT NULL,
        book_no TEXT NOT NULL,
        lesson_no TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS lessons_reached (
        child_code INTEGER REFERENCES children,
        learning_level TEXT,
        book_no TEXT,
        lesson_no TEXT NOT NULL,
        PRIMARY KEY (child_code, learning_level, book_no));
    CREATE TABLE IF NOT EXISTS movies_watched (
        child_code INTEGER REFERENCES children,
        contents_seq TEXT,
        candy INTEGER NOT NULL,
        PRIMARY KEY (child_code, contents_seq));
)";

enum class Shape {
    Result,  ///< {"UISResult": [{"result", "message"}]}
    Record,  ///< An account or a child, with "result" and "message" among its fields.
    Page,    ///< A list, which is never refused.
};

struct Action {
    std::string_view name;
    std::string_view command;
    Shape shape;
    Json (*run)(Store&, const Form&);
};

Json ListBooks(Store& store, const Form& form) {
    return store.catalogue.Books(form);
}

Json ListContents(Store& store, const Form& form) {
    return store.catalogue.Contents(form);
}

constexpr Action kActions[] = {
    {"UserMngAction", "overlapMobile", Shape::Result, Accounts::CheckAddress},
    {"UserMngAction", "writeMobile", Shape::Result, Accounts::SignUp},
    {"UserMngAction", "updateMobile", Shape::Result, Accounts::Edit},
    {"UserMngAction", "pwReset", Shape::Result, Accounts::ResetPassword},
    {"loginUser", "loginMobile", Shape::Record, Accounts::LogIn},
    {"loginUser", "logoutMobile", Shape::Record, Accounts::LogOut},
    {"ChildrenMngAction", "writeMobile", Shape::Record, Children::Add},
    {"ChildrenMngAction", "updateMobile", Shape::Record, Children::Edit},
    {"UserMngList", "json_list", Shape::Page, Children::List},
    {"CompStudyAction", "view_lesson_json", Shape::Record, Children::CurrentLesson},
    {"CompStudyAction", "writeMobileLesson", Shape::Result, Children::CompleteLesson},
    {"CompStudyAction", "writeMobile", Shape::Result, Children::CompleteMovie},
    {"ProductList", "json_list", Shape::Page, ListBooks},
    {"ContentsList", "json_list", Shape::Page, ListContents},
    {"ContentsList", "json_menu_contents_list", Shape::Page, ListContents},
};

Json Outcome(Store& store, const Action& action, const Form& form) {
    try {
        Json outcome = store.database.Transaction([&] { return action.run(store, form); });
        outcome.Set("result", "1");
        return outcome;
    } catch (const Refusal& refusal) {
        return Json::Object({{"message", refusal.what()}, {"result", "0"}});
    }
}

}  // namespace

Store::Store(const Path& stateFolder, Catalogue offer)
    : database(stateFolder / "accounts.db", kSchema), catalogue(std::move(offer)), outbox(stateFolder / "outbox") {
    std::filesystem::create_directories(outbox);
    std::filesystem::permissions(outbox, std::filesystem::perms::owner_all);
}

Json Perform(Store& store, std::string_view action, const Form& form) {
    for (const Action& known : kActions) {
        if (known.name != action || known.command != form["cmd"]) continue;
        if (known.shape == Shape::Page) return known.run(store, form);
        const Json outcome = Outcome(store, known, form);
        return known.shape == Shape::Record ? outcome : Json::Object({{"UISResult", Json::Array({outcome})}});
    }
    return {};
}

}  // namespace pemby::server

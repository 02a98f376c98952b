// The requests about an account's children and how far they have come.
#include "server/Actions.h"

namespace pemby::server {
namespace {

constexpr const char* kNoSuchChild = "자녀 정보를 찾을 수 없습니다.";
constexpr const char* kNoName = "자녀 이름을 입력해 주세요.";

std::vector<Json> ChildrenOf(Store& store, const std::string& account) {
    return store.database.Run(
        "SELECT *, name AS cname, 1 AS week_no, "
        "(SELECT coalesce(sum(candy), 0) FROM movies_watched WHERE child_code = children.child_code) AS candy "
        "FROM children WHERE parent_code = ? ORDER BY child_code",
        {account});
}

void RequireBook(const Store& store, const std::string& level, const std::string& book) {
    if (!store.catalogue.HasBook(level, book)) throw Refusal("해당 레벨의 책을 찾을 수 없습니다.");
}

Json WithMessage(Json record, const char* message) {
    record.Set("message", message);
    return record;
}

}  // namespace

Json Children::Require(Store& store, const std::string& account, const std::string& child) {
    for (Json& record : ChildrenOf(store, account)) {
        if (record["child_code"].AsText() == child) return record;
    }
    throw Refusal(kNoSuchChild);
}

Json Children::List(Store& store, const Form& form) {
    return Page(form, ChildrenOf(store, form["user_code"]), "user_list");
}

Json Children::Add(Store& store, const Form& form) {
    const std::string& account = form["parent_code"];
    Accounts::Require(store, account);
    RequireBook(store, form["learning_level"], form["book_no"]);
    store.database.Run(
        "INSERT INTO children (parent_code, name, nickname, birthday, learning_level, book_no, lesson_no) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {account, form.Required("name", kNoName), form["nickname"], form["birthday"], form["learning_level"],
         form["book_no"], form.Number("lesson_no", 1)});
    return WithMessage(ChildrenOf(store, account).back(), "자녀를 등록했습니다.");
}

Json Children::Edit(Store& store, const Form& form) {
    Require(store, form["parent_code"], form["user_code"]);
    RequireBook(store, form["learning_level"], form["book_no"]);
    store.database.Run(
        "UPDATE children SET name = ?, nickname = ?, learning_level = ?, book_no = ?, lesson_no = ? "
        "WHERE child_code = ?",
        {form.Required("name", kNoName), form["nickname"], form["learning_level"], form["book_no"],
         form.Number("lesson_no", 1), form["user_code"]});
    return WithMessage(Require(store, form["parent_code"], form["user_code"]), "자녀 정보를 변경했습니다.");
}

Json Children::CompleteLesson(Store& store, const Form& form) {
    Require(store, form["parent_code"], form["user_code"]);
    RequireBook(store, form["level_num"], form["book_num"]);
    const std::string lesson = form.Number("lesson_num", 1);
    const Database::Values values{form["user_code"], form["level_num"], form["book_num"], lesson};
    store.database.Run("REPLACE INTO lessons_reached VALUES (?, ?, ?, ?)", values);
    store.database.Run(
        "UPDATE children SET lesson_no = ?4 WHERE child_code = ?1 AND learning_level = ?2 AND book_no = ?3", values);
    return WithMessage(Json::Object(), "학습 완료를 기록했습니다.");
}

Json Children::CompleteMovie(Store& store, const Form& form) {
    Require(store, form["parent_code"], form["user_code"]);
    if (!store.catalogue.HasContent(form["contents_seq"])) throw Refusal("영상을 찾을 수 없습니다.");
    // A movie gives its candies once.
    store.database.Run("INSERT OR IGNORE INTO movies_watched VALUES (?, ?, ?)",
                       {form["user_code"], form["contents_seq"], form.Number("compensation_candy", 0)});
    return WithMessage(Json::Object(), "영상 시청을 기록했습니다.");
}

Json Children::CurrentLesson(Store& store, const Form& form) {
    const Json record = store.database.Row(
        "SELECT child_code, ?2 AS book_no, iif(book_no = ?2, lesson_no, coalesce("
        "(SELECT lesson_no FROM lessons_reached "
        "WHERE child_code = ?1 AND learning_level = children.learning_level AND book_no = ?2), 1)) AS lesson_no "
        "FROM children WHERE child_code = ?1",
        {form["user_code"], form["book_num"]});
    if (record.IsNull()) throw Refusal(kNoSuchChild);
    return WithMessage(record, "학습 진도를 불러왔습니다.");
}

}  // namespace pemby::server

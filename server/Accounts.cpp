// The requests about a parent's account.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "server/Actions.h"
#include "server/Passwords.h"

namespace pemby::server {
namespace {

Json Message(const char* text) {
    return Json::Object({{"message", text}});
}

/// Blanks and line breaks are refused because the address goes into the header of a mail.
bool IsAddressPart(const std::string& part) {
    return !part.empty() && std::ranges::none_of(part, [](unsigned char c) { return c <= ' ' || c == '@'; });
}

/// The form's address, if an account may be made for it.
std::string FreeAddress(Store& store, const Form& form) {
    if (!IsAddressPart(form["email_id"]) || !IsAddressPart(form["email_domain"])) {
        throw Refusal("이메일 주소가 올바르지 않습니다.");
    }
    std::string address = form["email_id"] + "@" + form["email_domain"];
    if (!store.database.Row("SELECT 1 FROM accounts WHERE userid = ?", {address}).IsNull()) {
        throw Refusal("이미 가입된 이메일 주소입니다.");
    }
    return address;
}

void SetPassword(Store& store, const std::string& account, const std::string& password) {
    store.database.Run("UPDATE accounts SET password_hash = ? WHERE user_code = ?",
                       {Passwords::Hash(password), account});
}

Json SelectChild(Store& store, const std::string& account, const std::string& child) {
    Children::Require(store, account, child);
    store.database.Run("UPDATE accounts SET select_child = ? WHERE user_code = ?", {child, account});
    return Message("학습할 자녀를 선택했습니다.");
}

void MailPassword(const Path& outbox, const std::string& address, const std::string& password) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Files::Replace(outbox / fmt::format("{}.eml", std::chrono::nanoseconds(now).count()),
                   fmt::format("To: {}\n"
                               "Subject: [Pemby Nook] 새 비밀번호 안내\n"
                               "Content-Type: text/plain; charset=UTF-8\n"
                               "\n"
                               "새 비밀번호: {}\n"
                               "로그인한 뒤 회원정보에서 비밀번호를 바꿔 주세요.\n",
                               address, password));
}

}  // namespace

void Accounts::Require(Store& store, const std::string& account) {
    if (store.database.Row("SELECT 1 FROM accounts WHERE user_code = ?", {account}).IsNull()) {
        throw Refusal("회원 정보를 찾을 수 없습니다.");
    }
}

Json Accounts::CheckAddress(Store& store, const Form& form) {
    FreeAddress(store, form);
    return Message("사용할 수 있는 이메일 주소입니다.");
}

Json Accounts::SignUp(Store& store, const Form& form) {
    const std::string address = FreeAddress(store, form);
    const std::string& name = form.Required("name", "이름을 입력해 주세요.");
    const std::string hash = Passwords::Hash(form.Required("password", "비밀번호를 입력해 주세요."));
    store.database.Run("INSERT INTO accounts (userid, password_hash, name, cellno) VALUES (?, ?, ?, ?)",
                       {address, hash, name, form["cellno"]});
    return Message("회원가입이 완료되었습니다.");
}

Json Accounts::LogIn(Store& store, const Form& form) {
    const Json secret = store.database.Row("SELECT password_hash FROM accounts WHERE userid = ?", {form["userid"]});
    if (secret.IsNull() || !Passwords::Matches(secret["password_hash"].AsText(), form["password"])) {
        throw Refusal("이메일 주소 또는 비밀번호가 맞지 않습니다.");
    }
    Json account = store.database.Row(
        "SELECT user_code, userid, name, nickname, cellno, tutorial, select_child, 0 AS gem_count "
        "FROM accounts WHERE userid = ?",
        {form["userid"]});
    account.Set("message", "로그인했습니다.");
    return account;
}

Json Accounts::LogOut(Store&, const Form&) {
    // There is no session to end.
    return Message("로그아웃했습니다.");
}

Json Accounts::Edit(Store& store, const Form& form) {
    const std::string& account = form["user_code"];
    Require(store, account);
    if (form["search_type"] == "C_S_C") return SelectChild(store, account, form["select_child"]);

    // An edit repeats the selection that the app learned at login, which must not undo a later choice.
    store.database.Run(
        "UPDATE accounts SET name = coalesce(nullif(?2, ''), name), nickname = coalesce(nullif(?3, ''), nickname), "
        "cellno = coalesce(nullif(?4, ''), cellno), tutorial = coalesce(nullif(?5, ''), tutorial), "
        "select_child = coalesce(select_child, "
        "(SELECT child_code FROM children WHERE child_code = ?6 AND parent_code = ?1)) WHERE user_code = ?1",
        {account, form["name"], form["nickname"], form["cellno"], form["tutorial"], form["select_child"]});
    if (!form["password"].empty()) SetPassword(store, account, form["password"]);
    return Message("회원정보를 변경했습니다.");
}

Json Accounts::ResetPassword(Store& store, const Form& form) {
    const Json account =
        store.database.Row("SELECT user_code, userid FROM accounts WHERE userid = ?", {form["userid"]});
    if (!account.IsNull()) {
        const std::string password = Passwords::Invent();
        SetPassword(store, account["user_code"].AsText(), password);
        MailPassword(store.outbox, account["userid"].AsText(), password);
    }
    return Message("가입된 주소라면 새 비밀번호를 메일로 보냈습니다.");
}

}  // namespace pemby::server

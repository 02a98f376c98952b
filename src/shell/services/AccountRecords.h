// Accounts, children and plain results, as the content server sends them.
#pragma once

#include "shell/services/RecordFields.h"

namespace pemby {

/// The `result` of an answer that succeeded, and of a request that failed.
inline constexpr const char* kResultSuccess = "1";
inline constexpr const char* kResultError = "error";

/// An account or a child: the argument and the answer of the account requests.
struct UserM {
    NullableText result;
    NullableText message;  ///< The reason of a refusal.
    NullableText user_code;
    NullableText child_code;
    NullableText name;          ///< The account holder's; the child's when one is registered.
    NullableText select_child;  ///< The `child_code` that the account learns with.
    NullableText cname;         ///< A child's display name.
    NullableText pname;
    NullableText gem_count = "0";
    NullableText tutorial;  ///< "Y" once the first-run tutorial is done.
    NullableText candy;
    NullableText nickname;
    NullableText userid;  ///< The e-mail address.
    NullableText password;
    NullableText confirm_pw;
    NullableText birthday;
    NullableText suspended;
    NullableText withdrew;
    NullableText withdraw_date;
    NullableText email;
    NullableText email_id;  ///< Before the at sign.
    NullableText email_domain;
    NullableText learning_level;  ///< "1" to "4".
    NullableText book_no;
    NullableText lesson_no;
    NullableText week_no;
    NullableText parent_code;  ///< The `user_code` of a child's account.
    NullableText cellno;
    NullableText native_yn;
    NullableText join_date;
    NullableText conn_ip;
    NullableText member_code;
    NullableText organization_id;
    NullableText organization_license_code;
    NullableText is_teacher_child;
    NullableText app_div;
    NullableText os_type;
    NullableText token_id;
};

/// An account's children.
struct UserModel : Page {
    List<UserM> user_list;
};

struct UISResult {
    NullableText result;
    NullableText message;  ///< In a version record, the version.
};

/// A plain answer or a version record. One that comes from the request layer has at least one entry.
struct UISResultModel {
    std::vector<pemby::UISResult> UISResult;

    const pemby::UISResult& First() const { return UISResult.at(0); }
};

}  // namespace pemby

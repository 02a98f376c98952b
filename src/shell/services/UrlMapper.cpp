#include "shell/services/UrlMapper.h"

#include <fmt/core.h>

#include "platform/net/WebRequest.h"

namespace pemby {
namespace {

constexpr std::string_view kChildTail = "&week_no=1&organization_id=no&organization_license_code=no&is_teacher_child=0";

}  // namespace

UrlMapper::UrlMapper(const ServiceSettings& settings, const std::optional<UserM>& loginUser, const UserM& selectChild)
    : server_url(settings.server), server_url_video(settings.videoServer), loginUser_(loginUser), child_(selectChild) {}

WebReqModel UrlMapper::Form(std::string_view action, std::initializer_list<Pair> pairs, std::string_view tail) const {
    std::string body;
    for (const auto& [key, value] : pairs) body += fmt::format("&{}={}", key, PercentEncode(value));
    return {fmt::format("{}/actions/{}", server_url, action), body.append(tail)};
}

const UserM& UrlMapper::Account() const {
    static const UserM nobody;
    return loginUser_ ? *loginUser_ : nobody;
}

WebReqModel UrlMapper::EmailChack(const UserM& um) const {
    return Form("UserMngAction?cmd=overlapMobile", {{"email_id", um.email_id}, {"email_domain", um.email_domain}});
}

WebReqModel UrlMapper::UserAdd(const UserM& um) const {
    return Form("UserMngAction?cmd=writeMobile&reg_code=1&admission=A", {{"email_id", um.email_id},
                                                                         {"email_domain", um.email_domain},
                                                                         {"password", um.password},
                                                                         {"name", um.name},
                                                                         {"cellno", um.cellno}});
}

WebReqModel UrlMapper::ChildAdd(const UserM& um) const {
    return Form("ChildrenMngAction?cmd=writeMobile",
                {{"parent_code", um.parent_code},
                 {"name", um.name},
                 {"learning_level", um.learning_level},
                 {"nickname", um.nickname},
                 {"birthday", um.birthday},
                 {"book_no", "1"},
                 {"lesson_no", "1"}},
                kChildTail);
}

WebReqModel UrlMapper::ChildEdit(const UserM& um) const {
    return Form("ChildrenMngAction?cmd=updateMobile",
                {{"parent_code", um.parent_code},
                 {"user_code", um.child_code},
                 {"name", um.cname},
                 {"learning_level", um.learning_level},
                 {"nickname", um.nickname},
                 {"book_no", um.book_no},
                 {"lesson_no", um.lesson_no}},
                kChildTail);
}

WebReqModel UrlMapper::ChildList(const UserM& um) const {
    return Form("UserMngList?cmd=json_list", {{"user_code", um.user_code}});
}

WebReqModel UrlMapper::UserLogIn(const UserM& um) const {
    return Form("loginUser?cmd=loginMobile", {{"userid", um.userid}, {"password", um.password}});
}

WebReqModel UrlMapper::UserLogOut(const UserM& um) const {
    return Form("loginUser?cmd=logoutMobile", {{"userid", um.userid}});
}

WebReqModel UrlMapper::UserEdit(const UserM& um) const {
    return Form("UserMngAction?cmd=updateMobile",
                {{"user_code", um.user_code},
                 {"select_child", um.select_child},
                 {"password", um.password},
                 {"name", um.name},
                 {"nickname", um.nickname},
                 {"cellno", um.cellno},
                 {"tutorial", um.tutorial}},
                "&search_type=L_U");
}

WebReqModel UrlMapper::BookContents(const UserM& um, std::string_view typeCode, std::string_view filter) const {
    return Form("ContentsList?cmd=json_list",
                {{"level", um.learning_level}, {"book", um.book_no}, {"contents_type_code", typeCode}},
                fmt::format("&rowCount=50&pageNum=1&search_category=L_B_W_L&{}", filter));
}

WebReqModel UrlMapper::MyTovikMovie(const UserM& um) const {
    return BookContents(um, "MOVIE", "string_1=0,1,2,3,4,5,6");
}

WebReqModel UrlMapper::MyBookMovie(const UserM& um) const {
    return BookContents(um, "NOOKMOVIE", "string_1=21,22,23,24,25,26,50,51,52,53,54,55,56,63");
}

WebReqModel UrlMapper::GameData(const UserM& um) const {
    return BookContents(um, "NOOKGAME", "string_7=G");
}

WebReqModel UrlMapper::Products(const UserM& um) const {
    return Form("ProductList?cmd=json_list", {{"level", um.learning_level}, {"child_code", um.child_code}},
                "&rowCount=50&pageNum=1&search_category=LEVEL");
}

WebReqModel UrlMapper::PwReset(const UserM& um) const {
    return Form("UserMngAction?cmd=pwReset", {{"userid", um.userid}});
}

WebReqModel UrlMapper::Notice() const {
    return Form("ContentsList?cmd=json_menu_contents_list", {},
                "&contents_type_code=NOTICE&rowCount=10&pageNum=1&menu_seq=7&search_app_code=NOOK_S");
}

WebReqModel UrlMapper::MyBookLesson() const {
    return Form("CompStudyAction?cmd=view_lesson_json",
                {{"user_code", child_.child_code}, {"book_num", child_.book_no}});
}

WebReqModel UrlMapper::ChildSelect() const {
    return Form("UserMngAction?cmd=updateMobile",
                {{"user_code", Account().user_code}, {"select_child", child_.child_code}}, "&search_type=C_S_C");
}

WebReqModel UrlMapper::LessonComp(const std::string& comp_lesson) const {
    return Form("CompStudyAction?cmd=writeMobileLesson",
                {{"parent_code", Account().user_code},
                 {"user_code", Account().select_child},
                 {"cname", child_.cname},
                 {"level_num", child_.learning_level},
                 {"book_num", child_.book_no},
                 {"lesson_num", comp_lesson}},
                "&week_num=1");
}

WebReqModel UrlMapper::MovieComp(const std::string& con_seq, const std::string& candy) const {
    return Form("CompStudyAction?cmd=writeMobile", {{"parent_code", Account().user_code},
                                                    {"user_code", Account().select_child},
                                                    {"cname", child_.cname},
                                                    {"contents_seq", con_seq},
                                                    {"compensation_candy", candy}});
}

}  // namespace pemby

#include "shell/services/RequestKinds.h"

#include "platform/core/Log.h"
#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"
#include "shell/services/RecordJson.h"

namespace pemby {
namespace {

using Name = std::string_view;

void Ignore(const UISResultModel& /*answer*/, NetController& /*net*/, Name /*kind*/) {}

void LogMessage(const UISResultModel& answer, NetController& /*net*/, Name /*kind*/) {
    Log::Info("{}", answer.First().message);
}

/// A refusal comes in the same record but is no child, and must not take the place of one.
void SelectAnsweredChild(const UserM& child, NetController& net, Name /*kind*/) {
    const bool accepted = child.result.empty() ? !child.child_code.empty() : child.result == kResultSuccess;
    if (accepted) net.SetSelectChild(child);
}

void LogIn(UserM& account, NetController& net, Name /*kind*/) {
    if (account.gem_count.empty()) account.gem_count = "0";
    net.LoginUser = account;
}

void LogOut(const UserM& /*answer*/, NetController& net, Name /*kind*/) {
    net.LoginUser.reset();
}

void KeepLesson(const UserM& answer, NetController& net, Name /*kind*/) {
    net.SelectChild().lesson_no = answer.lesson_no;
}

void KeepChildren(const UserModel& page, NetController& /*net*/, Name /*kind*/) {
    EduDataController::instance->ListChildData = page.user_list;
}

void KeepNotices(const ContentsModel& page, NetController& /*net*/, Name /*kind*/) {
    EduDataController::instance->ListNoticeData = page.contents_list;
}

void LogCount(const Page& page, Name label) {
    if (WholeNumber(page.totalCount) > 0) {
        Log::Info("{} 로드 완료 {}", label, page.totalCount);
    } else {
        Log::Info("{} 로드 실패", label);
    }
}

void OrderContents(ContentsModel& page, NetController& /*net*/, Name kind) {
    OrderBySequence(page);
    LogCount(page, kind);
}

void KeepBooks(ProductsModel& page, NetController& /*net*/, Name /*kind*/) {
    OrderBySequence(page);
    LogCount(page, "ProductsModel");
    EduDataController::instance->ListProductData = page.contents_list;
}

template <class Record, auto effect>
Answer Take(const Json& json, NetController& net, Name kind) {
    auto record = FromJson<Record>(json);
    if constexpr (std::is_same_v<Record, UISResultModel>) {
        if (record.UISResult.empty()) throw JsonError("the answer holds no result");
    }
    effect(record, net, kind);
    return {std::move(record)};
}

template <auto builder>
WebReqModel Build(const UrlMapper& mapper, [[maybe_unused]] const UserM& um) {
    if constexpr (std::is_invocable_v<decltype(builder), UrlMapper>) {
        return (mapper.*builder)();
    } else {
        return (mapper.*builder)(um);
    }
}

WebReqModel BuildLessonComp(const UrlMapper& mapper, const std::string& lesson, const std::string& /*unused*/) {
    return mapper.LessonComp(lesson);
}

WebReqModel BuildMovieComp(const UrlMapper& mapper, const std::string& sequence, const std::string& candy) {
    return mapper.MovieComp(sequence, candy);
}

constexpr RequestKind kKinds[] = {
    {LDType::EmailChack, "EmailChack", Take<UISResultModel, Ignore>, Build<&UrlMapper::EmailChack>},
    {LDType::UserAdd, "UserAdd", Take<UISResultModel, Ignore>, Build<&UrlMapper::UserAdd>},
    {LDType::ChildAdd, "ChildAdd", Take<UserM, SelectAnsweredChild>, Build<&UrlMapper::ChildAdd>},
    {LDType::ChildEdit, "ChildEdit", Take<UserM, SelectAnsweredChild>, Build<&UrlMapper::ChildEdit>},
    {LDType::ChildList, "ChildList", Take<UserModel, KeepChildren>, Build<&UrlMapper::ChildList>},
    {LDType::UserLogin, "UserLogin", Take<UserM, LogIn>, Build<&UrlMapper::UserLogIn>},
    {LDType::UserLogOut, "UserLogOut", Take<UserM, LogOut>, Build<&UrlMapper::UserLogOut>},
    {LDType::UserEdit, "UserEdit", Take<UISResultModel, Ignore>, Build<&UrlMapper::UserEdit>},
    {LDType::ContentLoad, "ContentLoad"},
    {LDType::END, "END"},
    {LDType::VersionChack, "VersionChack", Take<UISResultModel, Ignore>},
    {LDType::MyTovikMovie, "MyTovikMovie", Take<ContentsModel, OrderContents>, Build<&UrlMapper::MyTovikMovie>},
    {LDType::MyBookMovie, "MyBookMovie", Take<ContentsModel, OrderContents>, Build<&UrlMapper::MyBookMovie>},
    {LDType::GameData, "GameData", Take<ContentsModel, OrderContents>, Build<&UrlMapper::GameData>},
    {LDType::Products, "Products", Take<ProductsModel, KeepBooks>, Build<&UrlMapper::Products>},
    {LDType::Notice, "Notice", Take<ContentsModel, KeepNotices>, Build<&UrlMapper::Notice>},
    {LDType::MyBookLesson, "MyBookLesson", Take<UserM, KeepLesson>, Build<&UrlMapper::MyBookLesson>},
    {LDType::LessonComp, "LessonComp", Take<UISResultModel, LogMessage>, nullptr, BuildLessonComp},
    {LDType::MovieComp, "MovieComp", Take<UISResultModel, LogMessage>, nullptr, BuildMovieComp},
    {LDType::ChildSelect, "ChildSelect", Take<UISResultModel, LogMessage>, Build<&UrlMapper::ChildSelect>},
    {LDType::PwReset, "PwReset", Take<UISResultModel, LogMessage>, Build<&UrlMapper::PwReset>},
};

}  // namespace

const RequestKind& KindOf(LDType type) {
    static constexpr RequestKind kUnassigned{LDType::END, "unassigned"};
    const auto* found = std::ranges::find(kKinds, type, &RequestKind::type);
    return found == std::end(kKinds) ? kUnassigned : *found;
}

}  // namespace pemby

// The catalogue of the content server's form requests: the address and the body of each kind.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "shell/services/AccountRecords.h"
#include "shell/services/ServiceSettings.h"

namespace pemby {

struct WebReqModel {
    std::string url;
    std::string data;  ///< The form body.
};

class UrlMapper {
public:
    /// The two records are the request layer's, and are read whenever a request is built.
    UrlMapper(const ServiceSettings& settings, const std::optional<UserM>& loginUser, const UserM& selectChild);

    std::string server_url;
    std::string server_url_video;

    WebReqModel EmailChack(const UserM& um) const;
    WebReqModel UserAdd(const UserM& um) const;
    WebReqModel ChildAdd(const UserM& um) const;
    WebReqModel ChildEdit(const UserM& um) const;
    WebReqModel ChildList(const UserM& um) const;
    WebReqModel UserLogIn(const UserM& um) const;
    WebReqModel UserLogOut(const UserM& um) const;
    WebReqModel UserEdit(const UserM& um) const;
    WebReqModel MyTovikMovie(const UserM& um) const;
    WebReqModel MyBookMovie(const UserM& um) const;
    WebReqModel GameData(const UserM& um) const;
    WebReqModel Products(const UserM& um) const;
    WebReqModel PwReset(const UserM& um) const;
    WebReqModel Notice() const;
    WebReqModel MyBookLesson() const;
    WebReqModel ChildSelect() const;
    WebReqModel LessonComp(const std::string& comp_lesson) const;
    WebReqModel MovieComp(const std::string& con_seq, const std::string& candy) const;

private:
    struct Pair {
        std::string_view key;
        std::string_view value;
    };

    /// `tail` is sent as it stands, after the encoded pairs.
    WebReqModel Form(std::string_view action, std::initializer_list<Pair> pairs, std::string_view tail = {}) const;
    WebReqModel BookContents(const UserM& um, std::string_view typeCode, std::string_view filter) const;
    /// An empty record when nobody is logged in.
    const UserM& Account() const;

    const std::optional<UserM>& loginUser_;
    const UserM& child_;
};

}  // namespace pemby

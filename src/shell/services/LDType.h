// The kinds of request that the content server answers.
#pragma once

namespace pemby {

enum class LDType {
    EmailChack = 0,
    UserAdd = 1,
    ChildAdd = 2,
    ChildEdit = 3,
    ChildList = 4,
    UserLogin = 5,
    UserLogOut = 6,
    UserEdit = 7,
    ContentLoad = 8,  ///< Names no request.
    END = 9,          ///< Names no request.
    VersionChack = 10,
    MyTovikMovie = 11,
    MyBookMovie = 12,
    GameData = 13,
    Products = 14,
    Notice = 17,
    MyBookLesson = 18,
    LessonComp = 19,
    MovieComp = 20,
    ChildSelect = 21,
    PwReset = 22
};

}  // namespace pemby

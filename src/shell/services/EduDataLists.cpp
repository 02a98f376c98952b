// The lesson data store's lists, and the chain of requests that loads them.

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"
#include "shell/services/RecordJson.h"

namespace pemby {
namespace {

struct LevelRow {
    std::string_view level;
    Color color;
};

constexpr LevelRow kLevelColors[] = {
    {"1", Color::Bytes(255, 230, 20)},
    {"2", Color::Bytes(255, 172, 216)},
    {"3", Color::Bytes(182, 245, 90)},
    {"4", Color::Bytes(147, 226, 255)},
};

}  // namespace

Content EduDataController::FindMovieMyBook(MovieTypeMybookBIG type) const {
    Content found;
    if (!ListMyBookMovieData) return found;
    for (const Content& movie : *ListMyBookMovieData) {
        if (movie.MOVIE_TYPE() != std::to_string(int(type))) continue;
        Log::Info("level:{} movietype:{} : {}", movie.LEARNING_LEVEL(), movie.MOVIE_TYPE(), movie.CONTENT_FILE());
        found = movie;
    }
    return found;
}

bool EduDataController::ListBookLevelDataLoad() {
    const Path file = SDCardPath / "BookLevelData.json";
    Log::Info("{}", file.string());
    try {
        auto books = LoadRecord<ProductsModel>(file);
        OrderBySequence(books);
        ListProductData = std::move(books.contents_list);
        return true;
    } catch (const std::exception& error) {
        Log::Error("BookLevelData.json: {}", error.what());
        return false;
    }
}

void EduDataController::EduConReSet() {
    ListChildData.reset();
    ListGameData.reset();
    ListMovieData.reset();
    ListMyBookMovieData.reset();
    ListNoticeData.reset();
}

std::optional<Color> EduDataController::LevelColor() const {
    const auto* row = std::ranges::find(kLevelColors, Level, &LevelRow::level);
    return row == std::end(kLevelColors) ? std::nullopt : std::optional(row->color);
}

void EduDataController::LevelBgChange() const {
    if (const auto color = LevelColor(); color && Camera::Main()) Camera::Main()->background = *color;
}

void EduDataController::OpenCompanionApp() const {
    if (!Device::Current().IsAndroid()) {
        Log::Warning("Not supported on this platform.");
    } else if (IsCompanionDevice) {
        Device::Current().LaunchApp(appID);
    }
}

bool EduDataController::EduDataLoadStart() {
    return SendStep(LDType::MyTovikMovie, &EduDataController::NetController_MyTovikMovieComp);
}

bool EduDataController::DataAllLoad() {
    const bool started = NetController::instance && EduDataLoadStart();
    if (!started) Log::Warning("DataAllLoad ERROR");
    return started;
}

bool EduDataController::myBookLoad() {
    return SendStep(LDType::MyBookMovie, &EduDataController::NetController_MyBookComp);
}

bool EduDataController::GameLoad() {
    return SendStep(LDType::GameData, &EduDataController::NetController_GameComp);
}

void EduDataController::NetController_MyTovikMovieComp(const Answer& o) {
    if (TakeStep(o, &EduDataController::NetController_MyTovikMovieComp, ListMovieData)) myBookLoad();
}

void EduDataController::NetController_MyBookComp(const Answer& o) {
    if (TakeStep(o, &EduDataController::NetController_MyBookComp, ListMyBookMovieData)) GameLoad();
}

void EduDataController::NetController_GameComp(const Answer& o) {
    if (TakeStep(o, &EduDataController::NetController_GameComp, ListGameData)) DataLoadComp.Raise(o);
}

bool EduDataController::SendStep(LDType kind, StepHandler handler) {
    NetController& net = *NetController::instance;
    if (!net.DataLoadForm(net.SelectChild(), kind)) return false;
    net.DataLoadComp += Bind(handler);
    return true;
}

bool EduDataController::TakeStep(const Answer& o, StepHandler handler, List<Content>& list) {
    NetController::instance->DataLoadComp -= Bind(handler);
    const auto* page = o.As<ContentsModel>();
    if (page) {
        list = page->contents_list;
    } else {
        Log::Warning("The lesson lists were not loaded: the answer is no content list.");
    }
    return page != nullptr;
}

}  // namespace pemby

/*
 * Runs the book selection as a chain of answers from `chackManager`. `Start` loads the settings
 * and begins the pack check; its answer fills the shelves and, if the pack is good, leads to the
 * version check. If that passes and a level and book are saved, the main menu opens by itself;
 * otherwise the screen waits for a click on a book, which saves the choice and opens the same
 * menu. Both checks answer through the one event `ResourceLoadComp`, so each handler is subscribed
 * just before its check and removes itself first.
 */
#include "shell/screens/books/BookSelectManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "shell/screens/buttons/BookStoreButton.h"
#include "shell/screens/common/Forms.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"
#include "shell/services/ServicePanels.h"

namespace pemby {
namespace {

/// Seconds from a good pack to the check of the app's version, for which the books can be seen before one is resumed.
constexpr float kVersionCheckDelay = 2;

std::string AppLevel() {
    return std::to_string(NetController::instance->LEVEL);
}

/// As a place on the shelves, counted from "1".
std::string CurrentBook() {
    // The choice of this session goes before the saved one, and the first book stands in when
    // there is neither.
    const std::string& chosen = EduDataController::instance->Book;
    const std::string& saved = NetController::instance->mySettingModel.EduBook;
    if (!chosen.empty()) return chosen;
    return saved.empty() ? "1" : saved;
}

}  // namespace

void BookSelectManager::Start() {
    // `VersionChack`'s answer and `CurrentBook` read these settings later, so they are loaded
    // before the checks begin.
    NetController::instance->LoadMysettingFromFile();
    StartCoroutine(CheckPack());
    ServiceView->SetActive(false);
}

Routine BookSelectManager::CheckPack() {
    // The main menu can be left while its lists are on their way, and they would be taken for the version.
    co_await UntilIdle();
    chackManager->ResourceLoadComp += Bind(&BookSelectManager::ResourceLoadComp);
    chackManager->ContentLoadChack(AppLevel());
}

void BookSelectManager::ResourceLoadComp(const std::string& str) {
    // Left subscribed, this handler would also receive the answer of the version check and take it
    // for one about the pack.
    chackManager->ResourceLoadComp -= Bind(&BookSelectManager::ResourceLoadComp);
    // Does not depend on `str`: after a failed download the shelves are still filled if the book
    // list can be loaded.
    if (EduDataController::instance->ListBookLevelDataLoad()) {
        Log::Info("북데이터 로드 완료");
        SetContent();
    }
    if (str == ResourceCode::kPackCurrent || str == ResourceCode::kPackInstalled) {
        Log::Info("{} {} 버전으로 시작 합니다.", str, str == ResourceCode::kPackCurrent ? "현재" : "새로운");
        Invoke(&BookSelectManager::VersionChack, kVersionCheckDelay);
    } else if (str == ResourceCode::kFailed) {
        TellPackFailure(*popManager);
    }
}

void BookSelectManager::VersionChack() {
    chackManager->ResourceLoadComp += Bind(&BookSelectManager::AppVersionChackLoadComp);
    chackManager->AppVersionChack(AppLevel());
}

void BookSelectManager::AppVersionChackLoadComp(const std::string& str) {
    chackManager->ResourceLoadComp -= Bind(&BookSelectManager::AppVersionChackLoadComp);
    if (str == ResourceCode::kMaintenance) {
        popManager->SettingPopup("점검중", "펨비토빅 점검중 입니다.\n 조금더 알찬 모습으로 돌아오겠습니다.", false);
    }
    // Maintenance ends here too, after its popup: no book is resumed, and the shelves stay as they
    // are.
    if (str != ResourceCode::kAppCurrent) return;
    const MySettingModel& settings = NetController::instance->mySettingModel;
    if (settings.EduLevel.empty() || settings.EduBook.empty()) {
        Log::Info("학습이력이 없습니다.");
    } else {
        Scenes::Load(SceneNames::kMainMenu);
    }
}

void BookSelectManager::SetContent() {
    const EduDataController& store = *EduDataController::instance;
    // A missing list becomes an empty one, which leaves the shelves bare.
    const std::vector<Product> books = store.ListProductData.value_or(std::vector<Product>());
    Log::Info("ListProductData.Count : {} / {}", books.size(), store.Book);
    for (int i = 0; const Product& book : books) {
        GameObject& item = glGroup->Object().Instantiate(BookStoreBox);
        BookStoreButton& button = *item.Get<BookStoreButton>();
        button.product = book;
        button.SetImage();
        LayoutAddItem(i, item);
        Log::Info("{} / {}", i, books.size());
        // The increment both moves the loop on and turns the index into a place counted from 1:
        // the first book has index 0 and is compared with "1". It has to stay after the uses of
        // `i` above.
        button.SetIcon(CurrentBook() == std::to_string(++i));
        button.MyOnClick += Bind(&BookSelectManager::Bb_MyOnClick);
    }
}

void BookSelectManager::LayoutAddItem(int /*num*/, GameObject& item) {
    PembyNook::PlaceIn(*glGroup, item);
}

void BookSelectManager::Bb_MyOnClick(GameObject& g) {
    const Product& book = g.Get<BookStoreButton>()->product.value();
    Log::Info("**WON=>{} - {}", book.product_data1, book.product_data2);
    // `CurrentBook` compares this text with a place on the shelves, so `product_data2` must hold
    // such a number for the book to be marked.
    EduDataController::instance->Book = book.product_data2;
    // Lists that arrived after the main menu was left are those of the book before.
    EduDataController::instance->EduConReSet();

    NetController& net = *NetController::instance;
    // Level and book are saved together because the resume in `AppVersionChackLoadComp` needs
    // both. The whole model is replaced, so its other fields return to their defaults.
    net.mySettingModel = {.EduBook = book.product_data2, .EduLevel = AppLevel()};
    net.SaveToMySetting(net.mySettingModel);
    Scenes::Load(SceneNames::kMainMenu);
}

}  // namespace pemby

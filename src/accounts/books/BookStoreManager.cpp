/*
 * Shows the books for the selected child and lets the parent change the current one. `Start` picks
 * the backdrop and asks for the products, whose answer fills the grid. A click records the new
 * book locally, sends it, and then either reloads the lessons or puts the old book back. Both
 * answer handlers unsubscribe first, because answers go to every subscriber.
 */
#include "accounts/books/BookStoreManager.h"

#include "accounts/common/Requests.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "shell/screens/buttons/BookStoreButton.h"
#include "shell/screens/common/Forms.h"
#include "shell/services/EduDataController.h"

namespace pemby::PembyNook {
namespace {

constexpr const char* kLessons = "학습정보";

/// The parent page selects children from the loaded list, which would bring the old book back.
void KeepInChildList(const UserM& edited) {
    List<UserM>& children = EduDataController::instance->ListChildData;
    if (!children) return;
    for (UserM& child : *children) {
        if (child.child_code == edited.child_code) child.book_no = edited.book_no;
    }
}

}  // namespace

void BookStoreManager::Start() {
    // Text that is no number counts as level 0 and is turned down like any level outside 1 to 4.
    // No retry is offered, since loading again would not select a child.
    level = ParseInt(EduDataController::instance->Level).value_or(0);
    if (level < 1 || level > int(bgImgs.size())) {
        return Explain("부모님 페이지에서 학습할 자녀를 먼저 선택해 주세요.", false);
    }
    bgImg->sprite = bgImgs[size_t(level - 1)];
    LoadProducts();
}

void BookStoreManager::Explain(const char* reason, bool mayRetry) {
    txtReason->text = reason;
    btnRetry->SetActive(mayRetry);
    Popup->SetActive(true);
}

void BookStoreManager::LoadProducts() {
    Popup->SetActive(false);
    // `Ask` does nothing while another request is under way, so the load waits its turn. The
    // selected child is read only then.
    WhenIdle(*this, Bind([this] {
        Ask(Net().SelectChild(), LDType::Products, Bind(&BookStoreManager::NetController_ProductsComp));
    }));
}

void BookStoreManager::NetController_ProductsComp(const Answer& o) {
    // If it stayed subscribed, this handler would also take the answer to a later book change and
    // add all the cells a second time.
    Net().DataLoadComp -= Bind(&BookStoreManager::NetController_ProductsComp);
    if (o.IsError()) return Explain("책 목록을 불러오지 못했어요.\n연결을 확인해 주세요.", true);
    SetContent();
}

void BookStoreManager::SetContent() {
    GameObject& grid = gridLayoutGroup->Object();
    for (const Product& product : EduDataController::instance->ListProductData.value_or(std::vector<Product>())) {
        GameObject& cell = grid.Instantiate(BookStoreBox);
        auto& button = *cell.Get<BookStoreButton>();
        button.product = product;
        button.SetImageWeb();
        LayoutAddItem(cell.SiblingIndex(), cell);
        button.MyOnClick += Bind(&BookStoreManager::Bb_MyOnClick);
    }
    MarkCurrentBook();
}

void BookStoreManager::LayoutAddItem(int /*num*/, GameObject& item) {
    PlaceIn(*gridLayoutGroup, item);
}

void BookStoreManager::MarkCurrentBook() {
    // Goes over every button, so the same pass that marks the new book clears the old mark.
    for (BookStoreButton* button : gridLayoutGroup->Object().AllInChildren<BookStoreButton>()) {
        button->iconImg->SetActive(button->product.value().product_data2 == Net().SelectChild().book_no);
    }
}

// Serves both the choice and its undoing. The child list, the selected child and the marks are all
// brought into step before the event is raised, so its listeners find the new book everywhere.
void BookStoreManager::SetBook(const std::string& book) {
    UserM child = Net().SelectChild();
    child.book_no = book;
    KeepInChildList(child);
    Net().SetSelectChild(std::move(child));
    MarkCurrentBook();
    bookChanged.Raise();
}

void BookStoreManager::Bb_MyOnClick(GameObject& g) {
    // A click during another request is dropped before anything changes. Otherwise `Ask` would
    // refuse to send, and no answer would come to undo the local change.
    if (!Net().Idle()) return;
    const Product& product = g.Get<BookStoreButton>()->product.value();
    Log::Info("{} - {}", product.product_data1, product.product_data2);
    Tell(*popupManager, kLessons, "선택한 학습정보 데이터를 로드 합니다.", 3);
    // Must be saved before `SetBook` overwrites it. The request in turn must follow `SetBook`,
    // because it sends the selected child with the new book.
    bookBefore_ = Net().SelectChild().book_no;
    SetBook(product.product_data2);
    Ask(Net().SelectChild(), LDType::ChildEdit, Bind(&BookStoreManager::NetController_ChildEditComp));
}

void BookStoreManager::NetController_ChildEditComp(const Answer& o) {
    Net().DataLoadComp -= Bind(&BookStoreManager::NetController_ChildEditComp);
    if (o.IsError()) {
        SetBook(bookBefore_);
        return TellFailure(*popupManager, kLessons);
    }
    EduDataController::instance->EduDataLoadStart();
    // Followed only once the load has started, since an idle request layer would count as its end.
    // A failure here leaves the new book chosen.
    WhenLessonsEnd(*this, Bind([this](bool loaded) {
        if (!loaded) TellFailure(*popupManager, kLessons);
    }));
}

}  // namespace pemby::PembyNook

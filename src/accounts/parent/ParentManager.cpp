/*
 * Runs the parent page as chains of callbacks around the shared data store and the network object.
 * Start draws the stored children or asks for them. A tap on a card requests the selection, has
 * the level's pack checked and then loads the lessons; EndSelection closes that chain, whether it
 * succeeded or not, and lifts the veil. Adding a child drops the stored list and loads it anew.
 * The handlers of network answers unhook themselves on entry, so that they don't react to the
 * answers of later requests.
 */
#include "accounts/parent/ParentManager.h"

#include "accounts/common/Requests.h"
#include "accounts/parent/ChildBox.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "shell/screens/common/Forms.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/services/EduDataController.h"

namespace pemby::PembyNook {
namespace {

constexpr const char* kAdding = "자녀등록";
// Seconds.
constexpr int kMessageTime = 3;
constexpr float kReloadDelay = 0.5f;
constexpr float kLessonDelay = 1;

EduDataController& Store() {
    return *EduDataController::instance;
}

/// The lists must not pass for those of a child who has been selected since.
void ForgetLessons() {
    Store().ListMovieData.reset();
    Store().ListMyBookMovieData.reset();
    Store().ListGameData.reset();
}

}  // namespace

void ParentManager::Start() {
    Store().PrevScenesName = SceneNames::kParent;
    EventPopup->CloseClick();
    ConChackView->SetActive(false);
    DroupDownData();
    // Without a notice the strip keeps the text that the scene gave it.
    if (const List<Content>& notices = Store().ListNoticeData; notices && !notices->empty()) {
        txtNoticeTitle->text = notices->front().title;
    }
    ChildAddClose();
    // A stored list goes straight to the handler with an empty answer, so stored and fetched
    // children are drawn by the same code.
    if (Store().ListChildData) {
        ChildList_DataLoadComp({});
    } else {
        ChildListSet();
    }
    ResetForm();
}

void ParentManager::ResetForm() {
    txtCName->SetText("");
    for (const Ref<Dropdown>& choice : {ddLevel, ddYYYY, ddMM, ddDD}) choice->SetValue(0);
}

void ParentManager::ChildListSet() {
    // Hidden at once rather than when the request starts, so that a second tap can't queue another
    // load.
    btnRetry->SetActive(false);
    WhenIdle(*this, Bind([this] {
        // Clears the add card too, since it lives in the same group; the handler puts it back.
        // Without this a reload would show the children twice.
        DestroyChildren(ChildGroup->Object());
        Store().ListChildData.reset();
        Ask(Account(), LDType::ChildList, Bind(&ParentManager::ChildList_DataLoadComp));
    }));
}

void ParentManager::ChildList_DataLoadComp(const Answer& o) {
    Net().DataLoadComp -= Bind(&ParentManager::ChildList_DataLoadComp);
    // A missing list counts as an empty one, so after a failure the page still offers the add
    // card.
    const std::vector<UserM> children = Store().ListChildData.value_or(std::vector<UserM>());
    Log::Info("Children: {}", children.size());

    GameObject& group = ChildGroup->Object();
    for (const UserM& child : children) {
        // ShowSelection finds the selected child by code, so a record without one could not be
        // matched properly.
        if (child.child_code.empty()) continue;
        GameObject& card = group.Instantiate(ChildBox);
        LayoutAddItem(card.SiblingIndex(), card);
        // The qualified name is needed because the member template `ChildBox` hides the class of
        // that name here.
        auto& box = *card.Get<PembyNook::ChildBox>();
        box.userM = child;
        box.SetChuildData();
        box.MyOnClick += Bind(&ParentManager::Bb_MyOnClick);
    }
    GameObject& addCard = group.Instantiate(ChildAddBox);
    addCard.Get<Button>()->onClick += Bind(&ParentManager::ChildAddClick);
    LayoutAddItem(addCard.SiblingIndex(), addCard);
    ChildGroup->Apply();

    ShowSelection();
    // Comes after ShowSelection, which writes the same status text and would replace the error
    // message.
    btnRetry->SetActive(o.IsError());
    if (o.IsError()) txtStatus->text = "자녀 목록을 불러오지 못했어요.";
}

void ParentManager::LayoutAddItem(int /*num*/, GameObject& item) {
    PlaceIn(*ChildGroup, item);
}

void ParentManager::ShowSelection() {
    const UserM& selected = Net().SelectChild();
    const auto cards = ChildGroup->Object().AllInChildren<PembyNook::ChildBox>();
    bool ready = false;
    for (PembyNook::ChildBox* card : cards) {
        // `ListGameData` stands for all the lessons: while it is empty no card is marked, even
        // that of the selected child.
        const bool chosen = Store().ListGameData && card->userM.child_code == selected.child_code;
        card->chosenMark->SetActive(chosen);
        ready = ready || chosen;
    }
    btnLearn->SetActive(ready);
    if (ready) {
        txtStatus->text = fmt::format("{} 어린이의 학습이 준비됐어요.", selected.cname);
    } else {
        txtStatus->text = cards.empty() ? "먼저 자녀를 등록해 주세요." : "학습할 자녀의 카드를 눌러 주세요.";
    }
}

void ParentManager::Bb_MyOnClick(GameObject& g) {
    // Taps are dropped while a request is under way, as a second selection would mix its answer
    // with the first.
    if (!Net().Idle()) return;
    const UserM& child = g.Get<PembyNook::ChildBox>()->userM;
    Log::Info("{} / {}", child.name, child.child_code);
    Net().SetSelectChild(child);
    Ask(child, LDType::ChildSelect, Bind(&ParentManager::SelectChild_DataLoadComp));

    // The old lessons must go before ShowSelection runs, or the tapped card would be marked as
    // ready with the previous child's lists. The status is set last because ShowSelection
    // overwrites it.
    ForgetLessons();
    ShowSelection();
    txtStatus->text = fmt::format("{} 어린이의 학습을 준비하고 있어요.", child.cname);
    ConChackView->SetActive(true);
}

void ParentManager::SelectChild_DataLoadComp(const Answer& o) {
    Net().DataLoadComp -= Bind(&ParentManager::SelectChild_DataLoadComp);
    // Completed lessons and edits of the account name the child by this field, and would name the one before.
    if (Accepted(o) && Net().LoginUser) Net().LoginUser->select_child = Net().SelectChild().child_code;
    // Hooked up before the check starts, so that a result that comes at once is not missed.
    chackManager->ResourceLoadComp += Bind(&ParentManager::ResourceLoadComp);
    chackManager->ContentLoadChack(Net().SelectChild().learning_level);
}

void ParentManager::ResourceLoadComp(const std::string& code) {
    chackManager->ResourceLoadComp -= Bind(&ParentManager::ResourceLoadComp);
    // These two codes lead on to the lessons; any other ends the selection with the failure text.
    if (code != ResourceCode::kPackCurrent && code != ResourceCode::kPackInstalled) return EndSelection(false);
    Log::Info("The pack of level {} is ready.", Net().SelectChild().learning_level);
    Invoke(&ParentManager::EduDataLoad, kLessonDelay);
}

void ParentManager::EduDataLoad() {
    Store().EduDataLoadStart();
    // The veil stays up until EndSelection is called with the outcome.
    WhenLessonsEnd(*this, Bind(&ParentManager::EndSelection));
}

void ParentManager::EndSelection(bool ready) {
    ConChackView->SetActive(false);
    chackManager->ContentChacView->SetActive(false);
    ShowSelection();
    // Written after ShowSelection, whose own status text would otherwise replace it.
    if (!ready) txtStatus->text = "학습을 준비하지 못했어요. 연결을 확인하고 다시 눌러 주세요.";
}

void ParentManager::ChildAddClick() {
    ChildAddView->SetActive(true);
    txtCName->Select();
}

void ParentManager::AddChild() {
    Log::Info("{}/{}/{}", ddYYYY->Caption(), ddMM->Caption(), ddDD->Caption());
    UserM child;
    child.parent_code = Account().user_code;
    child.name = txtCName->GetText();
    // The choices count from 0 and the levels from 1, so the third entry, value 2, is sent as "3".
    child.learning_level = std::to_string(ddLevel->Value() + 1);
    child.birthday = fmt::format("{}.{}.{}", ddYYYY->Caption(), ddMM->Caption(), ddDD->Caption());

    // The order matters, since the first complaint that holds is the one told; none of them lets
    // the request go out.
    const Complaint complaints[] = {
        {child.name.empty(), "자녀이름을 입력하세요."},
        {child.parent_code.empty(), "부모정보가 없습니다."},
    };
    if (TellFirst(*popManager, kAdding, complaints, kMessageTime)) return;
    Ask(child, LDType::ChildAdd, Bind(&ParentManager::ChileAddComp));
}

void ParentManager::ChileAddComp(const Answer& o) {
    Net().DataLoadComp -= Bind(&ParentManager::ChileAddComp);
    // A failed request leaves the form filled, so that the parent can try again without retyping.
    // Any other answer empties it, even one that is not accepted.
    if (o.IsError()) return TellFailure(*popManager, kAdding);
    ResetForm();
    if (!Accepted(o)) return;

    Log::Info("자녀등록 성공.");
    ForgetLessons();  // The request layer has selected the new child.
    ChildAddClose();
    Tell(*popManager, "자녀등록성공", "등록한 자녀를 선택하세요.", kMessageTime);
    Store().ListChildData.reset();  // Also if the page is left before it has reloaded the list.
    Invoke(&ParentManager::ChildListSet, kReloadDelay);
}

void ParentManager::OderListClick() {
    Scenes::Load(SceneNames::kBookStore);
}

void ParentManager::EventViewClick() {
    Log::Info("이벤트 팝업 오픈");
    // The dialog is switched on before it is filled, and `true` makes it show even on a day that
    // was ticked off.
    EventPopup->eventPop->SetActive(true);
    EventPopup->EventPopViewStart(true);
}

void ParentManager::GuideViewClick() {
    Scenes::Load(SceneNames::kGuide);
}

void ParentManager::CCLClick(int num) {
    // The level is handed over through the store, so it has to be set before the scene changes.
    Store().CurriculumLevel = num;
    Scenes::Load(SceneNames::kCurriculum);
}

}  // namespace pemby::PembyNook

/*
 * Fills the bar from the lesson data store, turns taps on the tabs into scene changes or the story
 * movie, and runs the sum that guards the parents' page. Each button is bound to its index, which
 * is the tab's number or the key's digit. The chosen tab is kept in the store's curSceneNum, from
 * which Start lights it again. KeyPadOpen sets the answer that KeyPadBtnClick checks after each
 * key.
 */
#include "shell/screens/tabs/TopBarABManager.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scene.h"
#include "shell/screens/common/LessonContent.h"
#include "shell/screens/tabs/Tab.h"
#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"

namespace pemby {
namespace {

constexpr Color kCurrentTab = Color::Bytes(250, 90, 75);
constexpr int kLeastFactor = 2;
constexpr int kGreatestFactor = 8;
// Enough for the greatest product, 8x8 = 64.
constexpr size_t kAnswerDigits = 2;
/// Seconds for which a right answer stays to be seen.
constexpr float kGateDelay = 0.7f;

}  // namespace

void TopBarABManager::Start() {
    TopBarDataChange();
    // num is captured by value, so each handler keeps its own number while i moves on.
    for (int i = 0; const Ref<Button>& tab : btnsScene) tab->onClick += Bind([this, num = i++] { SceneBtnClick(num); });
    Highlight(EduDataController::instance->curSceneNum);
    for (int i = 0; const Ref<Button>& key : btnsKeys) key->onClick += Bind([this, num = i++] { KeyPadBtnClick(num); });
    CloseKeyPad();
}

void TopBarABManager::TopBarDataChange() {
    const EduDataController& store = *EduDataController::instance;
    Log::Info(" => TopBarDataChange {} {}", store.Level, store.Book);
    const std::optional<int> level = ParseInt(store.Level);
    const std::optional<int> book = ParseInt(store.Book);
    // Without a usable level and book the bar stays as it is. Level 3 takes entry 2 of each list,
    // so level 0 or one past the pictures must be turned away before the lookup.
    if (!level || !book || *level < 1 || *level > std::ssize(levelbgsp)) return;
    character->sprite = charactersp.at(size_t(*level - 1));
    ShowLevelAndBook(*level, *book);
    // Escaped because a text can hold markup, and a child's name must not be read as such.
    txtNmae->text = Text::Escape(NetController::instance->SelectChild().cname);
}

void TopBarABManager::ShowLevelAndBook(int level, int book) {
    imgLevelBg->sprite = levelbgsp.at(size_t(level - 1));
    txtLevel->text = fmt::format("LEVEL{}", level);
    txtBook->text = fmt::format("BOOK{}", book);
}

void TopBarABManager::testbgch() {
    tint = (tint + 1) % int(levelbgsp.size());
    ShowLevelAndBook(tint + 1, tint + 1);
}

void TopBarABManager::Highlight(int num) {
    for (int i = 0; const Ref<Image>& picture : imgsSelectBtn)
        picture->color = i++ == num ? kCurrentTab : Palette::kWhite;
}

void TopBarABManager::SceneBtnClick(int num) {
    Log::Info("{}", num);
    EduDataController::instance->curSceneNum = num;
    Highlight(num);
    SceneOnClick.Raise(num);
    const NetController& net = *NetController::instance;
    if (Tab(num) == Tab::Story && net.LoggedIn() && net.LoginUser->tutorial != "Y") return;
    SceneChange(num);
}

void TopBarABManager::SceneChange(int num) {
    // The story's scene in kTabs is null, so it has to be caught before the lookup below.
    if (Tab(num) == Tab::Story) {
        StoryEm = EduDataController::instance->FindMovieMyBook(MovieTypeMybookBIG::STORYBOX);
        SingleVideoPlay(StoryEm);
    } else if (size_t(num) < kTabs.size()) {
        Scenes::Load(kTabs[size_t(num)].scene);
    }
}

void TopBarABManager::KeyPadOpen() {
    keyPadPop->SetActive(true);
    AnswerBack();
    const int a = Random::Range(kLeastFactor, kGreatestFactor + 1);
    const int b = Random::Range(kLeastFactor, kGreatestFactor + 1);
    txtQuestion->text = fmt::format("{}x{} = ?", a, b);
    answer = a * b;
}

void TopBarABManager::KeyPadBtnClick(int num) {
    txtAnswer->text += std::to_string(num);
    // Checked after each key, so a one-digit product passes at once. For 6x7 the 4 alone fails but
    // stays, 42 passes, and 45 is cleared for a new try.
    if (ParseInt(txtAnswer->text) == answer) {
        Log::Info("정답입니다. 부모님 페이지로 이동 합니다.");
        Invoke(&TopBarABManager::SceneParent, kGateDelay);
    } else {
        if (txtAnswer->text.size() == kAnswerDigits) AnswerBack();
        Log::Info("오답입니다.");
    }
}

void TopBarABManager::AnswerBack() {
    txtAnswer->text.clear();
}

void TopBarABManager::CloseKeyPad() {
    keyPadPop->SetActive(false);
}

void TopBarABManager::SceneParent() {
    CloseKeyPad();
    Scenes::Load(SceneNames::kParent);
}

}  // namespace pemby

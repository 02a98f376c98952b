#include "accounts/developer/TestLaunchers.h"

#include "kit/DeveloperSettings.h"
#include "platform/core/Log.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextButton.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/screens/widgets/SmallWidgets.h"
#include "shell/screens/widgets/ToolBoard.h"
#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"

namespace pemby {

using PembyNook::TestSceneManager;

void TestSceneManager::DataLoad() {
    constexpr float kLoadTime = 2;
    UserM parent;
    parent.user_code = "3";
    parent.name = "부3";
    UserM child;
    child.user_code = "4";
    child.name = "부3자1";
    child.parent_code = "3";
    child.lesson_no = "3";
    child.learning_level = level->GetText();
    child.book_no = book->GetText();

    NetController::instance->SetSelectChild(child);
    NetController::instance->LoginUser = parent;
    EduDataController::instance->EduDataLoadStart();
    Invoke(&TestSceneManager::nextScene, kLoadTime);
}

void TestSceneManager::nextScene() {
    Scenes::Load(SceneNames::kLesson);
}

void TestSceneManager::testAAAA() {
    NetController::instance->DataLoadSSH(
        {.url = DeveloperSettings::current.server + "/actions/ProductList?cmd=json_list",
         .data = "&level=2&search_category=LEVEL"});
}

void TestSceneManager::Notice_DataLoadComp(const Answer&) {
    NetController::instance->DataLoadComp -= Bind(&TestSceneManager::Notice_DataLoadComp);
    Scenes::Load(SceneNames::kParent);
}

void sampleScene::OnClickButton(const Text& text) {
    Scenes::Load(text.Plain());
}

void FirstTest::clickFirstOpen() {
    Log::Info("click first bntton");
    Scenes::Load(SceneNames::kNetworkGuide);
}

namespace {

InputField& AddNumberField(GameObject& board, const std::string& label, float x) {
    AddText(board, label, {.at = {x, 190}, .frame = {{200, 0}}, .style = Form::Lettering(Form::kFontSize)});
    InputField& field = AddInputField(board, label, {.at = {x, 135}, .frame = {{200, 60}}, .characterLimit = 2});
    field.SetText("1");
    return field;
}

void AddSceneButtons(GameObject& board) {
    GameObject& grid = AddFrame(board, "Scenes", {{1040, 170}}, {0, -170});
    auto& layout = grid.Add<GridLayout>();
    layout.cellSize = {320, 64};
    layout.spacing = {24, 24};
    auto& loader = grid.Add<sampleScene>();
    for (const char* scene : {SceneNames::kIntro, SceneNames::kBookSelect, "UserMgrScene", "ContentCheckScene",
                              "DownloadAssetBundleScene"}) {
        Button& button = AddTextButton(grid, scene, scene, {.color = Palette::kSky, .fontSize = 22});
        button.onClick +=
            loader.Bind([&button] { sampleScene::OnClickButton(*button.Object().GetInChildren<Text>()); });
    }
    AddTextButton(grid, "First", "네트워크 안내",
                  {.color = Palette::kViolet, .onClick = grid.Add<FirstTest>().Bind(&FirstTest::clickFirstOpen)});
}

}  // namespace

void BuildTestLauncher(Scene& scene) {
    GameObject& board = AddToolBoard(scene, "테스트 실행기");
    AddImage(board, "characters/pemby", {.at = {440, 130}, .frame = {{190, 230}}, .preserveAspect = true})
        .Object()
        .Add<RotateAniUtil>()
        .isMov = true;
    auto& manager = board.Add<TestSceneManager>();
    manager.level = AddNumberField(board, "레벨", -400);
    manager.book = AddNumberField(board, "권", -170);
    AddTextButton(board, "Load", "수업 열기",
                  {.at = {100, 135},
                   .color = Palette::kLeaf,
                   .tabStop = true,
                   .onClick = manager.Bind(&TestSceneManager::DataLoad)});
    AddTextButton(board, "Request", "테스트 서버에 요청",
                  {.at = {100, 40}, .fontSize = 24, .onClick = manager.Bind(&TestSceneManager::testAAAA)});
    AddSceneButtons(board);
}

}  // namespace pemby

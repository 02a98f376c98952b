// The looks of the content checker: the choices at the top, and the progress beside what is missing.

#include "accounts/developer/LocalSearchPath.h"
#include "platform/ui/TextButton.h"
#include "platform/ui/Toggle.h"
#include "shell/screens/widgets/ToolBoard.h"

namespace pemby {
namespace {

constexpr float kChoicesY = 190;
constexpr Vec2 kPaneSize{520, 310};
constexpr float kPaneX = 272;
constexpr TextStyle kPaneText{.fontSize = 17, .font = Font::Parent, .align = Anchor::kTopLeft};

Text& AddLine(GameObject& board, Vec2 at, float width, float fontSize) {
    return AddText(board, "", {.at = at, .frame = {{width, 0}}, .style = Form::Lettering(fontSize)});
}

GameObject& AddPane(GameObject& board, float x) {
    return AddRounded(board, "Pane", Form::kRadius, {.at = {x, -68}, .frame = {kPaneSize}, .color = Palette::kInk})
        .Object();
}

void AddChoices(GameObject& board, LocalSearchPath& checker) {
    auto& choice = board.Add<DropDownList>();
    checker.dropDownList = choice;
    const auto add = [&](const char* name, float x, void (DropDownList::*changed)(int)) -> Dropdown& {
        return AddDropdown(
            board, name,
            {.at = {x, kChoicesY}, .frame = {{250, 56}}, .fontSize = 21, .onValueChanged = choice.Bind(changed)});
    };
    choice.levelDropdown = add("Level", -407, &DropDownList::LevelDropDown_IndexChanged);
    choice.bookDropdown = add("Book", -143, &DropDownList::BookDropDown_IndexChanged);
    choice.selectedName = AddLine(board, {-407, 268}, 250, Form::kFontSize);
    AddTextButton(board, "Search", "검사",
                  {.at = {452, kChoicesY},
                   .frame = {{160, 56}},
                   .tabStop = true,
                   .onClick = checker.Bind(&LocalSearchPath::OnSearchEnter)});
}

void AddFolderToggles(GameObject& board, LocalSearchPath& checker) {
    GameObject& group = board.AddChild("Folders", {0, kChoicesY});
    checker.toggleGroup = group;
    Toggle& installed =
        AddToggle(group, "Installation", {.at = {90, 0}, .frame = {{170, 44}}, .label = "설치 폴더", .fontSize = 21});
    Toggle& data = AddToggle(
        group, "Data", {.at = {270, 0}, .frame = {{180, 44}}, .label = "데이터 폴더", .on = true, .fontSize = 21});
    for (const auto& [one, other] : {std::pair{&installed, &data}, std::pair{&data, &installed}}) {
        one->onValueChanged += checker.Bind([&checker, other = other](bool on) {
            other->SetOn(!on);
            checker.SearchFolder_IndexChanged();
        });
    }
}

}  // namespace

void BuildContentChecker(Scene& scene) {
    GameObject& board = AddToolBoard(scene, "콘텐츠 검사");
    auto& checker = board.Add<LocalSearchPath>();
    AddChoices(board, checker);
    AddFolderToggles(board, checker);

    checker.sceneScrollText = AddLine(board, {-kPaneX, 114}, kPaneSize.x, 19);
    checker.searchScrollRect =
        AddScrollView(AddPane(board, -kPaneX), "Progress", {.frame = Frame::Stretched(14), .bars = true});
    checker.searchText = AddText(*checker.searchScrollRect->content, "",
                                 {.frame = {{0, 0}, Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop},
                                  .color = Palette::kCard,
                                  .style = kPaneText});

    checker.jsonScrollText = AddLine(board, {kPaneX, 114}, kPaneSize.x, 19);
    checker.missingTxt = AddText(AddPane(board, kPaneX), "",
                                 {.frame = Frame::Stretched(14), .color = Palette::kPink, .style = kPaneText});

    checker.infoTxt = AddLine(board, {0, -246}, 2 * kPaneX + kPaneSize.x, 18);
    checker.debugInfo = AddLine(board, {0, -280}, 2 * kPaneX + kPaneSize.x, Form::kFontSize);
}

}  // namespace pemby

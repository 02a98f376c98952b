// The guide: six cards that tell a parent how the app is used.
#include "accounts/AccountScenes.h"
#include "accounts/topbar/PTopBarManager.h"
#include "shell/screens/common/Forms.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/services/EduDataController.h"

namespace pemby::PembyNook {
namespace {

/// Sees to it that the top bar leads back to the parent page.
class GuideManager : public Component {
    void Start() override { EduDataController::instance->PrevScenesName = SceneNames::kGuide; }
};

// Holds bare pointers and owns nothing. That is fine for the string literals of the table below,
// which last as long as the program, and it lets the table be constexpr.
struct Tip {
    const char* icon;
    const char* heading;
    const char* text;
};

// The order here is the order on the page: a tip's index gives both its printed number and its
// place in the grid of two columns and three rows. A seventh tip would land on a fourth row, a
// full pitch below the third.
constexpr std::array kTips{
    Tip{"child", "아이를 등록해요",
        "부모님 페이지에서 이름과 레벨을 정해 등록하고, 카드를 눌러 학습할 아이를 골라 주세요. "
        "처음 고를 때 학습 자료를 내려받아요."},
    Tip{"books", "책을 골라요",
        "책마다 배우는 소리와 낱말이 달라요. 첫 번째 책부터 차례로 해 보세요. 책을 바꾸면 영상과 게임도 함께 "
        "바뀌어요."},
    Tip{"movie", "보고 따라 말해요",
        "수업 영상으로 낱말을 만나고, 노래와 챈트, 이야기로 되풀이해요. 영상은 인터넷으로 재생하니 와이파이를 권해요."},
    Tip{"game", "놀면서 익혀요",
        "게임에서 맞힐 때마다 사탕이 모여요. 틀려도 괜찮으니 아이가 듣고 스스로 고를 때까지 기다려 주세요."},
    Tip{"clock", "하루 15분이면 충분해요",
        "노래 한 곡과 게임 한두 개가 알맞아요. 한 번에 오래 하기보다 날마다 조금씩 하고, 소리 내어 말하면 칭찬해 "
        "주세요."},
    Tip{"lock", "부모님 페이지는 잠겨 있어요",
        "학습 화면에서는 곱셈 문제를 풀어야 들어올 수 있어요. 회원정보와 설정은 위쪽 메뉴에서 바꿀 수 있어요."},
};

void AddTip(GameObject& page, int index) {
    constexpr Vec2 kSize{590, 184};
    // Card size plus the gaps, so 610 across and 200 down from one centre to the next.
    constexpr Vec2 kPitch = kSize + Vec2{20, 16};
    const Tip& tip = kTips.at(size_t(index));
    const int row = index / 2;
    // The grid is centred on the page. Index 0 gives (-0.5, 1) times the pitch, which is (-305,
    // 200) at the top left; index 3 is column 1 of row 1 and gives (305, 0).
    GameObject& card = AddCard(page, tip.icon, Vec2{float(index % 2) - 0.5f, float(1 - row)} * kPitch, kSize);
    AddImage(card, "kit/ui/disc", {.at = {-208, 0}, .frame = {{136, 136}}, .color = Color::Hex(0xd9f5f2)});
    AddIcon(card, tip.icon, {-208, 0}, 96);
    AddText(card, fmt::format("<color=#f2643f>{}</color>  {}", index + 1, tip.heading),
            {.at = {74, 52}, .frame = {{390, 0}}, .style = {.fontSize = 29, .align = Anchor::kLeft}});
    AddCopy(card, tip.text,
            {.at = {74, -26}, .size = {390, 102}, .fontSize = 20, .align = Anchor::kTopLeft, .bold = false});
}

}  // namespace

// The page is moved down by half the bar's height, which centres the grid in the space that the
// top bar leaves free.
void BuildGuide(Scene& scene) {
    GameObject& canvas = AddParentPlace(scene, "study");
    scene.Add("GuideManager").Add<GuideManager>();
    AddParentTopBar(canvas, "").TopBgChange(0);
    GameObject& page = canvas.AddChild("Page", {0, -kParentBarHeight / 2});
    for (int index = 0; index < int(kTips.size()); ++index) AddTip(page, index);
}

}  // namespace pemby::PembyNook

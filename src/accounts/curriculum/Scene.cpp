// The curriculum: three illustrated cards on a level's aims, its books and how to play along at home.
#include "accounts/AccountScenes.h"
#include "accounts/curriculum/CurriculumManager.h"
#include "platform/core/Strings.h"
#include "shell/screens/common/Forms.h"
#include "shell/services/EduDataController.h"

namespace pemby::PembyNook {
namespace {

struct Level {
    const char* subject;
    const char* aims;
    const char* books;  ///< A line each: the title, a bar, and what it teaches. They follow sample/curriculum.
    const char* atHome;
};

constexpr std::array kLevels{
    Level{"알파벳과 첫소리",
          "영어를 처음 만나는 아이를 위한 단계예요.\n\n"
          "a부터 z까지 스물여섯 글자의 모양과 소리를 익히고, apple의 a처럼 낱말의 첫소리를 찾아요.\n\n"
          "6권과 11권은 앞에서 배운 글자를 복습하는 방학 책이에요.",
          "Pemby's Picnic|a b c\nWhose Egg Is It?|d e f\nA Gift for Goat|g h i\nKoala's Kite|j k l\n"
          "Good Night, Monkey|m n o\nThe Vacation Bus|a~o 복습\nThe Queen's Rainbow|p q r\nTurtle's Umbrella|s t u\n"
          "What Is in the Box?|v w x\nZebra's Yoyo|y z\nA Snowman for Pemby|p~z 복습",
          "챈트에 맞춰 손뼉을 치며 첫소리를 따라 해 보세요.\n\n"
          "집 안에서 ball, banana처럼 같은 소리로 시작하는 물건을 함께 찾아보세요.\n\n"
          "글자 이름보다 소리를 먼저 들려주세요."},
    Level{"단모음 낱말",
          "알파벳 소리를 아는 아이를 위한 단계예요.\n\n"
          "짧은 모음 a, e, i, o, u를 구별하고, 소리를 이어 cat, pig, bug 같은 낱말을 읽어요.\n\n"
          "끝소리가 같은 낱말을 묶어서 익혀요.",
          "Where Is the Hat?|단모음 a: -at -an -ap\nThe Pig in a Wig|단모음 e, i: -en -et -ed -ig -in\n"
          "The Bug in the Mug|단모음 o, u: -og -ox -ug -un -ut",
          "c, a, t를 천천히 소리 낸 뒤 점점 빠르게 이어 보세요.\n\n"
          "cat, hat, bat처럼 첫 글자만 바꾸는 말놀이를 해 보세요.\n\n"
          "막히면 답 대신 첫소리만 알려 주세요."},
    Level{"이어지는 자음",
          "짧은 낱말을 읽는 아이를 위한 단계예요.\n\n"
          "cl, dr, st처럼 자음 두 개가 이어지는 소리를 듣고 구별해요.\n\n"
          "clock, dragon, star처럼 조금 더 긴 낱말을 읽고 철자를 맞춰요.",
          "A Plane in the Clouds|l과 잇기: cl fl gl pl\nThe Dragon's Drum|r과 잇기: cr dr fr tr\n"
          "Snail and the Star|s와 잇기: sk sn sp st sw",
          "두 자음 사이에 '으'를 넣지 않고 한 번에 소리 내 보세요.\n\n"
          "snail, snake, snowman처럼 시작이 같은 낱말을 번갈아 말해 보세요.\n\n"
          "이야기를 본 뒤 나온 낱말을 그려 보세요."},
    Level{"짧은 문장",
          "낱말 읽기에 익숙한 아이를 위한 단계예요.\n\n"
          "할 수 있는 일, 좋아하는 음식, 날씨와 옷을 짧은 문장으로 묻고 답해요.\n\n"
          "낱말을 차례대로 놓아 스스로 문장을 만들어요.",
          "Yes, I Can!|할 수 있는 일: I can, Can you\nSoup for Everyone|음식: I like, Do you like\n"
          "What a Day!|날씨와 옷: It is, Put on",
          "\"Can you dance?\" 하고 물은 뒤 몸으로 답하게 해 보세요.\n\n"
          "밥을 먹을 때 \"I like rice.\"처럼 한 문장씩 말해 보세요.\n\n"
          "아침마다 창밖 날씨를 영어로 이야기해 보세요."},
};

constexpr Vec2 kTextSize{336, 316};
constexpr float kTextY = -114;

CurriculumManager::Pictures PicturesOf(int level) {
    const auto get = [level](const char* card) {
        return Sprites::Get(fmt::format("accounts/curriculum/{}_{}", card, level));
    };
    return {get("aims"), get("books"), get("home")};
}

/// Gives its picture, whose parent is the card.
Image& AddColumn(GameObject& page, int column, const std::string& heading, SpritePtr picture) {
    constexpr float kPitch = 406;
    GameObject& card = AddCard(page, heading, {float(column - 1) * kPitch, 0}, {388, 584});
    Image& image = AddImage(card, "", {.at = {0, 196}, .frame = {{360, 164}}});
    image.sprite = std::move(picture);
    AddText(card, heading,
            {.at = {0, 80}, .frame = {{kTextSize.x, 0}}, .style = {.fontSize = 30, .align = Anchor::kLeft}});
    return image;
}

void AddProse(GameObject& card, const char* text) {
    AddCopy(card, text,
            {.at = {0, kTextY}, .size = kTextSize, .fontSize = 23, .align = Anchor::kTopLeft, .bold = false});
}

/// A few books get two lines each, and many get one.
void AddBooks(GameObject& card, const std::vector<std::string>& books) {
    const bool roomy = books.size() <= 4;
    const float pitch = roomy ? 96 : kTextSize.y / float(books.size());
    float y = kTextY + kTextSize.y / 2 - 14;
    int number = 0;
    for (const std::string& book : books) {
        const std::vector<std::string> fields = Split(book, '|');
        const auto addLine = [&](const std::string& text, float indent, float drop, Color color, Vec2 align) {
            const Vec2 size{kTextSize.x - indent, 30};
            AddCopy(card, text, {{indent / 2, y - drop}, size, roomy ? 21.0f : 18.0f, color, align});
        };
        addLine(fmt::format("{}권", ++number), 0, 0, Tone::kMain, Anchor::kLeft);
        addLine(fields.at(0), 48, 0, Palette::kInk, Anchor::kLeft);
        addLine(fields.at(1), 48, roomy ? 32 : 0, Tone::kSecond, roomy ? Anchor::kLeft : Anchor::kRight);
        y -= pitch;
    }
}

}  // namespace

void BuildCurriculum(Scene& scene) {
    GameObject& canvas = AddParentPlace(scene, "study");
    auto& manager = scene.Add("CurriculumManager").Add<CurriculumManager>();
    manager.pTop = AddParentTopBar(canvas, "Curriculum");
    manager.curriImgs01 = PicturesOf(1);
    manager.curriImgs02 = PicturesOf(2);
    manager.curriImgs03 = PicturesOf(3);
    manager.curriImgs04 = PicturesOf(4);

    // Without a chosen level the page is the first one's.
    const auto index = size_t(EduDataController::instance->CurriculumLevel - 1);
    const Level& level = kLevels[index < kLevels.size() ? index : 0];
    const std::vector<std::string> books = Split(level.books, '\n');

    GameObject& page = canvas.AddChild("Page", {0, -kParentBarHeight / 2});
    manager.loadImg01 = AddColumn(page, 0, level.subject, manager.curriImgs01[0]);
    manager.loadImg02 = AddColumn(page, 1, fmt::format("책 {}권으로 배워요", books.size()), manager.curriImgs01[1]);
    manager.loadImg03 = AddColumn(page, 2, "집에서 함께해요", manager.curriImgs01[2]);
    AddProse(*manager.loadImg01->Object().Parent(), level.aims);
    AddBooks(*manager.loadImg02->Object().Parent(), books);
    AddProse(*manager.loadImg03->Object().Parent(), level.atHome);
}

}  // namespace pemby::PembyNook

/*
 * Builds the dialog for either of two fixed documents. The enum picks the document, whose title
 * goes to the dialog, and a loop then sets its clauses one below the other under a banner.
 */
#include "shell/screens/common/Terms.h"

#include "shell/screens/common/Forms.h"

namespace pemby {

using namespace PembyNook;

namespace {

struct Clause {
    const char* heading;
    const char* text;
};

// The array is filled from the front: a document with fewer than four clauses would leave null
// pointers in the rest, which the loop would still hand to AddCopy, and one with more would not
// compile.
struct Document {
    const char* title;
    std::array<Clause, 4> clauses;
};

constexpr Document kPrivacy{
    "개인정보 수집·이용 안내 (예시)",
    {{{"1. 수집하는 항목",
       "보호자의 이메일 주소, 비밀번호, 이름, 전화번호와 자녀의 이름, 생년월일, 학습 레벨, 학습 기록을 수집합니다."},
      {"2. 이용 목적", "회원을 확인하고, 자녀에게 맞는 학습 자료를 제공하며, 비밀번호를 다시 보내 드리는 데 씁니다."},
      {"3. 보관 기간", "회원 자격이 유지되는 동안 보관하고, 삭제를 요청하시면 지체 없이 파기합니다."},
      {"4. 동의를 거부할 권리",
       "동의하지 않으실 수 있으나 이 경우 회원가입을 할 수 없습니다. 자녀의 정보는 보호자가 직접 입력합니다."}}}};

constexpr Document kService{
    "서비스 이용약관 (예시)",
    {{{"제1조 목적", "이 약관은 어린이 영어 학습 앱 펨비 누크를 이용하는 조건과 절차를 정합니다."},
      {"제2조 회원과 계정",
       "회원가입은 보호자가 합니다. 한 계정에 여러 자녀를 등록할 수 있으며, 비밀번호는 회원이 관리합니다."},
      {"제3조 학습 자료",
       "영상, 노래, 그림과 게임은 가정에서 학습하는 데에만 쓸 수 있고, 허락 없이 복제하거나 배포할 수 없습니다."},
      {"제4조 서비스의 변경과 중단",
       "점검이나 개선을 위해 서비스를 잠시 멈추거나 바꿀 수 있으며, 공지사항으로 미리 알려 드립니다."}}}};

}  // namespace

GameObject& AddTermsView(GameObject& canvas, Terms terms, Function onClose) {
    constexpr float kWidth = 770;
    constexpr float kClauseHeight = 104;
    const Document& document = terms == Terms::Privacy ? kPrivacy : kService;
    // The content goes on the card, but the caller gets the view, so that one SetActive shows or
    // hides the whole dialog.
    const auto [view, card] = AddDialog(canvas, document.title, {860, 650}, std::move(onClose));

    AddRounded(card, "Sample", Form::kRadius, {.at = {0, 192}, .frame = {{kWidth, 52}}, .color = Color::Hex(0xfff0c4)});
    AddCopy(card, "법적 효력이 없는 예시 문안입니다. 서비스를 열기 전에 정식 문안으로 바꿔야 합니다.",
            {.at = {0, 192}, .size = {kWidth - 30, 40}, .fontSize = 20, .align = Anchor::kCentre});
    // The headings come at 128, 24, -80 and -184, each with its text 48 lower. The last text is
    // thus at -232; a fifth would be at -336, beyond half of the dialog's height of 650.
    float y = 128;
    for (const Clause& clause : document.clauses) {
        AddCopy(card, clause.heading, {.at = {0, y}, .size = {kWidth, 32}, .fontSize = 23, .color = Tone::kSecond});
        AddCopy(card, clause.text,
                {.at = {0, y - 48}, .size = {kWidth, 58}, .fontSize = 21, .align = Anchor::kTopLeft, .bold = false});
        y -= kClauseHeight;
    }
    return view;
}

}  // namespace pemby

/*
 * Builds the dialog for registering a child and fills its birthday choices. `AddChildForm` creates
 * the boxes, so it must run before `DroupDownData`, which appends to them and would double the
 * entries if it ran twice.
 */
#include "accounts/common/ChildForm.h"

#include "platform/core/Log.h"
#include "shell/screens/common/Forms.h"

#include <chrono>

namespace pemby::PembyNook {
namespace {

// Counts the days since 1 January and adds one, so that day is 1. For 1 March 2024 it is 31 + 29 +
// 1 = 61.
int DayOfYear(const DateTime& date) {
    using namespace std::chrono;
    const year thisYear(date.year);
    return int((sys_days(thisYear / date.month / date.day) - sys_days(thisYear / January / 1)).count()) + 1;
}

/// `left` counts from where the form's boxes begin.
Dropdown& AddChoice(GameObject& card, const char* name, float left, float y, float width) {
    // Positions are centres. Half the width is added so that the left edge stays at (kLabelWidth -
    // kFieldSize.x) / 2 + left, however wide the box is.
    const Vec2 at{(kLabelWidth - kFieldSize.x + width) / 2 + left, y};
    return AddDropdown(card, name, {.at = at, .frame = {{width, kFieldSize.y}}, .fontSize = kFieldFontSize});
}

}  // namespace

void ChildFormScreen::DroupDownData() {
    constexpr int kYears = 10;
    const DateTime today = Time::Today();
    Log::Info("{} / {}", DayOfYear(today), today.year);
    for (int day = 1; day <= 31; ++day) ddDD->options.push_back(std::to_string(day));
    for (int month = 1; month <= 12; ++month) ddMM->options.push_back(std::to_string(month));
    // The option's index is the number of years back: in 2024 the list runs from 2024 at 0 to 2015
    // at 9.
    for (int age = 0; age < kYears; ++age) ddYYYY->options.push_back(std::to_string(today.year - age));
}

// `onSend` is used twice, for submitting the name field and for the button, so it is copied.
// `onClose` has one user and is moved.
void ChildFormScreen::AddChildForm(GameObject& canvas, const Function& onSend, Function onClose) {
    constexpr float kBirthdayY = -32;
    const auto [view, card] = AddDialog(canvas, "자녀 등록", {650, 500}, std::move(onClose));
    ChildAddView = view;
    txtCName = AddField(card, "자녀 이름", {.y = 108, .hint = "아이가 보게 될 이름", .onSubmit = onSend});

    ddLevel = AddChoice(card, "Level", 0, 38, kFieldSize.x);
    ddLevel->options = {"레벨 1 · 알파벳과 첫소리", "레벨 2 · 단모음 낱말", "레벨 3 · 이어지는 자음",
                        "레벨 4 · 짧은 문장"};
    AddLabel(ddLevel->Object(), "학습 레벨");

    // The boxes span 0 to 150, 160 to 280 and 290 to 410, with gaps of 10. One label, on the year,
    // serves all three.
    ddYYYY = AddChoice(card, "Year", 0, kBirthdayY, 150);
    ddMM = AddChoice(card, "Month", 160, kBirthdayY, 120);
    ddDD = AddChoice(card, "Day", 290, kBirthdayY, 120);
    AddLabel(ddYYYY->Object(), "생년월일");

    AddCopy(card, "영어가 처음이라면 레벨 1부터 시작해 보세요.",
            {.at = {0, -100}, .size = {560, 30}, .fontSize = 19, .color = Tone::kQuiet, .align = Anchor::kCentre});
    btnCAdd = AddAction(card, "등록하기", {.at = {0, -176}, .onClick = onSend});
}

}  // namespace pemby::PembyNook

/*
 * Lets the account screens share one request layer that handles a single request at a time. `Ask`
 * sends and subscribes, the two waiting functions run a step once the layer falls idle, and the
 * rest turns an answer or a form's faults into a message. A handler given to `Ask` stays
 * subscribed until it removes itself.
 */
#include "accounts/common/Requests.h"

#include "platform/core/Strings.h"
#include "shell/services/EduDataController.h"

namespace pemby::PembyNook {
namespace {

constexpr const char* kUnreachable = "서버에 연결하지 못했습니다.\n잠시 후 다시 시도해 주세요.";

// Takes the step by value, so that it lives in the coroutine while that waits; a reference could
// outlast the caller's function.
Routine RunWhenIdle(Function step) {
    co_await UntilIdle();
    step();
}

// The chain reports only its success, but keeps the request layer busy without a break until it ends either way.
Routine FollowLessons(Callback<bool> done) {
    Tracked subscription;
    bool loaded = false;
    // The handler writes to a local of this routine. If the layer falls idle without this event,
    // the flag stays false and `done` hears of a failure.
    EduDataController::instance->DataLoadComp += subscription.Bind([&loaded](const Answer&) { loaded = true; });
    co_await UntilIdle();
    done(loaded);
}

// The verdict comes in two shapes: within an account record, or as the first entry of a plain
// result. Any other answer gives an empty verdict.
UISResult VerdictOf(const Answer& o) {
    if (const auto* record = o.As<UserM>()) return {record->result, record->message};
    const auto* plain = o.As<UISResultModel>();
    return plain ? plain->First() : UISResult();
}

}  // namespace

UserM Account() {
    return Net().LoginUser.value_or(UserM());
}

UserM WithAddress(const std::string& address) {
    const std::vector<std::string> halves = Split(address, '@');
    UserM um;
    um.userid = address;
    um.email_id = halves[0];
    // Without an "@" the domain stays empty, while `userid` still holds the whole text.
    if (halves.size() > 1) um.email_domain = halves[1];
    return um;
}

bool Ask(const UserM& um, LDType type, Callback<const Answer&> handler) {
    // The handler is added only once the request has been taken, so a refused one leaves no
    // subscriber behind. This relies on the answer not arriving within the call itself.
    if (!Net().Idle() || !Net().DataLoadForm(um, type)) return false;
    Net().DataLoadComp += std::move(handler);
    return true;
}

void WhenIdle(Component& owner, Function step) {
    owner.StartCoroutine(RunWhenIdle(std::move(step)));
}

void WhenLessonsEnd(Component& owner, Callback<bool> done) {
    owner.StartCoroutine(FollowLessons(std::move(done)));
}

bool Accepted(const Answer& o) {
    return VerdictOf(o).result == kResultSuccess;
}

std::string ReasonOf(const Answer& o) {
    // The server's words are escaped so that the popup shows any markup in them as text.
    return o.IsError() ? kUnreachable : Text::Escape(VerdictOf(o).message);
}

void Tell(PopupManager& popup, const std::string& title, const std::string& message, int seconds) {
    popup.SettingPopup(title, message, false, seconds > 0, seconds, true);
}

void TellFailure(PopupManager& popup, const std::string& title) {
    popup.ResetPopup();  // The timer of the message before would close this one.
    Tell(popup, title, kUnreachable, 0);
}

Complaint PasswordComplaint(const std::string& password, const std::string& again) {
    // Two empty entries are alike but still count as a mismatch.
    return {password.empty() || password != again, "비밀번호/비밀번호 확인이 다릅니다."};
}

bool TellFirst(PopupManager& popup, const std::string& title, std::span<const Complaint> complaints, int seconds) {
    // Order matters: when several complaints apply, only the earliest in the list is told.
    const auto first = std::ranges::find(complaints, true, &Complaint::applies);
    if (first != complaints.end()) Tell(popup, title, first->message, seconds);
    return first != complaints.end();
}

}  // namespace pemby::PembyNook

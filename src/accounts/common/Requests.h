// How the account screens take turns at the request layer, whose answers go to every subscriber.
#pragma once

#include <span>

#include "kit/widgets/PopupManager.h"
#include "shell/services/NetController.h"

namespace pemby::PembyNook {

inline NetController& Net() {
    return *NetController::instance;
}

/// The account that is logged in, or an empty record.
UserM Account();

/// A record that holds an e-mail address, whole and in its two halves.
UserM WithAddress(const std::string& address);

/// Subscribes `handler` and sends. While another request is under way it does neither and gives false: the handler
/// would take that one's answer.
bool Ask(const UserM& um, LDType type, Callback<const Answer&> handler);

/// Calls `step` as soon as the request layer is free, which may be at once.
void WhenIdle(Component& owner, Function step);

/// Follows the load of the lesson lists that has just been started, and tells whether all of them arrived.
void WhenLessonsEnd(Component& owner, Callback<bool> done);

/// Whether the server answered with success.
bool Accepted(const Answer& o);

/// Why a request did not succeed, in the server's words if it answered.
std::string ReasonOf(const Answer& o);

/// A message with a close button. It closes by itself after `seconds`, unless that is 0.
void Tell(PopupManager& popup, const std::string& title, const std::string& message, int seconds);

/// Says that the server could not be reached, until that is dismissed.
void TellFailure(PopupManager& popup, const std::string& title);

/// Something that may be wrong with a form.
struct Complaint {
    bool applies;
    const char* message;
};

/// A new password must be typed twice alike.
Complaint PasswordComplaint(const std::string& password, const std::string& again);

/// Tells the first complaint that applies; false when none does.
bool TellFirst(PopupManager& popup, const std::string& title, std::span<const Complaint> complaints, int seconds);

}  // namespace pemby::PembyNook

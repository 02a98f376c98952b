// What a parent does on the account screens, by pointer and keys. A step throws when it does not come about.
#pragma once

#include "support/walk/Visit.h"

namespace pemby::ParentSteps {

struct Parent {
    std::string email = "mina@example.com";
    std::string password = "p&ss=word 7";
    std::string name = "김민아";
    std::string phone = "010-1234-5678";
};

/// Waits for a text to appear and come to rest, and taps it.
void Press(Visit& app, const std::string& text);
/// Replaces what is in the field with that label.
void Fill(Visit& app, const std::string& label, const std::string& text);
/// Waits for a pop-up with that message, and closes it.
void Dismiss(Visit& app, const std::string& message);
/// Waits until the request layer has nothing more to do.
void AwaitQuiet(Visit& app);

// On the account screen.

/// Waits for the end of its start-up without an automatic login, and closes the notices.
void CloseNotices(Visit& app);
/// Fills in the open sign-up form, has the address checked and ticks the three boxes.
void FillSignUp(Visit& app, const Parent& parent);
/// From the login view back to it.
void SignUp(Visit& app, const Parent& parent);
/// Types and sends the login, and waits for nothing. With a child selected, the lessons follow.
void LogIn(Visit& app, const Parent& parent);
/// Logs in to an account that has selected no child, and goes on to the parent page.
void LogInToParentPage(Visit& app, const Parent& parent);

// On the parent page.

void AddChild(Visit& app, const std::string& name, int level = 1);
/// Ends when the child's lessons are loaded, and "학습하러 가기" leads to them.
void ChooseChild(Visit& app, const std::string& name);

// Wherever the parents' top bar is.

/// Gives the account the name, phone number and password of `parent`.
void EditAccount(Visit& app, const Parent& parent);
/// Ends on the account screen, whose start-up has only begun.
void LogOut(Visit& app);

}  // namespace pemby::ParentSteps

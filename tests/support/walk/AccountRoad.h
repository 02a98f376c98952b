// The account flow, walked by pointer and keys alone. The tests and ./dev tour share these steps.
#pragma once

#include "support/walk/Household.h"
#include "support/walk/ParentSteps.h"

namespace pemby::AccountRoad {

inline constexpr const char* kChild = "서윤";

/// The parent as the account's form leaves her. She signs up as the default `Parent`.
ParentSteps::Parent EditedParent();

/// From the account screen of a first start to the lesson tab of a new child, where the tutorial begins.
void Enrol(Visit& app);
/// Jumps to the tutorial's last tab, and waits there for its end.
void SkipTutorial(Visit& app);
/// Waits until the lesson tab offers the lesson of that book of level 1.
void AwaitLesson(Visit& app, int book);
/// Works out the gate's question, if one is on the screen, and taps the answer.
void AnswerGate(Visit& app);
/// From any tab to the parent page.
void PassGate(Visit& app);

/// Enrols, sees every screen of both the child and the parent, changes to book 2 and logs out. Then logs in again, with
/// automatic login on.
void WalkAll(Visit& app);
/// The start that follows `WalkAll`: without a touch to the child's lessons, and into the story.
void WalkBackIn(Visit& app);

}  // namespace pemby::AccountRoad

// The learner's flow, walked by pointer alone. The tests and ./dev tour share these steps.
#pragma once

#include "support/walk/Household.h"

namespace pemby::LearnerRoad {

/// Waits for the shelves, picks a book of level 1 and waits until its main menu can be used.
void OpenBook(Visit& app, int book);
void AwaitMenu(Visit& app, int book);
/// From the main menu to the phonics screen, and through one of its games back there.
void PlayPhonicsGame(Visit& app);

/// From the intro of a first start, through book 1's movies and one of its games, to the exit.
void WalkAll(Visit& app);
/// On carrier data: from the intro to the warning, the Wi-Fi guide and the exit.
void WalkGuides(Visit& app);

}  // namespace pemby::LearnerRoad

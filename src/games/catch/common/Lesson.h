// What the catch games do alike with their word lists, their candies and their end.
#pragma once

#include "kit/Word.h"

namespace pemby::Catch {

/// A `maxRound` that asks for one candy a word.
constexpr int kCandyPerWord = -1;

/// The entries of one type in the word list that the game was launched with; none without such a list.
Words LoadWords(std::string_view type);
/// The words three times over, in order.
Words StudyList(const Words& words);
/// An empty word, which shows and says nothing, when `index` is outside the list.
const Word& WordAt(const Words& words, int index);

/// The last entry of that name, or the empty word.
const Word& LastNamed(const Words& words, std::string_view name);
/// The ending of `name` as long as the first ending in `list`, as "-at" of "cat" beside "-og"; empty without one. A
/// round deals it where a list of endings lacks the answer.
std::string EndingAsInList(const Words& list, std::string_view name);
/// Gives `place`, and moves it on round `list`.
int TakePlace(int& place, const Words& list);
/// Appends the next of `extras` to a stream's list that has run short, but only a few in all, which `used` counts.
void TopUp(Words& list, const Words& extras, size_t& used);

/// Plays a word's sound. `then` becomes the app's one pending call, also for a word without a sound.
void Say(const Word& word, Function then = {});

/// Lays out the row of candies.
void SetCandies(int maxRound, const Words& words);
/// Shows the celebration through the app's one pending call.
void CelebrateAfter(float seconds);

}  // namespace pemby::Catch

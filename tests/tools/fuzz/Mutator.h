// Damages bytes at random, in the ways that readers tend not to expect.
#pragma once

#include <string>

#include "platform/core/Random.h"

namespace pemby::Fuzz {

/// `bytes` with a few changes. Pieces of `other` may be spliced in. JSON mostly stays JSON, with other values in it,
/// because a reader would otherwise seldom get past its parser.
std::string Mutate(std::string bytes, const std::string& other, Dice& dice);

// Each puts right what guards its format against damage, so that the damage reaches the decoder.

void RepairPngChecksums(std::string& bytes);
void RepairContentLength(std::string& request);

}  // namespace pemby::Fuzz

// Everyday operations on UTF-8 text. Case means ASCII case: the lessons' words are English.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemby {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Trim(std::string_view text);
std::string WithoutWhiteSpace(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// Always at least one field; empty fields are kept.
std::vector<std::string> Split(std::string_view text, char separator);

/// The characters of `text`, each as its own text.
std::vector<std::string> Letters(std::string_view text);
/// The character at `index`, counted from the end when negative; empty text when there is none.
std::string LetterAt(std::string_view text, int index);

/// The number that the whole of `text` spells, blanks around it aside.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace pemby

// The lists that are built into the app.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kit/Word.h"

namespace pemby::CSV {

/// From column name to text.
using Row = std::map<std::string, std::string>;

/// The rows of a built-in list such as "CSV/GameList". Throws when there is no such list.
std::vector<Row> Read(std::string_view file);
std::vector<Row> Parse(std::string_view text);
/// Throws when the row lacks the column.
const std::string& Cell(const Row& row, const std::string& column);

/// A word whose picture and sound are built in, or else null.
Word BuiltInWord(std::string name, const std::string& image, const std::string& audio);

// The word list "CSV/" + `csvFile`, with the columns "Name", "Image" and "Audio". A picture or sound that is not built
// in is null. The maps are keyed by name, and a repeated name throws.
Words Load(std::string_view csvFile);
std::vector<SpritePtr> LoadSprite(std::string_view csvFile);
void Load(std::map<std::string, Word>& dictionary, std::string_view csvFile);
void Load(std::map<std::string, SpritePtr>& dictionary, std::string_view csvFile);
void Load(std::map<std::string, ClipPtr>& dictionary, std::string_view csvFile);

}  // namespace pemby::CSV

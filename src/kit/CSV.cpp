/*
 * Turns the app's built-in CSV lists into rows, and the rows into words, pictures and sounds. Read
 * fetches the text and Parse makes each line a map from column name to text, which the loaders
 * query through Cell. The files named in a row are looked up under the installation's "Resources"
 * folder. A list or column that is missing stops the load with an exception, while a missing
 * picture or sound just leaves a null.
 */
#include "kit/CSV.h"

#include "kit/GameHistoryManager.h"
#include "kit/ReadWords.h"
#include "platform/core/Strings.h"

namespace pemby::CSV {
namespace {

/// A comma separates only where an even number of double quotes follows it.
std::vector<std::string> Fields(std::string_view line) {
    // Starts with one empty field, so that back() is valid at once and even an empty line yields a
    // field.
    std::vector<std::string> fields(1);
    auto quotesAhead = std::ranges::count(line, '"');
    for (const char c : line) {
        // Lowered before the comma test, so the count covers just the quotes still to come. In
        // cat,"a,b" the first comma has two ahead and separates; the second has one and stays in
        // the field. The quotes themselves are kept for Unquoted.
        if (c == '"') --quotesAhead;
        if (c == ',' && quotesAhead % 2 == 0) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string Unquoted(std::string field) {
    // A field of nothing but quotes is emptied here, since npos erases to the end. The next line
    // then gets npos + 1, which is 0, and erases nothing more.
    field.erase(0, field.find_first_not_of('"'));
    field.erase(field.find_last_not_of('"') + 1);
    std::erase(field, '\\');
    return field;
}

std::vector<Row> WordRows(std::string_view csvFile) {
    return Read(fmt::format("{}{}", ResourcePath::csvPath, csvFile));
}

template <class Loaded>
Loaded BuiltIn(const std::string& name, std::string_view extension, Loaded (*load)(const Path&, std::string)) {
    const auto file = Files::Inside(Folders::Installation() / "Resources", name + std::string(extension));
    // A name that leads out of the folder gives null just like a file that is not there.
    return file && Files::Exists(*file) ? load(*file, file->stem()) : nullptr;
}

SpritePtr PictureOf(const Row& row) {
    return BuiltIn(Cell(row, "Image"), ".png", Sprites::Load);
}

ClipPtr SoundOf(const Row& row) {
    return BuiltIn(Cell(row, "Audio"), ".wav", Clips::Load);
}

Word WordOf(const Row& row) {
    return BuiltInWord(Cell(row, "Name"), Cell(row, "Image"), Cell(row, "Audio"));
}

template <class Value>
void Fill(std::map<std::string, Value>& dictionary, std::string_view csvFile, Value (*valueOf)(const Row&)) {
    for (const Row& row : WordRows(csvFile)) {
        // Names that the map held before the call count as repeats too, so loading a list twice
        // into one map throws. The rows before the repeated one stay in the map.
        if (!dictionary.emplace(Cell(row, "Name"), valueOf(row)).second) {
            throw std::runtime_error(fmt::format("the list {} names \"{}\" twice", csvFile, Cell(row, "Name")));
        }
    }
}

}  // namespace

Word BuiltInWord(std::string name, const std::string& image, const std::string& audio) {
    return {std::move(name), BuiltIn(image, ".png", Sprites::Load), BuiltIn(audio, ".wav", Clips::Load)};
}

std::vector<Row> Read(std::string_view file) {
    return Parse(Files::ReadText(Files::JoinInside(Folders::Installation(), fmt::format("{}.csv", file))));
}

std::vector<Row> Parse(std::string_view text) {
    // Blank lines are skipped, so a two-character line end may count as two.
    const std::vector<std::string> lines = Split(ReplaceAll(text, "\r", "\n"), '\n');
    // The first line names the columns. Its fields do not pass through Unquoted, so quotes there
    // would become part of the column's name.
    const std::vector<std::string> columns = Fields(lines.front());
    std::vector<Row> rows;
    for (const std::string& line : std::span(lines).subspan(1)) {
        const std::vector<std::string> fields = Fields(line);
        // An empty first field drops the whole row, whatever the other fields hold. A quoted empty
        // field still has its quotes at this point and does not count as empty.
        if (fields.front().empty()) continue;
        Row& row = rows.emplace_back();
        // Extra fields are ignored, and a short row simply lacks its last columns: with three
        // columns and two fields, asking Cell for the third throws.
        for (size_t i = 0; i < std::min(columns.size(), fields.size()); ++i) row[columns[i]] = Unquoted(fields[i]);
    }
    return rows;
}

// An empty cell is a valid, empty text; only an absent column throws. The reference lives as long
// as the row.
const std::string& Cell(const Row& row, const std::string& column) {
    const auto found = row.find(column);
    if (found == row.end()) throw std::runtime_error("a row of a built-in list has no " + column);
    return found->second;
}

Words Load(std::string_view csvFile) {
    return ReadWords(WordRows(csvFile), PictureOf,
                     [](const Row& row) { return Word{.name = Cell(row, "Name"), .audio = SoundOf(row)}; });
}

std::vector<SpritePtr> LoadSprite(std::string_view csvFile) {
    std::vector<SpritePtr> sprites;
    // Null pictures are kept, so the positions match those of the rows from Read.
    for (const Row& row : WordRows(csvFile)) sprites.push_back(PictureOf(row));
    return sprites;
}

void Load(std::map<std::string, Word>& dictionary, std::string_view csvFile) {
    Fill(dictionary, csvFile, WordOf);
}

void Load(std::map<std::string, SpritePtr>& dictionary, std::string_view csvFile) {
    Fill(dictionary, csvFile, PictureOf);
}

void Load(std::map<std::string, ClipPtr>& dictionary, std::string_view csvFile) {
    Fill(dictionary, csvFile, SoundOf);
}

}  // namespace pemby::CSV

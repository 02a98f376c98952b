/*
 * Finds a game's word lists, pictures and sounds in a content folder and loads them. The run mode
 * in GameHistoryManager chooses the folder, separately for word lists and for sounds played by
 * name. LoadFromJSON reads a list, keeps the entries of the wanted type and loads their files. A
 * picture that cannot be loaded fails the whole list, whereas a sound falls back to silence.
 * Failures of a list raise contentFailed.
 */
#include "kit/ContentFolder.h"

#include "kit/GameHistoryManager.h"
#include "kit/Instance.h"
#include "kit/LessonHost.h"
#include "kit/ReadWords.h"
#include "kit/Utils.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"

namespace pemby {
namespace {

std::string WavOf(std::string_view name) {
    return fmt::format("Audios/{}.wav", name);
}

ContentFolder OfTestRun() {
    return ContentFolder(
        Files::JoinInside(Folders::Persistent() / "Resources", GameHistoryManager::instance->resourcePath));
}

Words ReadEntries(const ContentFolder& folder, const std::vector<Json>& entries) {
    const auto pictureOf = [&folder](const Json& entry) {
        return entry["image"].IsNull() ? nullptr : folder.Picture(entry["image"].AsText());
    };
    return ReadWords(entries, pictureOf, [&folder](const Json& entry) {
        // An entry without a sound gets the name of the silent one, so it takes the same path as
        // the others.
        const std::string sound = entry["audio"].AsText(kSilentSound);
        return Word{.name = entry["name"].AsText(), .audio = ContentFolder::LoadSound(folder.SoundFile(sound), sound)};
    });
}

}  // namespace

ContentFolder ContentFolder::OfWordLists() {
    const GameHistoryManager& run = *GameHistoryManager::instance;
    // Test mode is asked first and so wins over a lesson when both flags are set.
    if (run.isTestMode) return OfTestRun();
    if (run.isLesson) return ContentFolder(Files::JoinInside(LessonHost::current->ContentRoot(), run.resourcePath));
    return ContentFolder(ResourcePath::jsonPath());
}

ContentFolder ContentFolder::OfNamedSounds() {
    const GameHistoryManager& run = *GameHistoryManager::instance;
    if (!run.isWindow) return run.isTestMode ? OfTestRun() : ContentFolder(ResourcePath::audioPath());
    return ContentFolder(run.isTestMode ? run.resourcePath : GameHistoryManager::gh.ResourceName.value_or(""));
}

Path ContentFolder::WordList(std::string_view file) const {
    return Files::JoinInside(base_, fmt::format("JSON/{}.json", file));
}

SpritePtr ContentFolder::Picture(const std::string& name) const {
    Path file;
    for (const char* extension : {".png", ".PNG", ".jpg", ".JPG"}) {
        // When none of the four exists, `file` is left at the last candidate, ".JPG", and loading
        // that one throws. A folder with both "cat.png" and "cat.jpg" gives the PNG.
        file = Files::JoinInside(base_, "Images/" + name + extension);
        if (Files::Exists(file)) break;
    }
    return Sprites::Load(file, name);
}

bool ContentFolder::HasWav(std::string_view name) const {
    const std::optional<Path> wav = Files::Inside(base_, WavOf(name));
    // A name that would leave the folder counts as having no WAV.
    return wav && Files::Exists(*wav);
}

Path ContentFolder::SoundFile(std::string_view name) const {
    // This path is not checked for existence; LoadSound copes when the fallback file is missing as
    // well.
    Path silence = base_ / WavOf(kSilentSound);
    const std::optional<Path> wav = Files::Inside(base_, WavOf(name));
    if (!wav) {
        Log::Error("The sound \"{}\" would lie outside {}", name, base_.string());
        return silence;
    }
    // Also finds the WAV that an earlier conversion left behind, so an MP3 is converted once. If
    // the MP3 is replaced later, the old WAV is still the one played until it is removed.
    if (Files::Exists(*wav)) return *wav;
    // Works on a copy, because replace_extension changes the path in place and `wav` is still
    // needed as the target of the conversion.
    Path mp3 = Path(*wav).replace_extension(".mp3");
    if (!Files::Exists(mp3)) return silence;
    if (!GameHistoryManager::instance->isWindow) return mp3;
    Clips::ConvertToWav(mp3, *wav);
    Log::Info("mp3 => wav 로 변환 해서 사용 합니다.");
    return *wav;
}

ClipPtr ContentFolder::LoadSound(const Path& file, std::string name) {
    try {
        // The name is copied and not moved, since Silence below needs it when loading throws. A
        // missing file skips the load and ends in the same silence.
        if (Files::Exists(file)) return Clips::Load(file, name);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return Clips::Silence(std::move(name));
}

Words Utils::LoadFromJSON(std::string_view file, std::string_view type) {
    try {
        const ContentFolder folder = ContentFolder::OfWordLists();
        const Path list = folder.WordList(file);
        Log::Info("LoadFromJSON NEW Android => {}", list.string());
        const Json entries = Json::Parse(Files::ReadText(list));
        // No game can play a list without entries, though each type of it is only empty.
        if (entries.Items().empty()) ReportUnplayable(file, "it holds no entries");
        std::vector<Json> wanted;
        // The kind is tested before the text is read, so an entry whose type is missing or not a
        // text is passed over and does not fail the list.
        std::ranges::copy_if(entries.Items(), std::back_inserter(wanted), [&](const Json& entry) {
            return entry["type"].kind() == Json::Kind::Text && entry["type"].AsText() == type;
        });
        // Only the wanted entries have their files loaded, so a missing picture in an entry of
        // another type does no harm here.
        return ReadEntries(folder, wanted);
    } catch (const std::exception& error) {
        // Raised before the throw, so that listeners hear of the failure even if a caller catches
        // the exception.
        Instance::instance->contentFailed.Raise();
        throw std::runtime_error(fmt::format("the word list \"{}\" cannot be loaded: {}", file, error.what()));
    }
}

// Reports without throwing: LoadFromJSON carries on after it and returns an empty list of words.
void Utils::ReportUnplayable(std::string_view file, std::string_view why) {
    Log::Error("the word list \"{}\" cannot be played: {}", file, why);
    Instance::instance->contentFailed.Raise();
}

}  // namespace pemby

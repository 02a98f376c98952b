// The records that must outlive a power cut reach the disk in an order that keeps either the old file or the new.

#include <gmock/gmock.h>

#include "kit/GameHistoryManager.h"
#include "shell/services/ContentChackManager.h"
#include "shell/services/NetController.h"
#include "shell/services/ServicePanels.h"
#include "support/HeadlessApp.h"

namespace pemby {
namespace {

using testing::ElementsAre;

// One recorded disk operation, comparable so that ElementsAre can check a whole sequence, and
// printable so that a mismatch can be read.
struct Step {
    Files::DiskStep step;
    Path path;

    bool operator==(const Step&) const = default;
    friend void PrintTo(const Step& step, std::ostream* out) {
        // Indexed by the value of the enum, so the names must stand in the order of its values.
        constexpr const char* kNames[] = {"sync file", "rename to", "sync folder"};
        *out << kNames[int(step.step)] << " " << step.path;
    }
};

/// What reaches the disk while it lives.
class DiskRecorder {
public:
    DiskRecorder() {
        Files::WatchDisk([this](Files::DiskStep step, const Path& path) { steps.push_back({step, path}); });
    }
    // The watcher holds a pointer to this object, so a copy would not be the one that receives the
    // steps. The destructor takes the watcher off before that pointer dangles.
    DiskRecorder(const DiskRecorder&) = delete;
    DiskRecorder& operator=(const DiskRecorder&) = delete;
    ~DiskRecorder() { Files::WatchDisk({}); }

    std::vector<Step> steps;
};

TEST(DurableFiles, ThePlayRecordTheSettingsAndTheVersionAreSyncedThenRenamedThenTheirFolderSynced) {
    const TempFolder data;
    HeadlessApp app({.persistent = data.path()});
    app.Show([](Scene& scene) { AddContentChack(scene.Root()); });
    ContentChackManager& manager = *Scenes::FindFirst<ContentChackManager>();
    // The manager saves to whatever path it holds, so it is pointed at the temporary folder and
    // given a version to write.
    manager.jsonFilePath = data / "ConfigL1.json";
    manager.serverVersion = R"({"result":"1","message":"2"})";

    const std::pair<Path, std::function<void()>> writers[] = {
        {GameHistoryManager::instance->jsonFilePathAll, [] { GameHistoryManager::instance->AddCorrect(); }},
        {data / "myset.json", [] { NetController::instance->SaveToMySetting({.Mute = true}); }},
        {data / "ConfigL1.json", [&] { manager.SaveJsonDate(); }},
    };
    for (const auto& [file, write] : writers) {
        SCOPED_TRACE(file);
        // Made anew for each writer and after the setup, so it holds the steps of this one write.
        const DiskRecorder disk;
        write();
        // Syncing the part file before the rename keeps the final name from leading to missing
        // data after a power cut. Syncing the folder afterwards makes the rename itself last.
        EXPECT_THAT(disk.steps, ElementsAre(Step{Files::DiskStep::SyncFile, file.string() + ".part"},
                                            Step{Files::DiskStep::Rename, file},
                                            Step{Files::DiskStep::SyncFolder, file.parent_path()}));
    }
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace pemby

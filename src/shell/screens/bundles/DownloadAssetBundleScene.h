// The screen that downloads a list of asset bundles, and then opens the scene in the first.
#pragma once

#include <string>
#include <vector>

#include "kit/widgets/Example.h"
#include "platform/draw/Text.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace pemby {

class DownloadAssetBundleScene : public Component {
public:
    Ref<Button> deleteButton;
    Ref<Button> downloadButton;
    Ref<Text> text;
    /// The bars of the current file and of the whole list. Each has its fill as its first child and its text as its
    /// second.
    Ref<GameObject> eachProgress;
    Ref<GameObject> totalProgress;
    std::vector<std::string> bundleNames;

    void StartDownload();
    void StopDownload();
    void DeleteAssetBundle();
    void OnDownloading(float progress, int fileIndex, bool isComplete, const std::string& error);
    /// Does nothing before the list is complete.
    void OnMoveScene();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// Starts a download again that has not moved for `TIMEOUT_TIME` seconds.
    Routine CheckTimeout();
    void ShowProgress(float file, float total, int fileNumber) const;
    void SetBusy(bool busy) const;

    static constexpr int TIMEOUT_TIME = 5;

    RoutineHandle stallWatch_;
    bool isCompleted = false;
    float curProgress = 0;
};

namespace Vandel4 {

/// A settings record of content shortcuts.
struct VelmoJSONHelper {
    std::vector<Example::ShortcutDataRecord> shortcuts;
};

}  // namespace Vandel4

/// Downloads the bundles of the developer's settings from the test server.
void BuildBundleDownload(Scene& scene);

}  // namespace pemby

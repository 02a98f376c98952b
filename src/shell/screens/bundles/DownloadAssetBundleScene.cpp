/*
 * Downloads a set of bundles, shows the progress on two bars and restarts a download that has
 * stalled. `StartDownload` locks the buttons and starts both the watch `CheckTimeout` and the
 * download, which reports to `OnDownloading`. That stores `curProgress`, which the watch compares
 * from second to second. Completion or `StopDownload` ends the watch and frees the buttons, and
 * `OnMoveScene` works once `isCompleted` is set.
 */
#include "shell/screens/bundles/DownloadAssetBundleScene.h"

#include "platform/core/Log.h"
#include "shell/services/bundles/AssetBundleManager.h"

namespace pemby {
namespace {

void ShowOnBar(const GameObject& bar, float share, std::string_view detail) {
    bar.Child(0).Get<Image>()->fillAmount = share;
    bar.Child(1).Get<Text>()->text = fmt::format("{:.2f}%{}", share * 100, detail);
}

}  // namespace

void DownloadAssetBundleScene::Start() {
    Log::Info("The bundle screen has {} bundles to download", bundleNames.size());
    ShowProgress(0, 0, 0);
}

void DownloadAssetBundleScene::OnDestroy() {
    Log::Info("OnDestroy");
}

void DownloadAssetBundleScene::SetBusy(bool busy) const {
    downloadButton->interactable = deleteButton->interactable = !busy;
}

void DownloadAssetBundleScene::ShowProgress(float file, float total, int fileNumber) const {
    ShowOnBar(*eachProgress, file, "");
    ShowOnBar(*totalProgress, total, fmt::format(" ( {} / {} )", fileNumber, bundleNames.size()));
}

void DownloadAssetBundleScene::StartDownload() {
    // The running watch doubles as the sign that a download is under way, so a second press
    // changes nothing.
    if (stallWatch_.Running()) return;
    isCompleted = false;
    text->text = "다운로드 중";
    SetBusy(true);
    // Started before the download, so that even a completion reported at once finds a watch to
    // stop.
    stallWatch_ = StartCoroutine(CheckTimeout());
    AssetBundleManager::DownloadAssetBundle(bundleNames, Bind(&DownloadAssetBundleScene::OnDownloading));
}

void DownloadAssetBundleScene::StopDownload() {
    AssetBundleManager::StopDownload(bundleNames);
    stallWatch_.Stop();
    SetBusy(false);
}

void DownloadAssetBundleScene::DeleteAssetBundle() {
    // Unloads the bundles before their cached files are deleted.
    AssetBundleManager::Unload();
    AssetBundleManager::DeleteAssetBundleCache(bundleNames);
    isCompleted = false;
    text->text = "삭제 완료";
    ShowProgress(0, 0, 0);
}

void DownloadAssetBundleScene::OnDownloading(float progress, int fileIndex, bool isComplete, const std::string& error) {
    if (!error.empty()) {
        Log::Info("다운로드 에러 ");
        text->text = "다운로드 에러";
    }
    if (!isComplete) {
        curProgress = progress;
        // Counts finished files plus the part of the current one: halfway through the second of
        // four, (1 + 0.5) / 4 = 0.375. `fileIndex` starts at 0, hence the 1 added for display.
        const float downloadPersent = (float(fileIndex) + progress) / float(bundleNames.size());
        ShowProgress(progress, downloadPersent, fileIndex + 1);
        return;
    }
    Log::Info("다운로드 완료");
    text->text = "다운로드 완료";
    ShowProgress(1, 1, int(bundleNames.size()));
    stallWatch_.Stop();
    SetBusy(false);
    isCompleted = true;
}

// Loops until `stallWatch_` is stopped from outside. A second without a change of `curProgress`
// takes one off the count, and a change in either direction, such as the drop when the next file
// begins, restores it in full.
Routine DownloadAssetBundleScene::CheckTimeout() {
    for (int timeoutCount = TIMEOUT_TIME;;) {
        const float oldProgress = curProgress;
        co_await Seconds(1);
        timeoutCount = curProgress == oldProgress ? timeoutCount - 1 : TIMEOUT_TIME;
        if (timeoutCount > 0) continue;
        // The stalled download is stopped before the same list is requested again, and the new
        // attempt gets a full count.
        AssetBundleManager::StopDownload(bundleNames);
        AssetBundleManager::DownloadAssetBundle(bundleNames, Bind(&DownloadAssetBundleScene::OnDownloading));
        Log::Info("Retry Download...");
        timeoutCount = TIMEOUT_TIME;
    }
}

void DownloadAssetBundleScene::OnMoveScene() {
    constexpr float kMoveDelay = 1;
    // The check for an empty list protects `front()`, which is called when the delay has passed.
    // The first bundle decides which scene is loaded.
    if (!isCompleted || bundleNames.empty()) return;
    Invoke([this] { Scenes::Load(AssetBundleManager::GetAssetBundleScenePath(bundleNames.front())); }, kMoveDelay);
    Log::Info("OnMoveScene");
}

}  // namespace pemby

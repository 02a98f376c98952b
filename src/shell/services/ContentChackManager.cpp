/*
 * Compares a version record from the server with what is installed, and for a pack goes on to
 * download, unpack and record the new version. The steps are chained by events: `NetController`
 * reports the record, `DownloadRun` fetches the archive, and `ZipManager` reports the unpacking,
 * upon which the version file is written. Both events are shared with other users, so a handler is
 * subscribed just for the step it waits for and removes itself first when called. `ckLevel`,
 * `jsonFilePath` and `serverVersion` carry the state from one step to the next.
 */
#include "shell/services/ContentChackManager.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "shell/services/CertPublicKey.h"
#include "shell/services/NetController.h"
#include "shell/services/Reachability.h"
#include "shell/services/RecordJson.h"
#include "shell/services/ZipManager.h"

namespace pemby {
namespace {

/// Seconds for which the reason of a failure can be read before the screen is told.
constexpr float kFailureDelay = 2;
/// Seconds between updates of the progress display.
constexpr float kProgressInterval = 0.1f;
/// From this share of the download on, the status speaks of unpacking.
constexpr float kNearlyDownloaded = 0.98f;
constexpr const char* kUnpacking = "다운로드 완료 압축을 해제 합니다.";

/// The level comes from the server, and goes into file names and addresses.
bool IsPlainName(std::string_view level) {
    constexpr size_t kLongest = 32;
    constexpr std::string_view kAllowed = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_-";
    // Without dots and slashes a level cannot lead out of the data folder: "1" and "R" pass, while
    // an empty text, "../1" and 33 letters do not.
    return !level.empty() && level.size() <= kLongest && level.find_first_not_of(kAllowed) == std::string_view::npos;
}

// Hands its argument back, so that a level can be checked in the middle of building a name. The
// reference lives as long as the caller's string.
const std::string& Plain(const std::string& level) {
    if (!IsPlainName(level)) throw std::runtime_error("the level is not a plain name");
    return level;
}

Path VersionFileOf(const std::string& level) {
    return Folders::Persistent() / fmt::format("ConfigL{}.json", Plain(level));
}

// "0" stands for no pack, so a different version on the server leads to an install. Exceptions are
// left to `ContentLoadChack`, which reports them as a failed check.
std::string InstalledVersion(const Path& versionFile) {
    if (!Files::Exists(versionFile)) {
        Log::Info("컨피그가 없습니다. 버전도 없습니다. ");
        return "0";
    }
    const UISResult installed = LoadRecord<UISResult>(versionFile);
    Log::Info("컨피그가 있습니다. 버전은 : {}", installed.message);
    return installed.message;
}

}  // namespace

bool ContentChackManager::IsInstalled(const std::string& level) {
    // The name is tested first, because `VersionFileOf` would throw on a bad one, and the answer
    // here is plain false.
    return IsPlainName(level) && Files::Exists(VersionFileOf(level));
}

void ContentChackManager::RepairDataFolder() {
    namespace fs = std::filesystem;
    const Path& data = Folders::Persistent();
    ZipManager::FinishCutOff(data / "Resources");
    // Archives count only directly in the data folder: "PembyNookL2.zip" is removed there but
    // would be kept in "BundleCache", where just the ".part" files go.
    const auto isLeftOver = [](const Path& file, bool ofDownloads) {
        const std::string name = file.filename().string();
        return name.ends_with(".part") || (ofDownloads && name.starts_with("PembyNookL") && name.ends_with(".zip"));
    };
    // With an error code, a folder that is missing or cannot be opened gives an empty loop instead
    // of an exception.
    std::error_code ignored;
    // Collected first and removed afterwards, since it is unspecified whether a directory iterator
    // notices files that vanish during the walk.
    std::vector<Path> leftOvers;
    for (const fs::directory_entry& entry : fs::directory_iterator(data, ignored)) {
        if (entry.is_regular_file(ignored) && isLeftOver(entry.path(), true)) leftOvers.push_back(entry.path());
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data / "BundleCache", ignored)) {
        if (entry.is_regular_file(ignored) && isLeftOver(entry.path(), false)) leftOvers.push_back(entry.path());
    }
    for (const Path& file : leftOvers) {
        Log::Info("An earlier run left {}, which is taken away", file.filename().string());
        fs::remove(file, ignored);
    }
}

void ContentChackManager::Start() {
    // The screen may have started first, and begun a check.
    if (ckLevel.empty()) ContentChacView->SetActive(false);
}

bool ContentChackManager::NetChack() {
    return CheckReachability(NetConnectStr);
}

void ContentChackManager::BeginCheck(const std::string& level) {
    NetController::instance->DataLoadComp -= Bind(&ContentChackManager::Instance_DataLoadComp);
    // The run is stopped before the request is destroyed, because its routines hold a reference to
    // what is in `download_`.
    downloadRun_.Stop();
    download_.reset();
    ZipManager::ZipComp -= Bind(&ContentChackManager::ZipManager_ZipComp);
    ckLevel = level;
    ContentChacView->SetActive(true);
    DownloadProgressSlider->SetValue(0);
    mtext->text = "앱 버전을 체크중 입니다.";
}

void ContentChackManager::FetchVersion(const char* record, AnswerHandler handler) {
    const std::string url = fmt::format("/data/pembynook/{}{}.json", record, Plain(ckLevel));
    NetController& net = *NetController::instance;
    // Subscribed before the request starts, so its answer cannot be missed. When the request is
    // refused the handler must go again, or it would take the answer of the request already in
    // flight for its own.
    net.DataLoadComp += Bind(handler);
    if (net.DataLoad(url, LDType::VersionChack)) return;
    net.DataLoadComp -= Bind(handler);
    throw std::runtime_error("another request is in flight");
}

bool ContentChackManager::ReportError(const UISResult& entry) {
    Log::Info("{}   :  {}", entry.result, entry.message);
    if (entry.result != kResultError) return false;
    mtext->text = entry.message + " 2초후 앱을 자동 실행 합니다.";
    FailSoon();
    return true;
}

void ContentChackManager::FailSoon() {
    Invoke(&ContentChackManager::NetErrorStart, kFailureDelay);
}

void ContentChackManager::NetErrorStart() {
    ResourceLoadComp.Raise(ResourceCode::kFailed);
}

void ContentChackManager::Finish(const std::string& code) {
    // In this order, a subscriber that starts the next check keeps its panel.
    ContentChacView->SetActive(false);
    Guarded([&] { ResourceLoadComp.Raise(code); });
}

// The version file's path and the installed version are settled before the fetch, since the
// answer's handler compares with `version` and a later install writes to `jsonFilePath`.
void ContentChackManager::ContentLoadChack(const std::string& level) {
    BeginCheck(level);
    try {
        jsonFilePath = VersionFileOf(level);
        version = InstalledVersion(jsonFilePath);
        FetchVersion("VerConfig", &ContentChackManager::Instance_DataLoadComp);
    } catch (const std::exception& error) {
        mtext->text = "필수파일을 받지못했습니다. WIFI 연결을 확인 하세요 2초후 앱을 자동 실행 합니다.";
        Log::Error("ContentLoadChack: {}", error.what());
        FailSoon();
    }
}

void ContentChackManager::Instance_DataLoadComp(const Answer& o) {
    NetController& net = *NetController::instance;
    net.DataLoadComp -= Bind(&ContentChackManager::Instance_DataLoadComp);
    const auto* record = o.As<UISResultModel>();
    if (!record) {
        mtext->text = "필수파일을 받지못했습니다.  WIFI 연결을 확인 하세요 (no version record)";
        Log::Error("{}", mtext->text);
        ContentChacView->SetActive(false);
        return;
    }
    const UISResult& entry = record->First();
    if (ReportError(entry)) return;
    // Versions are compared for equality, not order: with "1.3" installed, "1.2" on the server is
    // downloaded too. The `Lte3G` setting lets the download start without the check of the
    // connection.
    if (entry.message == version) {
        mtext->text.clear();
        Log::Info("{} 버전이 같으므로 앱 실행 {}", entry.message, version);
        Finish(ResourceCode::kPackCurrent);
    } else if (net.mySettingModel.Lte3G) {
        StartInstall(entry, "버전이 다르므로 새로운 버전을 다운로드 합니다.");
    } else if (NetChack()) {
        StartInstall(entry, "버전이 다르므로 새로운 버전을 다운로드 합니다. WiFi");
    } else {
        mtext->text = "필수파일을 받지못했습니다.  WIFI 연결후 앱을 다시 실행 하세요";
        Log::Warning("{}", mtext->text);
    }
}

// `serverVersion` is left as it is, and `ZipManager_ZipComp` records whatever it then holds.
// Whoever unpacks an archive after this call has to set it beforehand.
void ContentChackManager::VersionChack(const std::string& level) {
    jsonFilePath = VersionFileOf(level);
    ckLevel = level;
    AwaitUnpacking();
}

void ContentChackManager::AwaitUnpacking() {
    // Removing the handler first keeps a repeated call, such as an install after `VersionChack`,
    // from subscribing it twice and finishing the install twice.
    ZipManager::ZipComp -= Bind(&ContentChackManager::ZipManager_ZipComp);
    ZipManager::ZipComp += Bind(&ContentChackManager::ZipManager_ZipComp);
}

void ContentChackManager::StartInstall(const UISResult& entry, std::string status) {
    // The whole entry is kept, not just its message, because `InstalledVersion` reads the file
    // back as a `UISResult`: an entry with the message "1.4" makes "1.4" the installed version at
    // the next check.
    serverVersion = ToJson(entry).Dump();
    mtext->text = std::move(status);
    ContentChacView->SetActive(true);
    Log::Info("버전이 다르므로 다운로드 진행");
    AwaitUnpacking();
    downloadRun_ = StartCoroutine(DownloadRun());
}

Routine ContentChackManager::DownloadRun() {
    downloadError = false;
    const std::string name = fmt::format("PembyNookL{}.zip", ckLevel);
    const std::string url = NetController::instance->urlMapper.server_url + "/upload/pembynook/" + name;
    const Path archive = Folders::Persistent() / name;
    Log::Info("{}", url);
    // Kept in a member rather than in the routine, so that the request can be dropped by
    // `BeginCheck` and outlives the references held here and in `ShowProgress`.
    const WebRequest& request =
        download_.emplace(WebRequestDef{.url = url,
                                        .method = WebMethod::Post,
                                        .certificateHandler = isSSL ? CertPublicKey::instance->GetHandler() : nullptr,
                                        .downloadTo = archive});
    Routine display = ShowProgress(request);
    // The display ends only when the request is done, so the response can be read right after it.
    co_await display;
    if (request.Response().Ok()) {
        mtext->text = kUnpacking;
        co_await NextFrame();  // Frames stop during the unpacking, so its status is shown first.
        Unpack(archive);
        co_return;
    }
    Log::Warning("{}", request.Response().error);
    downloadError = true;
    // No unpacking follows a failed download. A handler left subscribed would answer to someone
    // else's archive and record this version as installed.
    ZipManager::ZipComp -= Bind(&ContentChackManager::ZipManager_ZipComp);
    FailSoon();
}

Routine ContentChackManager::ShowProgress(const WebRequest& request) {
    do {
        // Each pass sets a new deadline, and the end of the request cuts the wait short. The loop
        // tests at its end, so even a request that is already done is shown once.
        co_await Until([&request, next = Deadline(kProgressInterval)] { return next.Reached() || request.IsDone(); });
        const float share = request.Progress();
        DownloadProgressSlider->SetValue(share);
        // A share of 0.456 reads "45.6%", and 0.98 still reads "98.0%"; only above that does the
        // text change.
        mtext->text =
            share > kNearlyDownloaded ? kUnpacking : fmt::format("리소스 Downloading... {:.1f}%", share * 100);
    } while (!request.IsDone());

    // Only the display is put away here; `DownloadRun` sees the same failed response next and
    // raises the failure.
    if (!request.Response().Ok()) {
        Log::Info("Download was aborted.");
        mtext->text.clear();
        ContentChacView->SetActive(false);
        co_return;
    }
    Log::Info("Download progress = {}. Setting isDownloaded to true", request.Progress());
    DownloadProgressSlider->SetValue(1);
    mtext->text = "Download complete.";
    Log::Info("Done");
}

void ContentChackManager::Unpack(const Path& archive) {
    Log::Info("Download saved to: {}\r\n", ReplaceAll(archive.string(), "/", "\\"));
    // Should the app be stopped between the moves and the version, the next start finishes the install with this.
    const InstallRecord record{jsonFilePath.filename().string(), JsonFileText(Json::Parse(serverVersion))};
    // On true the rest is left to `ZipManager_ZipComp`. On false the install ends here, so the
    // handler is withdrawn before the failure is announced.
    if (ZipManager::UnZipFiles(archive, Folders::Persistent() / "Resources", "", true, record)) return;
    ZipManager::ZipComp -= Bind(&ContentChackManager::ZipManager_ZipComp);
    FailSoon();
}

void ContentChackManager::ZipManager_ZipComp(const std::string& str) {
    ZipManager::ZipComp -= Bind(&ContentChackManager::ZipManager_ZipComp);
    try {
        // The version is saved before the code is raised, so a subscriber told of the new pack
        // already finds it through `IsInstalled`. If saving throws, the failure code is raised
        // instead.
        SaveJsonDate();
    } catch (const std::exception& error) {
        Log::Error("SaveJsonDate: {}", error.what());
        FailSoon();
        return;
    }
    Log::Info("ZipManager_ZipComp : {}", str);
    mtext->text = "모든 과정이 완료 되었습니다.";
    Finish(ResourceCode::kPackInstalled);
}

void ContentChackManager::SaveJsonDate() const {
    // Parsed before `SaveJson` is entered, so a text that is not JSON leaves the existing file
    // untouched.
    SaveJson(jsonFilePath, Json::Parse(serverVersion));
    Log::Info("{} 버전으로 컨피그를 업데이트 합니다. ", serverVersion);
}

void ContentChackManager::AppVersionChack(const std::string& level) {
    BeginCheck(level);
    try {
        // `AppVersion_DataLoadComp` compares the answer with the device's app version, so no
        // version file is read, and `version` keeps its value from an earlier pack check.
        FetchVersion("AppVersionL", &ContentChackManager::AppVersion_DataLoadComp);
    } catch (const std::exception& error) {
        mtext->text = "버전체크에 실패 하였습니다.";
        Log::Error("AppVersionChack: {}", error.what());
    }
}

void ContentChackManager::AppVersion_DataLoadComp(const Answer& o) {
    NetController::instance->DataLoadComp -= Bind(&ContentChackManager::AppVersion_DataLoadComp);
    const auto* record = o.As<UISResultModel>();
    if (!record) {
        ContentChacView->SetActive(false);
        return;
    }
    if (ReportError(record->First())) return;
    const std::string& wanted = record->First().message;
    const std::string installed = Device::Current().AppVersion();
    Log::Info("{} <=서버 / 로컬=> {}", wanted, installed);
    if (wanted == installed) {
        Finish(ResourceCode::kAppCurrent);
    } else {
        // Reached only when the versions differ. With "1.2" installed, "1.2c" from the server
        // means maintenance and "1.3" an outdated app.
        Finish(Contains(wanted, "c") ? ResourceCode::kMaintenance : ResourceCode::kAppOutdated);
    }
}

}  // namespace pemby

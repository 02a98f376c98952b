// Sees to it that a level's pack is installed and current, and that the app itself is current.
#pragma once

#include <optional>
#include <string>

#include "platform/draw/Text.h"
#include "platform/net/WebRequest.h"
#include "platform/ui/Slider.h"
#include "shell/services/Answer.h"

namespace pemby {

/// The codes of `ContentChackManager::ResourceLoadComp`.
namespace ResourceCode {
inline constexpr const char* kPackCurrent = "PRE_OK";
inline constexpr const char* kPackInstalled = "NEW_OK";
inline constexpr const char* kFailed = "PRE_ERROR";  ///< Of either check, two seconds after the failure.
inline constexpr const char* kAppCurrent = "APP_OK";
inline constexpr const char* kMaintenance = "APP_CHECK";
inline constexpr const char* kAppOutdated = "APP_NEW";
}  // namespace ResourceCode

/// A screen gets one with its panel from `AddContentChack`, subscribes to `ResourceLoadComp` and starts a check.
class ContentChackManager : public Component {
public:
    Ref<GameObject> ContentChacView;  ///< The panel, shown while a check runs.
    Ref<Slider> DownloadProgressSlider;
    Ref<Text> mtext;

    Event<const std::string&> ResourceLoadComp;
    bool isSSL = true;  ///< Whether the download insists on the pinned key, beyond the standard validation.

    std::string version;        ///< Of the installed pack; "0" when there is none.
    std::string serverVersion;  ///< The server's entry as JSON, which an install records.
    std::string ckLevel;
    Path jsonFilePath;
    bool downloadError = false;
    std::string NetConnectStr;

    /// Installs the pack of a level ("1" to "4" or "R") unless it is current.
    void ContentLoadChack(const std::string& level);
    void AppVersionChack(const std::string& level);

    /// Gets ready to install a level without asking the server, and starts nothing.
    void VersionChack(const std::string& level);
    bool NetChack();
    void NetErrorStart();
    /// Records `serverVersion` as installed. Throws when it cannot.
    void SaveJsonDate() const;

    /// Whether a level's pack has been installed, in whichever version.
    static bool IsInstalled(const std::string& level);
    /// Finishes or undoes an install that was stopped, and takes away the archives and half-written files that nothing
    /// will finish. For the start, before any screen reads the content.
    static void RepairDataFolder();

protected:
    void Start() override;

private:
    using AnswerHandler = void (ContentChackManager::*)(const Answer&);

    /// Drops what is left of an earlier check, whose version would otherwise be recorded for this level.
    void BeginCheck(const std::string& level);
    /// Throws when the fetch cannot start.
    void FetchVersion(const char* record, AnswerHandler handler);
    /// Logs the entry. True when it is the error result, which is then dealt with.
    bool ReportError(const UISResult& entry);
    void FailSoon();
    void Instance_DataLoadComp(const Answer& o);
    void AppVersion_DataLoadComp(const Answer& o);
    void StartInstall(const UISResult& entry, std::string status);
    void AwaitUnpacking();
    Routine DownloadRun();
    Routine ShowProgress(const WebRequest& request);
    void Unpack(const Path& archive);
    void ZipManager_ZipComp(const std::string& str);
    /// Hides the panel and raises the code.
    void Finish(const std::string& code);

    RoutineHandle downloadRun_;
    std::optional<WebRequest> download_;
};

}  // namespace pemby

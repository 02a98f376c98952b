// The app-wide request layer, which also holds the login state and the settings, and asks before the app quits.
#pragma once

#include <optional>
#include <string>

#include "platform/net/WebRequest.h"
#include "platform/scene/GameObject.h"
#include "shell/services/Answer.h"
#include "shell/services/LDType.h"
#include "shell/services/MySettingModel.h"
#include "shell/services/UrlMapper.h"

namespace pemby {

class PopupManager;
struct RequestKind;

/// One request is in flight at a time. A screen subscribes, sends, and unsubscribes first thing in its handler:
///
///     net.DataLoadComp += Bind(&Screen::LoginComp);
///     net.DataLoadForm(um, LDType::UserLogin);
///
///     void Screen::LoginComp(const Answer& o) {
///         net.DataLoadComp -= Bind(&Screen::LoginComp);
///         if (const UserM* account = o.As<UserM>()) ...
class NetController : public Component {
public:
    static inline Ref<NetController> instance;

    explicit NetController(const ServiceSettings& settings);

    int LEVEL;                       ///< The learning level that this edition installs and checks.
    std::optional<UserM> LoginUser;  ///< The last login's answer, whatever its result.

    /// Whether the server has accepted an account.
    bool LoggedIn() const { return LoginUser && !LoginUser->user_code.empty(); }

    /// Without a login it holds only the level and the book that were chosen.
    UserM& SelectChild() { return selectChild_; }
    /// Also makes the child's level and book those of the lesson data store.
    void SetSelectChild(UserM child);
    /// At logout: empties the account, the child and the lists that belong to them.
    void NetConReSet();

    Ref<GameObject> popupView;
    Ref<PopupManager> popupManager;  ///< Asks whether to quit.
    Ref<GameObject> progress;        ///< The busy indicator.

    // Requests. Each gives false when it is refused, because another is in flight or the entry does not take the
    // kind; no completion follows then.

    UrlMapper urlMapper;
    DataLoadCompEvent DataLoadComp;
    Answer reObj;  ///< Of the last form request.

    /// Completes half a second after its answer.
    bool DataLoadForm(const UserM& um, LDType type);
    /// For `LessonComp` (the lesson's number) and `MovieComp` (the movie's `contents_seq` and the candies).
    bool DataLoadForm(LDType type, const std::string& p1, const std::string& p2 = {}, const std::string& p3 = {});
    /// Fetches a version record from a path below the server's address. Completes with its answer, and before it
    /// returns when there is no network.
    bool DataLoad(const std::string& url, LDType type);
    bool InFlight() const { return LoadDataEnumerator.Running(); }
    /// Nothing is in flight and no completion is due, so the next completion is that of the next request.
    bool Idle() const { return !InFlight() && !completion_.Running(); }
    /// The developer's form test: posts a fixed form to `wrm.url` and logs the answer.
    void DataLoadSSH(const WebReqModel& wrm);

    std::string NetConnectStr;  ///< What the last `NetChack` found.
    bool NetChack();

    // The settings file. Failures are logged.

    MySettingModel mySettingModel;
    Path settingfile;

    /// Makes the file's record current, or the default one when there is none to be had.
    MySettingModel& LoadMysettingFromFile();
    /// Does not make `msm` current.
    void SaveToMySetting(const MySettingModel& msm) const;

    /// The confirmed quit.
    void PopupManager_BtnClick();

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    /// Logs a refusal.
    bool Accepts(LDType type, bool entryTakesKind) const;
    Routine LoadDataStartForm(WebReqModel form, const RequestKind& kind);
    Routine LoadDataStartGet(std::string url, const RequestKind& kind);
    Routine DataLoadEnd(Answer o);
    Routine MyPost(std::string url, std::string data);
    void EndRequest();

    UserM selectChild_;
    RoutineHandle LoadDataEnumerator;
    RoutineHandle completion_;
    bool asksToQuit_ = false;  ///< Whether the pop-up's yes has been subscribed to.
};

/// For a routine that is about to send, or that follows a chain of requests to its end.
inline auto UntilIdle() {
    return Until([] { return NetController::instance->Idle(); });
}

}  // namespace pemby

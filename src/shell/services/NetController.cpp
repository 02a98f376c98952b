#include "shell/services/NetController.h"

#include "kit/AppWide.h"
#include "kit/widgets/PopupManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "shell/services/CertPublicKey.h"
#include "shell/services/EduDataController.h"
#include "shell/services/Reachability.h"
#include "shell/services/RequestKinds.h"
#include "shell/services/SettingsFile.h"

namespace pemby {
namespace {

/// Seconds between a form's answer and its completion.
constexpr float kCompletionDelay = 0.5f;
constexpr const char* kFormType = "application/x-www-form-urlencoded; charset=UTF-8";

/// The kind's record, or the error result with its reason logged after `failureLabel`.
Answer Decode(const WebResponse& response, const RequestKind& kind, NetController& net, std::string_view failureLabel) {
    try {
        if (!response.Ok()) throw std::runtime_error(response.error);
        return kind.take(Json::Parse(response.body), net, kind.name);
    } catch (const std::exception& error) {
        Log::Warning("{}{}", failureLabel, error.what());
        return Answer::Error();
    }
}

}  // namespace

NetController::NetController(const ServiceSettings& settings)
    : LEVEL(settings.level), urlMapper(settings, LoginUser, selectChild_) {}

void NetController::OnCreate() {
    KeepFirst(instance, *this);
}

void NetController::Start() {
    settingfile = Folders::Persistent() / "myset.json";
    Device::Current().KeepScreenAwake(true);
    progress->SetActive(InFlight());
    popupView->SetActive(false);
}

void NetController::Update() {
    if (!Input::KeyDown(Key::Escape)) return;
    popupView->SetActive(true);
    popupManager->SettingPopup("종료", "프로그램을 종료하시겠습니까?", true, false, 3, true, false, false);
    if (!std::exchange(asksToQuit_, true)) popupManager->BtnClick += Bind(&NetController::PopupManager_BtnClick);
}

void NetController::PopupManager_BtnClick() {
    Log::Info("PopupManager_BtnClick");
    Device& device = Device::Current();
    if (!device.IsAndroid()) return;
    EduDataController::instance->OpenCompanionApp();
    device.FinishAffinity();
    device.ExitProcess(0);
}

void NetController::SetSelectChild(UserM child) {
    selectChild_ = std::move(child);
    if (EduDataController* store = EduDataController::instance.Get()) {
        store->Level = selectChild_.learning_level;
        store->Book = selectChild_.book_no;
    }
    Log::Info("SelectChild..start{}      book:{}      lesson:{}", selectChild_.cname, selectChild_.book_no,
              selectChild_.lesson_no);
}

void NetController::NetConReSet() {
    LoginUser = UserM();
    SetSelectChild({});
    if (EduDataController::instance) EduDataController::instance->EduConReSet();
}

bool NetController::NetChack() {
    return CheckReachability(NetConnectStr);
}

bool NetController::Accepts(LDType type, bool entryTakesKind) const {
    if (entryTakesKind && !InFlight()) return true;
    Log::Warning("{} refused: {}", KindOf(type).name,
                 entryTakesKind ? "another request is in flight" : "not a kind for this entry");
    return false;
}

bool NetController::DataLoadForm(const UserM& um, LDType type) {
    const RequestKind& kind = KindOf(type);
    Log::Info("DataLoad..{}", kind.name);
    if (!Accepts(type, kind.fromRecord)) return false;
    LoadDataEnumerator = StartCoroutine(LoadDataStartForm(kind.fromRecord(urlMapper, um), kind));
    return true;
}

bool NetController::DataLoadForm(LDType type, const std::string& p1, const std::string& p2, const std::string& /*p3*/) {
    const RequestKind& kind = KindOf(type);
    Log::Info("DataLoad..{}", kind.name);
    if (!Accepts(type, kind.fromTexts)) return false;
    LoadDataEnumerator = StartCoroutine(LoadDataStartForm(kind.fromTexts(urlMapper, p1, p2), kind));
    return true;
}

Routine NetController::LoadDataStartForm(WebReqModel form, const RequestKind& kind) {
    progress->SetActive(true);
    const WebRequest request({.url = form.url, .method = WebMethod::Post, .contentType = kFormType, .body = form.data});
    co_await AnswerOf(request);
    reObj = Decode(request.Response(), kind, *this, fmt::format("{} failed: ", kind.name));
    EndRequest();
    completion_ = StartCoroutine(DataLoadEnd(reObj));
}

Routine NetController::DataLoadEnd(Answer o) {
    co_await Seconds(kCompletionDelay);
    completion_ = {};  // A handler that sends the next request finds the layer idle.
    Log::Info("DataLoadEnd..Next NetControll Command OK");
    DataLoadComp.Raise(o);
}

bool NetController::DataLoad(const std::string& url, LDType type) {
    const RequestKind& kind = KindOf(type);
    Log::Info("DataLoad..start      type:{}", kind.name);
    if (!Accepts(type, type == LDType::VersionChack)) return false;
    if (NetChack()) {
        LoadDataEnumerator = StartCoroutine(LoadDataStartGet(url, kind));
    } else {
        Log::Info("{} ====  {}", kResultError, NetConnectStr);
        DataLoadComp.Raise(Answer::Error(NetConnectStr));
    }
    return true;
}

Routine NetController::LoadDataStartGet(std::string url, const RequestKind& kind) {
    const WebRequest request({.url = urlMapper.server_url + url, .method = WebMethod::Post});
    co_await AnswerOf(request);
    const Answer answer = Decode(request.Response(), kind, *this, "LoadDataEnumerator..error  1  : ");
    EndRequest();
    Log::Info("Get LoadDataEnumerator..end");
    DataLoadComp.Raise(answer);
}

void NetController::EndRequest() {
    LoadDataEnumerator = {};
    progress->SetActive(false);
}

void NetController::DataLoadSSH(const WebReqModel& wrm) {
    Log::Info("DataLoadSSH");
    StartCoroutine(MyPost(wrm.url, "level=2&search_category=LEVEL"));
}

Routine NetController::MyPost(std::string url, std::string data) {
    const WebRequest request({.url = url,
                              .method = WebMethod::Post,
                              .body = data,
                              .certificateHandler = CertPublicKey::instance->GetHandler()});
    co_await AnswerOf(request);
    const WebResponse& response = request.Response();
    if (response.Ok()) {
        Log::Info("txt=>{}", response.body);
        Log::Info("data=>{} bytes", response.body.size());
    } else {
        Log::Warning("{} / {}", response.error, response.status);
    }
}

MySettingModel& NetController::LoadMysettingFromFile() {
    return mySettingModel = SettingsFile::Load(settingfile);
}

void NetController::SaveToMySetting(const MySettingModel& msm) const {
    SettingsFile::Save(settingfile, msm);
}

}  // namespace pemby

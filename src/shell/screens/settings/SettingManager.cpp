/*
 * Connects the switches of the settings screen with the shared settings model. Start subscribes to
 * the three switches and shows the stored values; from then on each change goes through Save.
 */
#include "shell/screens/settings/SettingManager.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "shell/services/EduDataController.h"
#include "shell/services/MyUtil.h"
#include "shell/services/NetController.h"

namespace pemby {
namespace {

// The pointer to member picks the one setting to change. The model in memory is updated first and
// then saved as a whole, so the other settings go along with their current values.
void Save(bool MySettingModel::*field, bool on) {
    Log::Info("{}", on);
    NetController& net = *NetController::instance;
    net.mySettingModel.*field = on;
    net.SaveToMySetting(net.mySettingModel);
}

}  // namespace

void SettingManager::Start() {
    btnSound->MyOnClick += Bind(&SettingManager::BtnSound_MyOnClick);
    btnLte->MyOnClick += Bind(&SettingManager::BtnLte_MyOnClick);
    btnPush->MyOnClick += Bind(&SettingManager::BtnPush_MyOnClick);
    txtVersion->text = "v" + Device::Current().AppVersion();
    const MySettingModel& settings = NetController::instance->mySettingModel;
    btnSound->SetSelected(settings.Mute);
    btnLte->SetSelected(settings.Lte3G);
    btnPush->SetSelected(settings.Alarm);
}

void SettingManager::BtnSound_MyOnClick(bool g) {
    Save(&MySettingModel::Mute, g);
}

void SettingManager::BtnLte_MyOnClick(bool g) {
    Save(&MySettingModel::Lte3G, g);
}

void SettingManager::BtnPush_MyOnClick(bool g) {
    Save(&MySettingModel::Alarm, g);
    if (g) MyUtil::SetVolume(0);
}

void SettingManager::BtnEndUserClick() {
    Log::Info("BtnEndUserClick");
    // Comes before the platform check and before the process can end, so the choice is saved in
    // either case.
    Save(&MySettingModel::AutoLogin, false);
    Device& device = Device::Current();
    if (!device.IsAndroid()) return;
    EduDataController::instance->OpenCompanionApp();
    if (device.FinishAffinity()) device.ExitProcess(0);
}

}  // namespace pemby

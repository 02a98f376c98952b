// Small helpers of the settings and account screens.
#pragma once

#include <string_view>

#include "platform/device/Device.h"

namespace pemby::MyUtil {

/// Whether the text contains an e-mail address anywhere.
bool IsValidEmail(std::string_view email);

/// The app's activity and its audio service, which are both behind the device's door.
Device& GetMainActivity();
Device& GetAndroidAudioManager();

/// The device's music volume, in its own steps. Setting drops the fraction.
int GetVolume();
void SetVolume(float fVolume);

}  // namespace pemby::MyUtil

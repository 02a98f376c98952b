// Small helpers of the settings and account screens.
#pragma once

#include <string_view>

namespace pemby::MyUtil {

/// Whether the text contains an e-mail address anywhere.
bool IsValidEmail(std::string_view email);

/// The device's music volume, in its own steps. Setting drops the fraction.
int GetVolume();
void SetVolume(float fVolume);

}  // namespace pemby::MyUtil

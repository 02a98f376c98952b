#include "shell/services/MyUtil.h"

#include <algorithm>

namespace pemby {
namespace {

constexpr auto npos = std::string_view::npos;

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsOfAtom(char c) {
    return IsLetterOrDigit(c) || std::string_view("!#$%&'*+/=?^_`{|}~-").find(c) != npos;
}

bool IsLabel(std::string_view label) {
    return !label.empty() && IsLetterOrDigit(label.front()) && IsLetterOrDigit(label.back()) &&
           std::ranges::all_of(label, [](char c) { return IsLetterOrDigit(c) || c == '-'; });
}

bool BeginsWithDomain(std::string_view text) {
    const size_t dot = text.find('.');
    return dot != npos && dot + 1 < text.size() && IsLabel(text.substr(0, dot)) && IsLetterOrDigit(text[dot + 1]);
}

}  // namespace

// Every address holds a shortest one around its at sign: one character before it, and after it a label, a dot and one
// more character. Looking for that needs no pattern matcher, whose stack a long pasted text could exhaust.
bool MyUtil::IsValidEmail(std::string_view email) {
    for (size_t at = email.find('@', 1); at != npos; at = email.find('@', at + 1)) {
        if (IsOfAtom(email[at - 1]) && BeginsWithDomain(email.substr(at + 1))) return true;
    }
    return false;
}

Device& MyUtil::GetMainActivity() {
    return Device::Current();
}

Device& MyUtil::GetAndroidAudioManager() {
    return GetMainActivity();
}

int MyUtil::GetVolume() {
    return GetAndroidAudioManager().MusicVolume();
}

void MyUtil::SetVolume(float fVolume) {
    GetAndroidAudioManager().SetMusicVolume(int(fVolume));
}

}  // namespace pemby

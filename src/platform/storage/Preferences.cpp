/*
 * Holds the preferences in a map that is read from one JSON file at the start and written back
 * whole. The static functions work on the current instance, and the setters only mark it as
 * changed. Step, Save and the destructor all lead to Write, which returns at once when nothing is
 * marked.
 */
#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"

namespace pemby {
namespace {

/// A list that stores its position while it scrolls must not sync the disk in every frame.
constexpr int kFramesBetweenWrites = 60;

}  // namespace

Preferences::Preferences(const Path& folder) : file_(folder / "preferences.json") {
    if (!Files::Exists(file_)) return;
    try {
        const Json stored = Json::Parse(Files::ReadText(file_));
        values_.insert(stored.Members().begin(), stored.Members().end());
    } catch (const std::exception& error) {
        Log::Warning("Starting without the preferences in {}: {}", file_.string(), error.what());
    }
}

Preferences::~Preferences() {
    // A failed write has already cleared the mark, so it is set again for one last attempt.
    changed_ |= refused_;
    Write();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Current().Find(key, Json::Kind::Text);
    return value ? value->AsText() : std::string(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json* value = Current().Find(key, Json::Kind::Number);
    return value ? value->AsFloat() : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* value = Current().Find(key, Json::Kind::Number);
    // Goes by the spelling, because AsInt would throw for a number such as 1.5 where a reader must
    // give its fallback.
    return value ? ParseInt(value->AsText()).value_or(fallback) : fallback;
}

void Preferences::SetString(std::string_view key, std::string value) {
    Current().Set(key, std::move(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON cannot spell the others, and one of them in the file would cost every preference.
    std::isfinite(value) ? Current().Set(key, double(value)) : DeleteKey(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    Current().Set(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    return Current().values_.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (Current().values_.erase(std::string(key)) > 0) Current().changed_ = true;
}

void Preferences::Step() {
    // Frames 0, 60, 120 and so on, however many values were set in between.
    if (Time::Frame() % kFramesBetweenWrites == 0) Write();
}

const Json* Preferences::Find(std::string_view key, Json::Kind kind) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->second.kind() == kind ? &found->second : nullptr;
}

void Preferences::Set(std::string_view key, Json value) {
    // The kind counts as well as the spelling: the text "1" and the number 1 are spelled alike,
    // but one must still replace the other.
    if (const Json* old = Find(key, value.kind()); old && old->AsText() == value.AsText()) return;
    values_[std::string(key)] = std::move(value);
    changed_ = true;
}

void Preferences::Write() {
    // The mark is cleared before the attempt, and a failure goes into refused_ instead, so a disk
    // that refuses is not tried again at each interval.
    if (!std::exchange(changed_, false)) return;
    try {
        Files::Replace(file_, Json::Object({values_.begin(), values_.end()}).Dump());
        refused_ = false;
    } catch (const std::exception& error) {
        refused_ = true;
        Log::Error("The preferences were not saved: {}", error.what());
    }
}

}  // namespace pemby

// The app's log. Safe to use from any thread. Never give it a password, a token or a request body.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace pemby::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Sends the lines to `sink` instead of standard error; an empty sink restores that.
void Redirect(std::function<void(Level, std::string_view)> sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace pemby::Log

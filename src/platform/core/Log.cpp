/*
 * Sends each line to the redirected sink if there is one, and otherwise to a standard error logger
 * built on first use. One mutex covers both the choice of sink and the writing.
 */
#include "platform/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace pemby::Log {
namespace {

std::mutex lock;
std::function<void(Level, std::string_view)> redirected;

spdlog::logger& StandardError() {
    static spdlog::logger logger = [] {
        // The `_st` sink does no locking of its own and relies on `lock`, held by `Write`.
        spdlog::logger made("pembynook", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("%H:%M:%S.%e [%l] %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
    // In the order of `Level`, whose value is the index.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const std::scoped_lock guard(lock);
    if (redirected) {
        // The sink runs with `lock` held, so it must not log or call `Redirect` itself.
        redirected(level, line);
    } else {
        StandardError().log(kLevels.at(size_t(level)), spdlog::string_view_t(line.data(), line.size()));
    }
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
    const std::scoped_lock guard(lock);
    redirected = std::move(sink);
}

}  // namespace pemby::Log

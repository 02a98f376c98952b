/*
 * Steps a coroutine from wait to wait, and lets weak handles ask after or stop it.
 */
#include "platform/scene/Routine.h"

namespace pemby {

bool Routine::Step() {
    if (handle_.done()) return true;
    promise_type& promise = handle_.promise();
    if (promise.ready && !promise.ready()) return false;
    // Cleared before resuming, because the next co_await installs its own condition.
    promise.ready = nullptr;
    handle_.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    return handle_.done();
}

bool RoutineHandle::Running() const {
    const auto state = state_.lock();
    return state && !state->over;
}

void RoutineHandle::Stop() const {
    if (const auto state = state_.lock()) state->over = true;
}

}  // namespace pemby

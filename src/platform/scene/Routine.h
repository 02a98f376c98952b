// Coroutines that a component runs a step at a time, and what they can wait for.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Time.h"

namespace pemby {

/// The result of a coroutine. Give it to `Component::StartCoroutine`, or `co_await` it from another routine.
/// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> ready;  ///< What the routine waits for.
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs on to the next wait if the present one is over. True once it has ended; rethrows what ended it.
    bool Step();

    bool await_ready() { return Step(); }
    void await_suspend(Handle outer) {
        outer.promise().ready = [this] { return Step(); };
    }
    void await_resume() {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Waits until a condition holds, testing it at once and then every frame, paused ones too.
template <class Predicate>
struct Until {
    // g++ 12 destroys a temporary of a co_await expression twice. Capture pointers, references and Refs only.
    static_assert(std::is_trivially_destructible_v<Predicate>);

    explicit Until(Predicate condition) : predicate(condition) {}

    bool await_ready() { return predicate(); }
    void await_suspend(Routine::Handle routine) { routine.promise().ready = predicate; }
    void await_resume() {}

    Predicate predicate;
};

/// Waits that much game time, and at least until the next frame.
inline auto Seconds(float seconds) {
    return Until([deadline = Deadline(seconds)] { return deadline.Reached(); });
}

/// Waits for the next frame, even a paused one.
inline auto NextFrame() {
    return Until([frame = Time::Frame()] { return Time::Frame() > frame; });
}

/// A started routine, to stop it by. An empty or finished one is harmless.
class RoutineHandle {
public:
    struct State {
        explicit State(Routine started) : routine(std::move(started)) {}

        Routine routine;
        bool over = false;
        bool running = false;
    };

    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<State>& state) : state_(state) {}

    bool Running() const;
    void Stop() const;

private:
    std::weak_ptr<State> state_;
};

}  // namespace pemby

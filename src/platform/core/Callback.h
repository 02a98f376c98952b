// Callbacks that know their owner, and fall silent when it is gone.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <utility>

#include "platform/core/Lifetime.h"

namespace pemby {

/// Which member function a callback calls, so that it can be found again to unsubscribe or cancel.
using MethodKey = std::array<std::uintptr_t, 2>;

template <class Method>
MethodKey KeyOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof method);
    return key;
}

/// Made by `Bind` on the owner, or by `Unowned`. Calling an empty one, or one whose owner is gone, does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Lifetime owner, std::function<void(Args...)> call, MethodKey method = {})
        : owner_(owner), call_(std::move(call)), method_(method) {}

    /// Whether one was given; its owner may be gone all the same.
    explicit operator bool() const { return bool(call_); }
    Lifetime Owner() const { return owner_; }
    bool Alive() const { return call_ && owner_.Alive(); }

    void operator()(Args... args) const {
        if (!Alive()) return;
        const auto call = call_;  // The callee may overwrite this callback.
        call(args...);
    }

    bool Calls(const MethodKey& method) const { return method_ == method && method != MethodKey{}; }
    /// Whether both call one member function on one owner. Lambdas are never the same.
    bool SameAs(const Callback& other) const { return owner_ == other.owner_ && Calls(other.method_); }

private:
    Lifetime owner_;
    std::function<void(Args...)> call_;
    MethodKey method_{};
};

template <class... Args>
Callback(Lifetime, std::function<void(Args...)>) -> Callback<Args...>;

/// The callback of every delayed call and finished sound.
using Function = Callback<>;

/// A callback without an owner, for a lambda that captures only values and `Ref`s.
template <class Lambda>
auto Unowned(Lambda lambda) {
    return Callback(Lifetime::Forever(), std::function(std::move(lambda)));
}

}  // namespace pemby

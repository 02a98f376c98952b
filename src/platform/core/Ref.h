// Handles to things that others own.
#pragma once

#include <concepts>

#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"

namespace pemby {

/// The base of whatever a `Ref` can point to or a callback can belong to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { life_.End(); }

    Lifetime Life() const { return life_; }

    /// A callback to one of this object's member functions: `Bind(&GameManager::Reward)`.
    template <class T, class... Args>
    Callback<Args...> Bind(void (T::*method)(Args...)) {
        T* self = static_cast<T*>(this);
        return {life_, [self, method](Args... args) { (self->*method)(args...); }, KeyOf(method)};
    }

    /// A callback to a lambda, which runs only while this object exists and so may capture it.
    template <class Lambda>
    auto Bind(Lambda lambda) {
        return Callback(life_, std::function(std::move(lambda)));
    }

private:
    Lifetime life_ = Lifetime::Begin();
};

[[noreturn]] void ThrowEmptyRef();

/// Points to a `Tracked` thing and tests false once that is gone. Using an empty one throws.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : target_(target), life_(target ? target->Life() : Lifetime()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return life_.Alive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.Alive(); }

    T& operator*() const {
        if (!life_.Alive()) ThrowEmptyRef();
        return *target_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

}  // namespace pemby

// Asking what kind a component is, for the loops that ask every component in every frame. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

#include "platform/scene/Component.h"

namespace pemby {

/// What a `dynamic_cast` would say, remembered for each class: one that fails compares the names of all its bases.
template <class T>
bool Is(const Component& component) {
    struct Answer {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    static std::array<Answer, 509> answers;
    const std::type_info* type = &typeid(component);
    Answer& answer = answers[reinterpret_cast<std::uintptr_t>(type) % answers.size()];
    if (answer.type != type) answer = {type, dynamic_cast<const T*>(&component) != nullptr};
    return answer.is;
}

/// Null when it is no `T`.
template <class T>
const T* As(const Component& component) {
    return Is<T>(component) ? static_cast<const T*>(&component) : nullptr;
}

}  // namespace pemby

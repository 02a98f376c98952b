// Ownership of the things that FFmpeg allocates.
#pragma once

#include <memory>
#include <new>

namespace pemby {

template <auto Free>
struct FreeWith {
    void operator()(auto* owned) const { Free(&owned); }
};

/// `Free` is one of the functions that take the address of the pointer.
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

/// `made`, unless there was no memory for it.
template <class T>
T* Allocated(T* made) {
    if (!made) throw std::bad_alloc();
    return made;
}

}  // namespace pemby

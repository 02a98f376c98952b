// Objects of which the app keeps one for its whole run.
#pragma once

#include "platform/scene/Scene.h"

namespace pemby {

/// Makes the first `self` the kept `instance`, which survives every scene change. A later copy is destroyed, and false
/// tells it to do nothing more.
template <class T>
bool KeepFirst(Ref<T>& instance, T& self) {
    if (instance) {
        self.SetEnabled(false);
        self.Object().Destroy();
        return false;
    }
    instance = self;
    Scenes::DontDestroyOnLoad(self.Object());
    return true;
}

}  // namespace pemby

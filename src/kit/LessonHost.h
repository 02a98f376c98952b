// What the games need of the lesson screens above them.
#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/storage/Files.h"

namespace pemby {

class LessonHost : public Component {
public:
    /// Set by the app when it starts.
    static inline Ref<LessonHost> current;

    /// The folder into which level packs are unpacked.
    virtual Path ContentRoot() const = 0;
    /// Hides the screen that launches a game, or shows it again.
    virtual void SetSceneGameMode(bool bo) = 0;
};

}  // namespace pemby

// The app-wide store of lesson data.
#pragma once

#include <string>

#include "kit/LessonHost.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Text.h"
#include "platform/ui/Canvas.h"

namespace pemby {

class EduDataController : public LessonHost {
public:
    static inline Ref<EduDataController> instance;

    bool IsSDCard = false;  ///< Look for the content root on removable storage.
    Path SDCardPath;        ///< The content root, fixed when the store is created.
    Ref<Text> ntxt;         ///< Shows the steps of the storage probe, when set.

    // What a screen sets before it launches a game on top of itself.
    Ref<Canvas> eduCanvas;
    Ref<Camera> eduCamera;
    Ref<GameObject> youTurn;  ///< The video player's your-turn button.

    Path ContentRoot() const override { return SDCardPath; }
    void SetSceneGameMode(bool bo) override;
    /// Empties the sound cache and stops the music.
    static void DisposeInstance();

    /// Sets the content root to the app's folder on a memory card, and returns it.
    Path GetAndroidInternalFilesDir();
    Path CurrentSDCardPath() const;

protected:
    void OnCreate() override;

private:
    bool FindMemoryCard();
    void Trace(std::string_view step) const;
};

}  // namespace pemby

// The place around a movie: the curtains, the screen, and Pemby, who keeps the child company while there is no picture.
#pragma once

#include "platform/draw/Image.h"
#include "platform/media/movie/VideoPlayer.h"
#include "platform/motion/Animator.h"
#include "shell/screens/video/VideoPlayManagerBase.h"

namespace pemby {

/// Fills the canvas that it is added to, and shows the movie of the `VideoPlayer` on the manager's object. A tap
/// anywhere goes to the manager.
class MovieTheatre : public Component {
public:
    explicit MovieTheatre(VideoPlayManagerBase& manager) : manager_(manager) {}

    Ref<Image> screen;

protected:
    void OnAttach() override;
    void Start() override;
    void LateUpdate() override;

private:
    void AddLobby();
    void ShowTrouble(bool trouble);

    Ref<VideoPlayManagerBase> manager_;
    Ref<GameObject> backdrop_;
    Ref<GameObject> lobby_;  ///< What shows in place of a picture.
    Ref<Animator> pemby_;
    Ref<GameObject> sorry_;
    Ref<GameObject> spinner_;
    Ref<GameObject> resume_;  ///< A paused movie without its panel would look like a hang.
    float waited_ = 0;        ///< Seconds for which the movie has been held up.
};

}  // namespace pemby

/*
 * Surrounds the movie with a room and decides on each frame, from the state of the player and the
 * manager, what is on show. OnAttach builds the parts once, and LateUpdate switches them on and
 * off. The sprite on the screen is settled first, since the backdrop and the lobby follow from it.
 */
#include "shell/screens/video/MovieTheatre.h"

#include "kit/AudioManager.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/input/EventTrigger.h"
#include "platform/ui/Shapes.h"

namespace pemby {
namespace {

/// Seconds. A shorter wait is over before a sign of it would help.
constexpr float kNoticedWait = 0.4f;
constexpr float kSpinnerSpeed = -200;
constexpr Vec2 kScreenCentre{0, 70};

}  // namespace

void MovieTheatre::OnAttach() {
    GameObject& canvas = Object();
    backdrop_ = AddBackdrop(canvas, "screens/video/theatre").Object();
    AddLobby();
    // Stretched over the whole canvas, so that a tap beside a fitted picture reaches the manager
    // too.
    screen = AddImage(canvas, "", {.frame = Frame::Stretched(), .preserveAspect = true, .raycastTarget = true});
    screen->Object().name = "Movie";
    OnPointer(screen->Object(), EventTriggerType::PointerClick,
              manager_->Bind(&VideoPlayManagerBase::ShowControlPanel));

    spinner_ = AddImage(canvas, "screens/video/signs/reel", {.at = kScreenCentre, .frame = {{150, 150}}}).Object();
    Spin(*spinner_, kSpinnerSpeed);
    resume_ = AddButton(canvas, "Resume", "kit/controls/play",
                        {.frame = {{170, 170}}, .onClick = manager_->Bind(&VideoPlayManagerBase::PlayVideo)})
                  .Object();
    Sway(*resume_, {.swell = 0.05f, .period = 1.6f});
}

void MovieTheatre::AddLobby() {
    lobby_ = AddFrame(Object(), "Lobby", Frame::Stretched());
    pemby_ = AddRig(*lobby_, "characters/pemby", {.at = {-330, -250}, .scale = 0.85f * kCanvasUnit});
    sorry_ = AddSpeechBubble(*lobby_, "Sorry", {.at = kScreenCentre + Vec2{70, 0}, .size = {540, 190}});
    AddText(*sorry_, "지금은 영상을 볼 수 없어요.\n조금 뒤에 다시 만나요!", {.style = {.fontSize = 40}});
    sorry_->SetActive(false);
}

void MovieTheatre::Start() {
    AudioManager::Instance->StopBGM();
}

void MovieTheatre::LateUpdate() {
    const VideoPlayer* player = manager_->Object().Get<VideoPlayer>();
    // VideoPlayManager adds the player in its own Start, so there may be none yet.
    if (!player) return;
    const bool trouble = player->HasFailed() || player->Source().empty();
    // Back to 0 as soon as the player goes on. A wait of 0.3 s brings no spinner, one of 0.5 s
    // does.
    waited_ = player->IsWaiting() ? waited_ + Time::Delta() : 0;
    // Between the movies of a list the last picture stays for a moment, so that the room does not flash by.
    if (player->IsPrepared() || waited_ > kNoticedWait) screen->sprite = player->Picture();
    if (trouble) screen->sprite = nullptr;

    const Vec2 room = Object().Size();
    const Vec2 shown = screen->sprite ? screen->sprite->FittedInto({{}, room}).Size() : Vec2{};
    // A 4:3 picture in a room of 1600x900 covers 1200x900, so the backdrop stays on beside it. The
    // 1 allows for rounding, and no picture counts as size 0.
    backdrop_->SetActive(shown.x < room.x - 1 || shown.y < room.y - 1);
    lobby_->SetActive(!screen->sprite);
    spinner_->SetActive(waited_ > kNoticedWait);
    resume_->SetActive(manager_->isPause && !trouble && !manager_->RemoconView->ActiveSelf());
    ShowTrouble(trouble);
}

void MovieTheatre::ShowTrouble(bool trouble) {
    // sorry_ still has the last frame's state here, so the droop starts once when trouble begins
    // and not again on each frame.
    if (trouble && !sorry_->ActiveSelf()) pemby_->Play("droop");
    sorry_->SetActive(trouble);
}

}  // namespace pemby

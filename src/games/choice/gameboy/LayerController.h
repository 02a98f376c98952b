// One reel: an endless column of pictures that spins in, follows the finger, and snaps to the nearest one.
#pragma once

#include "games/choice/gameboy/StudyTypes.h"
#include "kit/Word.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/EventTrigger.h"

namespace pemby::Gameboy {

class GameBoyObject;

/// The world height at which an item rests in the window.
constexpr float kMatchLine = -0.4f;

/// An item of a reel.
class MatchObject : public Component {
public:
    MatchPosition matchPosition = MatchPosition::LEFT;
    Ref<SpriteRenderer> wordSprite;

    const Word& word() const { return _word; }
    void SetWord(Word value);

private:
    Word _word;
};

/// Its object is the reel's mask.
class LayerController : public Component {
public:
    MatchPosition matchPosition = MatchPosition::LEFT;
    Template item;                                  ///< Its top object has a `MatchObject`.
    Ref<GameObject> layer;                          ///< Moves, and carries the items.
    std::vector<Ref<MatchObject>> listLayerSprite;  ///< From bottom to top.
    float spacing = 1;                              ///< From one item to the next.
    bool LastMask = false;                          ///< Its stop ends a spin.
    Ref<GameBoyObject> gameboy;

    bool isReady = false;  ///< It takes drags.
    bool isIntro = false;  ///< It is spinning in.

    /// Puts an item on top. The first lies one place below the window.
    void Append(const Word& word);
    /// Removes all items, and takes the layer back to `start`.
    void Reset(Vec2 start);
    /// Rolls down until the layer is that many places below its start.
    void Spin(int places);

    void OnBeginDrag(const PointerEventData& pointer);
    void OnDrag(const PointerEventData& pointer);
    void OnEndDrag();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void WrapDown();
    void WrapUp();

    float stopPos = -1e10f;
    std::optional<Vec2> oldMousePosition;  ///< In the world, during a drag that the reel has taken.
};

}  // namespace pemby::Gameboy

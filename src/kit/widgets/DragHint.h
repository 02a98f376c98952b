// A finger that shows a child who is waiting what to drag where.
#pragma once

#include "platform/scene/GameObject.h"

namespace pemby {

struct DragWay {
    Ref<GameObject> from;
    Ref<GameObject> to;
};

/// It comes whenever the screen is left alone, until the child has dragged something. `find` is asked before every
/// showing, and leaves the way empty when there is nothing to drag. `parent` is a canvas or a part of the world.
void AddDragHint(GameObject& parent, std::function<DragWay()> find);

}  // namespace pemby

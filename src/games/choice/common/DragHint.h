// A finger that shows a child who is waiting what to drag where.
#pragma once

#include "platform/scene/GameObject.h"

namespace pemby::Choice {

struct DragWay {
    Ref<GameObject> from;
    Ref<GameObject> to;
};

/// It comes whenever the screen is left alone, until the child has dragged something. `find` is asked before every
/// showing, and leaves the way empty when there is nothing to drag.
void AddDragHint(GameObject& canvas, std::function<DragWay()> find);

}  // namespace pemby::Choice

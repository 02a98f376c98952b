// The event of a paging list that turns a page.
#pragma once

#include "platform/core/Event.h"

namespace pemby {

enum class MoveDirection { Left, Up, Right, Down, None };

using MoveEvent = Event<MoveDirection>;

}  // namespace pemby

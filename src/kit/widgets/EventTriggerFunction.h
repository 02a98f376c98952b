// Makes a picture clickable or draggable in one call: `EventTriggerFunction::OnClick(image, Bind(&Card::Flip))`.
#pragma once

#include "platform/draw/Image.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/EventTrigger.h"

namespace pemby::EventTriggerFunction {

using EventFunction = Callback<const PointerEventData&>;

/// Adds a callback to one pointer event of a picture, which needs a collider or `raycastTarget` to be hit. Each call
/// adds one more; an empty callback or a missing picture is passed over.
struct Binder {
    EventTriggerType type;

    void operator()(Ref<SpriteRenderer> spriteRenderer, EventFunction function) const {
        if (spriteRenderer && function) OnPointer(spriteRenderer->Object(), type, std::move(function));
    }
    void operator()(Ref<Image> image, Function function) const {
        if (image && function) OnPointer(image->Object(), type, std::move(function));
    }
};

constexpr Binder OnClick{EventTriggerType::PointerClick};
constexpr Binder OnBeginDrag{EventTriggerType::BeginDrag};
constexpr Binder OnEndDrag{EventTriggerType::EndDrag};
constexpr Binder OnDrag{EventTriggerType::Drag};
constexpr Binder OnDrop{EventTriggerType::Drop};
constexpr Binder OnPointerDown{EventTriggerType::PointerDown};
constexpr Binder OnPointerUp{EventTriggerType::PointerUp};

}  // namespace pemby::EventTriggerFunction

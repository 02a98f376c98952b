// The privacy and service terms. They are samples, and say so.
#pragma once

#include "platform/scene/GameObject.h"

namespace pemby {

enum class Terms { Privacy, Service };

/// A dialog with the text, switched off.
GameObject& AddTermsView(GameObject& canvas, Terms terms, Function onClose);

}  // namespace pemby

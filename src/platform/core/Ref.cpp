/*
 * Throws for `Ref::operator*` when the target is gone or was never set.
 */
#include "platform/core/Ref.h"

#include <stdexcept>

namespace pemby {

void ThrowEmptyRef() {
    throw std::logic_error("used something that was never set or has been destroyed");
}

}  // namespace pemby

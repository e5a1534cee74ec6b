/*
 * Registers the component and checks the bounds when a stored value is looked up.
 */
#include "game/ui/base/UIViewItemParam.h"

REGISTER_COMPONENT(UIViewItemParam);

// The pointer leads into the vector, so do not keep it across AddParams, which may move the
// values.
const std::any* UIViewItemParam::GetParam(int index) const {
    return index >= 0 && index < std::ssize(mParams) ? &mParams[index] : nullptr;
}

/*
 * Makes the event system forget a graphic when it is disabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Runtime.h"

namespace rovane {

void Graphic::OnDisable() { runtime().ui().Forget(*this); }

}  // namespace rovane

#pragma once

#include "engine/core/Event.h"

namespace rovane {

class GameObject;

// The serializable events the widgets raise; handlers run in the order they were added.
using VoidEvent = Event<>;
using BoolEvent = Event<bool>;
using FloatEvent = Event<float>;
using IntEvent = Event<int>;
using TransformEvent = Event<GameObject&>;
using TransformTransformEvent = Event<GameObject&, GameObject&>;

}  // namespace rovane

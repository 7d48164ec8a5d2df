#pragma once

#include "engine/core/Singleton.h"

namespace rovane {

// The GDT adapter: present for the builds that list it, with no behaviour.
class GdtSDK : public Singleton<GdtSDK> {};

}  // namespace rovane

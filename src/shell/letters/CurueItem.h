#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace rovane {

class Image;
class Text;

// One bar of the development bar chart: its number and a bar of the value's height.
class CurueItem : public Component {
 public:
  Image* barImage = nullptr;
  Text* indexText = nullptr;

  void Init(int index, float height, Color color);
};

}  // namespace rovane

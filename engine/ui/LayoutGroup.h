#pragma once
#include "engine/scene/Math.h"
#include "engine/ui/UiPart.h"

namespace eng {

// Places the active children of its element; the UI system runs every layout group before the
// canvas is hit-tested or drawn. Children are pinned to the top left (anchors and pivot are
// rewritten); their sizes are their own unless the group controls them.
class LayoutGroup : public UiPart {
 public:
  LayoutGroup() : UiPart(Kind::Layout) {}
  // left, right, top, bottom, in reference units
  Vec4 padding{0.0f};
  float spacing = 0.0f;
  virtual void Apply() = 0;
};

// Children top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  bool controlChildWidth = true;  // children span the width inside the padding
  void Apply() override;
};

// Children left to right.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  bool controlChildHeight = true;  // children span the height inside the padding
  void Apply() override;
};

// Children in cells, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 cellSpacing{0.0f, 0.0f};
  int columns = 0;  // 0: as many as fit the width
  void Apply() override;
};

}  // namespace eng

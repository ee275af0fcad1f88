#pragma once
#include <functional>
#include <vector>

#include "engine/input/UiRaycaster.h"
#include "engine/render/Batch2D.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas;
class Graphic;
class LayoutGroup;

// Keeps the enabled root canvases, answers the event system's UI ray and builds the UI's
// draw list. Elements draw in canvas sortOrder, then hierarchy order (a parent before its
// children, siblings in order); the ray picks the topmost in that order.
class UiSystem final : public WorldSystem, public UiRaycaster {
 public:
  explicit UiSystem(World& world);
  ~UiSystem() override;
  static UiSystem& Get();  // of the current world

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Enabled root canvases in draw order.
  std::vector<Canvas*> Canvases() const;

  // Runs every layout group (also done before each ray and each build).
  void UpdateLayout();
  // Appends every canvas's triangles, in draw order.
  void BuildBatch(Batch2D& batch);
  // This frame's batch, built on first ask in the frame: what the renderer draws above 3D.
  const Batch2D& FrameBatch();

  void Raycast(Vec2 screen, std::vector<UiRaycastHit>& hits) override;

  // One element as the walk sees it.
  struct Element {
    GameObject& object;
    const Canvas& canvas;
    RectTransform* rectTransform;  // null: the element spans its parent's rectangle
    RectTransform::Geometry geometry;
    Graphic* graphic;     // enabled graphic on the object, or null
    LayoutGroup* layout;  // enabled layout group on the object, or null
    bool drawGraphic;     // false for a mask that hides its own graphic
    float alpha;          // product of the canvas groups above
    bool blocksRaycasts;  // no canvas group above turns rays off
    Vec4 clip;            // window pixels of the masks above; width < 0: none
    int depth;            // draw position across all canvases
  };
  // Walks every active element of every canvas in draw order.
  void ForEachElement(const std::function<void(const Element&)>& fn);

 private:
  World& world_;
  std::vector<Canvas*> canvases_;
  Batch2D frameBatch_;
  int64_t builtFrame_ = -1;
};

}  // namespace eng

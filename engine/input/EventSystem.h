#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/Raycaster.h"
#include "engine/input/UiRaycaster.h"
#include "engine/scene/World.h"

namespace eng {

// Routes the frame's pointers to handlers: the topmost UI element under a pointer gets its
// events; when no UI element is there, the 3D object hit by a ray from the main camera does.
// Runs in BeginFrame right after Input.
class EventSystem final : public WorldSystem {
 public:
  explicit EventSystem(World& world);
  static EventSystem& Get();  // of the current world

  int Priority() const override { return -900; }
  void BeginFrame() override;
  void OnSceneUnloading() override;

  // Drag starts once the pointer has moved this far from the press, in pixels at 160 dpi
  // (scaled up on denser screens, never below the figure itself).
  float pixelDragThreshold = 10.0f;
  float DragThresholdPixels() const;
  // Two clicks of one object closer than this count as a double click.
  float doubleClickTime = 0.3f;
  // Layers the scene ray may hit (also limited by the camera's culling mask).
  uint32_t sceneLayerMask = 0xffffffffu;

  void SetSceneRaycaster(std::shared_ptr<SceneRaycaster> raycaster) {
    scene_ = std::move(raycaster);
  }
  SceneRaycaster* sceneRaycaster() const { return scene_.get(); }
  void AddUiRaycaster(UiRaycaster* raycaster);
  void RemoveUiRaycaster(UiRaycaster* raycaster);

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* go);

  // True when the pointer is over a UI element that is not a full-screen input area. With no
  // id: the primary pointer (or the hovering mouse).
  bool IsPointerOverGameObject(int pointerId) const;
  bool IsPointerOverGameObject() const;

  // UI elements under a screen point, topmost first.
  std::vector<UiRaycastHit> RaycastUi(Vec2 screen) const;
  // The state of a held pointer, or null.
  const PointerEventData* PointerData(int pointerId) const;

  // The first active, enabled component of type H on go or its ancestors, and its object.
  template <class H>
  static GameObject* FindHandler(GameObject* go) {
    for (GameObject* g = go; g;
         g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
      if (FindOn<H>(*g)) return g;
    return nullptr;
  }
  template <class H>
  static H* FindOn(GameObject& go) {
    if (!go.activeInHierarchy()) return nullptr;
    for (auto& c : go.components())
      if (c->IsAlive() && c->enabled())
        if (H* h = dynamic_cast<H*>(c.get())) return h;
    return nullptr;
  }

 private:
  struct Target {
    Ref<GameObject> object;
    bool ui = false;
    bool worldHit = false;
    Vec3 point{0.0f}, normal{0.0f, 1.0f, 0.0f};
  };
  struct LastClick {
    Ref<GameObject> object;
    double time = -1e9;
    int count = 0;
  };

  Target FindTarget(Vec2 screen) const;
  void SetTarget(PointerEventData& data, const Target& t);
  void UpdateHover(PointerEventData& data, GameObject* over);
  void Press(PointerEventData& data);
  void Release(PointerEventData& data, bool canceled);
  void UpdateDrag(PointerEventData& data);

  World& world_;
  std::shared_ptr<SceneRaycaster> scene_;
  std::vector<UiRaycaster*> ui_;
  std::map<int, PointerEventData> pointers_;
  std::map<int, std::vector<Ref<GameObject>>> hovered_;  // per pointer, target up to the root
  PointerEventData hover_;                               // the mouse hovering with no button held
  LastClick lastClick_;
  Ref<GameObject> selected_;
};

}  // namespace eng

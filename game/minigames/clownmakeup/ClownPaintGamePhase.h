#pragma once
#include <set>
#include <utility>

#include "engine/reactive/Subscription.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/AbstractGamePhase.h"
#include "game/minigames/clownmakeup/CMUPaintTool.h"
#include "game/toolkit/EventList.h"

namespace mischief::clownmakeup {

class ClownMakeUpGameManager;

// The second phase: the brush paints the face along the guide line. The face board is a grid
// of 10 x 10 cells by texture coordinate; every new cell the brush passes over raises the
// progress by 1 / requiredPaint. From 80 % the Next button is offered and the guide turns green;
// Next ends the phase (and the brush with it).
class ClownPaintGamePhase : public AbstractGamePhase {
 public:
  static constexpr int GRID = 10;
  static constexpr float NEXT_AT = 0.8f;
  inline static const eng::Color GUIDE_DONE{0.0f, 1.0f, 0.0f, 1.0f};

  EventList OnEnter;
  EventList OnExit;
  eng::Ref<CMUPaintTool> PaintTool;
  eng::Ref<eng::GameObject> GuideLine;
  std::vector<eng::Ref<eng::MeshRenderer>> guideLineRenderer;  // the guide's dashes
  int requiredPaint = 10;
  std::set<std::pair<int, int>> PaintedList;
  eng::Ref<ClownMakeUpGameManager> manager;
  eng::Subscription nextBtnDispose;
  eng::Vec3 brushStart{0.0f};  // where the brush waits when the phase begins

  void Init(BaseGameManager& baseGameManager) override;
  void Execute() override;
  void End() override;
  void CheckProgress(eng::Vec2 uv);

 protected:
  void Awake() override;

 private:
  bool ended_ = false;
};

}  // namespace mischief::clownmakeup

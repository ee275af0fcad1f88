#pragma once
#include "engine/reactive/Subject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/time/Coroutine.h"
#include "game/minigames/pipe/PipeConnectPoint.h"
#include "game/minigames/pipe/PipeConnectable.h"
#include "game/toolkit/Hose.h"

namespace mischief::pipe {

// One pipe piece: its socket (the inlet) and its loose end (the outlet) or fixed outlet. Water
// fills it in 0.3 s, its colour running from its own to the water's, then runs on into the
// piece whose socket holds its end, or spills out here.
class PipeView final : public eng::Component {
 public:
  static constexpr float FILL_SECONDS = 0.3f;

  // True when the water reaches the end of the final pipe. One stream for the whole run.
  static eng::Subject<bool>& ReachFinal();

  bool isFinalPipe = false;
  bool isHasWater = false;  // not used
  eng::Ref<PipeConnectable> pipeConnectable;
  eng::Ref<PipeConnectPoint> pipeConnectPoint;
  eng::Ref<eng::Transform> outputPosition;
  eng::Ref<eng::MeshRenderer> pipeMesh;
  eng::Ref<Hose> hose;  // the flexible part, coloured with the mesh
  eng::Color fillColor{0.7830189f, 0.6018726f, 0.298079f, 1.0f};
  eng::Ref<PipeView> connectedPipe;  // the piece whose socket this piece's end sits in
  eng::Color originalColor{1.0f};

  PipeConnectPoint* PipeConnectPointOf() const { return pipeConnectPoint.Get(); }
  void FillWater();
  void CheckConnectPipe();
  void SetLiquidColor(const eng::Color& c) { fillColor = c; }
  void SetColor(const eng::Color& c);

 protected:
  void Awake() override;

 private:
  eng::Coroutine Fill();
};

}  // namespace mischief::pipe

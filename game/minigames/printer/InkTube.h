#pragma once
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "game/minigames/printer/DragableInkTube.h"
#include "game/minigames/printer/InkCartridge.h"
#include "game/minigames/printer/PrinterTypes.h"
#include "game/toolkit/Hose.h"

namespace mischief::printer {

// One ink tube of the rack: its reservoir of ink, the hose and the draggable end. Connecting
// the end to a cartridge fills that cartridge with this tube's ink and decides the status.
class InkTube final : public eng::Component {
 public:
  static constexpr const char* FLOW_TRIGGER = "Flow";
  static constexpr float RESERVOIR_FULL = 0.58f;   // the reservoir's fill when the rack arrives
  static constexpr float RESERVOIR_DRAIN = 0.25f;  // how far one filling lowers it

  eng::Ref<InkCartridge> inkCartridge;  // the right target, from the pair
  eng::Ref<DragableInkTube> dragger;
  eng::Ref<eng::Animator> inkFlowAnimator;     // optional
  eng::Ref<eng::MeshRenderer> liquidRenderer;  // the ink in the reservoir
  eng::Ref<eng::MeshRenderer> endRenderer;     // the coloured part of the draggable end
  eng::Ref<Hose> hose;                         // optional
  InkTubeStatus inkTubeStatus = InkTubeStatus::Disconnected;
  eng::Color inkColor{1.0f, 1.0f, 1.0f, 1.0f};

  void SetUp(InkCartridge* cartridge) { inkCartridge = cartridge; }
  // The end remembers where it hangs now as its home.
  void PrepareToConnect();
  void SetColor(const eng::Color& c);
  // Called by the end's OnConnected.
  void FillInk();

 protected:
  void Awake() override;
};

}  // namespace mischief::printer

#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/time/Coroutine.h"
#include "game/minigames/printer/FrameHandler.h"
#include "game/toolkit/Liquid.h"

namespace mischief::printer {

// An ink cartridge: a coloured lid (the tube's target point), a frame that flashes when it
// clicks into a tray, and the ink inside, hidden until a tube fills it.
class InkCartridge final : public eng::Component {
 public:
  static constexpr float FILL_DELAY = 0.7f;  // the ink reaches the cartridge
  static constexpr float FILL_RATE = 2.0f;   // fill progress per second
  static constexpr float FILL_SHAKE = 0.1f;  // slosh added each frame while filling

  eng::Ref<FrameHandler> frame;
  eng::Ref<eng::GameObject> lid;
  bool isPlaced = false;  // set in the template for cartridges that start in a tray
  eng::Ref<Liquid> liquid;
  bool isConnected = false;
  eng::Vec3 originPos{0.0f};  // where it waits; a drop away from every tray sends it back here

  bool IsPlaced() const { return isPlaced; }
  eng::GameObject* Lid() const { return lid.Get(); }

  // Shows the ink and, after FILL_DELAY, fills it to the top in 1 / FILL_RATE seconds.
  void FillInkGimmick();
  // The lid's own material takes the colour.
  void SetColor(const eng::Color& c);
  eng::Color LidColor() const;
  // The ink's side colour, its surface a lighter shade.
  void SetLiquidColor(const eng::Color& c);
  void ShowEffect();
  // Fill progress of the ink so far, 0 to 1.
  float FillProgress() const { return fill_; }
  bool IsInkShown() const;

 protected:
  void Awake() override;

 private:
  eng::Coroutine Fill();
  float fill_ = 0.0f;
};

// c + (1 - c) * 0.5 in every channel, alpha included: the ink's surface colour.
eng::Color InkTopColor(const eng::Color& c);

}  // namespace mischief::printer

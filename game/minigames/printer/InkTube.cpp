/*
 * Turns a tube's connection into ink and a verdict: the dragger's OnConnected event runs FillInk,
 * which sets the status, starts the cartridge's fill and drains the reservoir alongside it. The
 * manager reads inkTubeStatus from its Update to decide the stage.
 */
#include "game/minigames/printer/InkTube.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/Liquid.h"

namespace mischief::printer {

void InkTube::Awake() {
  if (dragger) dragger->OnConnected.AddListener([this] { FillInk(); }, LifeToken());
}

void InkTube::PrepareToConnect() {
  if (!dragger) return;
  dragger->originPos = dragger->transform().position();
  dragger->isPrepared = true;
}

void InkTube::SetColor(const eng::Color& c) {
  inkColor = c;
  if (endRenderer) endRenderer->material().SetColor(c);
  if (liquidRenderer) {
    eng::Material& m = liquidRenderer->material();
    m.SetColor(Liquid::TINT, c);
    m.SetColor(Liquid::TOP_COLOR, InkTopColor(c));
  }
  if (hose) hose->SetColor(c);
}

void InkTube::FillInk() {
  InkCartridge* connected = dragger ? dragger->connectedInkCartridge.Get() : nullptr;
  // Identity with the paired cartridge decides, not colour, and a connection that is null also
  // counts as Wrong.
  inkTubeStatus =
      connected && connected == inkCartridge.Get() ? InkTubeStatus::Right : InkTubeStatus::Wrong;
  if (inkFlowAnimator) inkFlowAnimator->SetTrigger(FLOW_TRIGGER);
  if (!connected) return;
  connected->SetLiquidColor(inkColor);
  connected->FillInkGimmick();
  // The reservoir gives what the cartridge takes, over the same time.
  if (liquidRenderer) {
    // The tween writes through a raw pointer to the renderer's material, hence its link to that
    // renderer. From 0.58 the value climbs to 0.83 in 0.5 s.
    eng::Material* m = &liquidRenderer->material();
    const float from = m->GetFloat(Liquid::FILL_AMOUNT, RESERVOIR_FULL);
    eng::Tween::Value(from, from + RESERVOIR_DRAIN, 1.0f / InkCartridge::FILL_RATE,
                      [m](float v) { m->SetFloat(Liquid::FILL_AMOUNT, v); })
        .SetDelay(InkCartridge::FILL_DELAY)
        .SetLink(*liquidRenderer);
  }
}

}  // namespace mischief::printer

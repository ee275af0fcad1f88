#include "game/minigames/printer/InkCartridge.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace mischief::printer {

eng::Color InkTopColor(const eng::Color& c) {
  return c + (eng::Color(1.0f) - c) * 0.5f;
}

namespace {
// The ink's renderer, found on its object: the liquid driver may not have taken it yet.
eng::MeshRenderer* InkRenderer(const eng::Ref<Liquid>& liquid) {
  return liquid ? liquid->gameObject().GetComponent<eng::MeshRenderer>() : nullptr;
}
}  // namespace

void InkCartridge::Awake() {
  // Hidden by its renderer, not its object: an inactive liquid would never take its colour.
  if (eng::MeshRenderer* r = InkRenderer(liquid)) r->SetEnabled(false);
  if (liquid) liquid->SetProgress(0.0f);
}

bool InkCartridge::IsInkShown() const {
  const eng::MeshRenderer* r = InkRenderer(liquid);
  return r && r->enabled();
}

void InkCartridge::SetColor(const eng::Color& c) {
  if (!lid) return;
  if (auto* r = lid->GetComponent<eng::MeshRenderer>()) r->material().SetColor(c);
}

eng::Color InkCartridge::LidColor() const {
  if (!lid) return eng::Color(1.0f);
  auto* r = lid->GetComponent<eng::MeshRenderer>();
  return r && !r->sharedMaterials().empty() ? r->sharedMaterial()->color() : eng::Color(1.0f);
}

void InkCartridge::SetLiquidColor(const eng::Color& c) {
  if (!liquid) return;
  liquid->SetColor(c);
  liquid->SetTopColor(InkTopColor(c));
}

void InkCartridge::ShowEffect() {
  if (frame) frame->StartEffect();
}

void InkCartridge::FillInkGimmick() {
  if (!liquid) return;
  if (eng::MeshRenderer* r = InkRenderer(liquid)) r->SetEnabled(true);
  StartCoroutine(Fill());
}

eng::Coroutine InkCartridge::Fill() {
  co_await eng::Wait(FILL_DELAY);
  float t = 0.0f;
  while (t < 1.0f) {
    // Capped at full: one long frame must not push the surface past the top.
    t = std::min(1.0f, t + FILL_RATE * world().DeltaTime());
    fill_ = t;
    if (!liquid) co_return;
    liquid->SetProgress(t);
    liquid->Shake(FILL_SHAKE);
    co_await eng::NextFrame();
  }
}

}  // namespace mischief::printer

#include "game/toolkit/Liquid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace mischief {

namespace {
// Clamp to [-bound, bound]; a negative bound from scene data counts as its size.
float ClampSym(float v, float bound) {
  bound = std::abs(bound);
  return std::clamp(v, -bound, bound);
}

// The change from a to b in degrees, the short way round: a turn through 0 is a small turn.
float AngleDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d >= 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}
}  // namespace

std::shared_ptr<eng::Material> Liquid::NewMaterial(const eng::Color& tint) {
  auto m = eng::Material::Create(eng::Shaders::LIQUID);
  m->name = "Liquid";
  m->SetColor(TINT, tint);
  m->SetColor(TOP_COLOR, tint + (eng::Color(1.0f) - tint) * 0.25f);
  return m;
}

void Liquid::Awake() {
  rend = eng::Ref<eng::MeshRenderer>(gameObject().GetComponent<eng::MeshRenderer>());
  if (eng::Material* m = Mat()) originalColor = m->GetColor(TINT);
}

eng::Material* Liquid::Mat() const {
  if (!rend || rend->sharedMaterials().empty()) return nullptr;
  return &rend->material();
}

void Liquid::Update() {
  Step(world().DeltaTime());
}

void Liquid::Step(float dt) {
  Settle(dt);
  TakeMotion(dt);
  WriteFill();
}

void Liquid::Settle(float dt) {
  time += dt;
  const float k = std::clamp(dt * Recovery, 0.0f, 1.0f);
  wobbleAmountToAddX += (0.0f - wobbleAmountToAddX) * k;
  wobbleAmountToAddZ += (0.0f - wobbleAmountToAddZ) * k;
  pulse = TWO_PI * WobbleSpeed;
  // The x tilt runs one second of phase ahead of the z tilt.
  wobbleAmountX = wobbleAmountToAddX * std::sin(pulse * (time + 1.0f));
  wobbleAmountZ = wobbleAmountToAddZ * std::sin(pulse * time);
  if (eng::Material* m = Mat()) {
    m->SetFloat(WOBBLE_X, wobbleAmountX);
    m->SetFloat(WOBBLE_Z, wobbleAmountZ);
  }
}

void Liquid::TakeMotion(float dt) {
  // No time passed, so no speed can be measured: the motion is kept for the next real frame
  // rather than divided by zero.
  if (!(dt > 0.0f)) return;
  const eng::Vec3 pos = transform().position();
  velocity = (lastPos - pos) / dt;
  const eng::Vec3 e = transform().eulerAngles();
  angularVelocity = eng::Vec3(AngleDelta(lastRot.x, e.x), AngleDelta(lastRot.y, e.y),
                              AngleDelta(lastRot.z, e.z)) /
                    10.0f;
  wobbleAmountToAddX += ClampSym((velocity.x + 0.2f * angularVelocity.z) * MaxWobble, MaxWobble);
  wobbleAmountToAddZ += ClampSym((velocity.z + 0.2f * angularVelocity.x) * MaxWobble, MaxWobble);
  lastPos = pos;
  lastRot = e;
}

void Liquid::WriteFill() {
  if (eng::Material* m = Mat()) m->SetFloat(FILL_AMOUNT, progress);
}

void Liquid::SetProgress(float p) {
  progress = emptyLiquidLevel - increaseSpeed * p;
  WriteFill();
}

void Liquid::SetColor(const eng::Color& c) {
  if (eng::Material* m = Mat()) m->SetColor(TINT, c);
}
eng::Color Liquid::GetColor() const {
  const eng::Material* m = Mat();
  return m ? m->GetColor(TINT) : eng::Color(0.0f, 0.0f, 0.0f, 1.0f);
}
void Liquid::SetTopColor(const eng::Color& c) {
  if (eng::Material* m = Mat()) m->SetColor(TOP_COLOR, c);
}
eng::Color Liquid::GetTopColor() const {
  const eng::Material* m = Mat();
  return m ? m->GetColor(TOP_COLOR) : eng::Color(0.0f, 0.0f, 0.0f, 1.0f);
}
void Liquid::SetTexture(std::shared_ptr<eng::Texture> tex) {
  if (eng::Material* m = Mat()) m->SetMainTexture(std::move(tex));
}
void Liquid::SetTextureAlpha(float alpha) {
  if (eng::Material* m = Mat()) m->SetFloat(TEX_ALPHA, alpha);
}

void Liquid::Shake(float magnitude) {
  AddSlosh(ClampSym(MaxWobble * magnitude, MaxWobble));
}

void Liquid::ShakeImmediately(float magnitude) {
  AddSlosh(ClampSym(MaxWobble * magnitude, 4.0f * MaxWobble));
}

void Liquid::AddSlosh(float v) {
  // A NaN would stay in the amplitudes for good; such a shake is dropped.
  if (std::isnan(v)) return;
  wobbleAmountToAddX += v;
  wobbleAmountToAddZ += v;
}

}  // namespace mischief

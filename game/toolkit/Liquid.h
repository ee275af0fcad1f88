#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief {

// Drives a liquid material (shader eng::Shaders::LIQUID) on its own renderer each frame: the
// surface sloshes when the container moves or turns, the slosh dies away, and the fill level,
// colours and texture are set on request. Add it after the object's MeshRenderer. Variants
// (LiquidSimple, LiquidCoffee, LiquidPrankCoffee) reuse its steps.
class Liquid : public eng::Component {
 public:
  // Material property names the driver writes.
  static constexpr const char* WOBBLE_X = "_WobbleX";
  static constexpr const char* WOBBLE_Z = "_WobbleZ";
  static constexpr const char* FILL_AMOUNT = "_FillAmount";
  static constexpr const char* TINT = "_Tint";
  static constexpr const char* TOP_COLOR = "_TopColor";
  static constexpr const char* MAIN_TEX = "_MainTex";
  static constexpr const char* TEX_ALPHA = "_TexAlpha";
  static constexpr float TWO_PI = 6.2831855f;

  // A liquid material with side colour `tint` and a surface a little lighter.
  static std::shared_ptr<eng::Material> NewMaterial(const eng::Color& tint);

  eng::Ref<eng::MeshRenderer> rend;  // taken when created; its own material instance is driven
  eng::Vec3 lastPos{0.0f};
  eng::Vec3 velocity{0.0f};
  eng::Vec3 lastRot{0.0f};
  eng::Vec3 angularVelocity{0.0f};
  float MaxWobble = 0.03f;                           // largest slosh added in one step
  float WobbleSpeed = 1.0f;                          // oscillations per second
  float Recovery = 1.0f;                             // decay rate per second
  float emptyLiquidLevel = 1.0f;                     // fill value of the empty container
  float increaseSpeed = 0.5f;                        // fill value change per unit of progress
  eng::Color originalColor{0.0f, 0.0f, 0.0f, 1.0f};  // "_Tint" when created
  float wobbleAmountX = 0.0f;
  float wobbleAmountZ = 0.0f;
  float wobbleAmountToAddX = 0.0f;
  float wobbleAmountToAddZ = 0.0f;
  float pulse = 0.0f;
  float time = 0.5f;
  float progress = 0.0f;  // written to "_FillAmount"; larger is emptier

  // progress = emptyLiquidLevel - increaseSpeed * p, written at once.
  void SetProgress(float p);
  void SetColor(const eng::Color& c);
  eng::Color GetColor() const;
  void SetTopColor(const eng::Color& c);
  eng::Color GetTopColor() const;
  void SetTexture(std::shared_ptr<eng::Texture> tex);
  void SetTextureAlpha(float alpha);
  // Adds MaxWobble * m, at most MaxWobble either way, to both slosh amplitudes.
  void Shake(float magnitude);
  // The same with a bound of 4 * MaxWobble.
  void ShakeImmediately(float magnitude);

  // One frame of dt seconds (Update runs it with the frame time).
  virtual void Step(float dt);

 protected:
  void Awake() override;
  void Update() override;

  // Clock, decay and the tilt written from it.
  void Settle(float dt);
  // The slosh picked up from the container's motion since the last frame.
  void TakeMotion(float dt);
  void WriteFill();
  // Adds v to both slosh amplitudes (a NaN is dropped).
  void AddSlosh(float v);
  // This liquid's own material instance, or null without a renderer.
  eng::Material* Mat() const;
};

}  // namespace mischief

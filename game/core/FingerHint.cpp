/*
 * Keeps a pointing hand over a world point, still or gliding between two. PlaceAt and Slide record
 * the end points and show the object; LateUpdate then projects the current point through the
 * camera again, so camera movement is followed. Both paths end in Put, which writes the
 * rectangle's anchors and position. Create builds the hand from UI panels and leaves it hidden
 * until one of the two calls.
 */
#include "game/core/FingerHint.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "game/core/UiKit.h"

namespace mischief {

float FingerHint::SlideAt(double t) {
  // The whole seconds come off in double, before narrowing to float, so a large clock value keeps
  // its fraction. At t = 12.5 the result is 0.5 * 1.3 = 0.65; at 12.9 the product 1.17 is clamped
  // to 1.
  const double frac = t - std::floor(t);
  return std::clamp(static_cast<float>(frac) * SLIDE_RATE, 0.0f, 1.0f);
}

eng::Vec2 FingerHint::LocalPointOf(const eng::RectTransform& parent, const eng::Camera& cam,
                                   const eng::Vec3& world) {
  const eng::Vec3 s = cam.WorldToScreenPoint(world);
  return parent.ScreenToLocal(eng::Vec2(s.x, s.y));
}

void FingerHint::PlaceAt(const eng::Vec3& world) {
  from_ = to_ = world;
  sliding_ = false;
  gameObject().SetActive(true);
  Put(world);
}

void FingerHint::Slide(const eng::Vec3& from, const eng::Vec3& to) {
  from_ = from;
  to_ = to;
  sliding_ = true;
  gameObject().SetActive(true);
  // The phase comes from the world clock, not from the time of this call: a slide begun at 7.5 s
  // appears 65% of the way along.
  Put(from + (to - from) * SlideAt(world().clock.Time()));
}

void FingerHint::Hide() {
  gameObject().SetActive(false);
}

void FingerHint::LateUpdate() {
  Put(sliding_ ? from_ + (to_ - from_) * SlideAt(world().clock.Time()) : from_);
}

void FingerHint::Put(const eng::Vec3& world) {
  auto* rect = gameObject().GetComponent<eng::RectTransform>();
  const eng::RectTransform* parent = rect ? rect->parentRect() : nullptr;
  const eng::Camera* c = cam.Get();
  if (!rect || !parent || !c) return;
  // With both anchors on the parent's pivot, anchoredPosition counts from the same origin as
  // LocalPointOf's result.
  rect->anchorMin = rect->anchorMax = parent->pivot;
  rect->anchoredPosition = LocalPointOf(*parent, *c, world);
}

FingerHint& FingerHint::Create(eng::GameObject& parent, eng::Camera& cam, const std::string& name) {
  eng::GameObject& go = eng::CreateUiObject(name, parent);
  // The pivot is the fingertip: the finger points up at the point, the hand below it.
  UiKit::Place(go, eng::Vec2(0.5f), eng::Vec2(0.0f), eng::Vec2(200, 330), eng::Vec2(0.5f, 1.0f));
  const eng::Color skin{1.0f, 0.86f, 0.72f, 1.0f}, outline{0.20f, 0.16f, 0.14f, 1.0f};
  auto part = [&](const char* n, eng::Vec2 at, eng::Vec2 size, eng::Color c, float radius) {
    eng::Image& img = UiKit::CreatePanel(n, go, c, radius);
    img.raycastTarget = false;
    UiKit::Place(img.gameObject(), eng::Vec2(0.5f, 1.0f), at, size, eng::Vec2(0.5f, 1.0f));
  };
  // Hung from its top edge 45 above the fingertip and 90 tall, the ring is centred on the tip.
  part("Ring", eng::Vec2(0, 45), eng::Vec2(90, 90), eng::Color(1, 1, 1, 0.55f), 45);
  part("FingerOutline", eng::Vec2(0, 4), eng::Vec2(72, 190), outline, 36);
  part("Finger", eng::Vec2(0, 0), eng::Vec2(60, 180), skin, 30);
  part("ThumbOutline", eng::Vec2(-72, -146), eng::Vec2(72, 112), outline, 36);
  part("Thumb", eng::Vec2(-72, -152), eng::Vec2(60, 100), skin, 30);
  part("HandOutline", eng::Vec2(10, -126), eng::Vec2(176, 184), outline, 60);
  part("Hand", eng::Vec2(10, -130), eng::Vec2(164, 172), skin, 54);
  auto& hint = go.AddComponent<FingerHint>();
  hint.cam = &cam;
  go.SetActive(false);
  return hint;
}

}  // namespace mischief

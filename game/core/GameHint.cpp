/*
 * Lets other code show a hint line through static calls, without holding the component. Awake puts
 * the instance in a static slot that Show, Hide and Current read; with no instance or no text
 * linked, the first two do nothing and Current returns an empty string.
 */
#include "game/core/GameHint.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace mischief {
namespace {
eng::Ref<GameHint>& Slot() {
  static eng::Ref<GameHint> current;
  return current;
}
}  // namespace

void GameHint::Awake() {
  Slot() = this;
  if (eng::Text* t = text.Get()) t->gameObject().SetActive(false);
}

void GameHint::OnDestroy() {
  // A newer hint may already hold the slot, so only the holder clears it.
  if (Slot().Get() == this) Slot().Reset();
}

void GameHint::Show(const std::string& line) {
  GameHint* hint = Slot().Get();
  eng::Text* t = hint ? hint->text.Get() : nullptr;
  if (!t) return;
  // Repeating the visible line must not restart the pop.
  if (t->gameObject().activeSelf() && t->text == line) return;
  t->text = line;
  t->gameObject().SetActive(true);
  // A small pop draws the eye to a new line.
  eng::Transform& tr = t->transform();
  // An unfinished pop would compete with the new one for the scale.
  eng::Tweens::Kill(tr);
  tr.SetLocalScale(eng::Vec3(0.6f));
  eng::Tweens::Scale(tr, 1.0f, 0.35f).SetEase(eng::Ease::OutBack);
}

void GameHint::Hide() {
  GameHint* hint = Slot().Get();
  if (eng::Text* t = hint ? hint->text.Get() : nullptr) t->gameObject().SetActive(false);
}

std::string GameHint::Current() {
  GameHint* hint = Slot().Get();
  eng::Text* t = hint ? hint->text.Get() : nullptr;
  return t && t->gameObject().activeSelf() ? t->text : "";
}

}  // namespace mischief

#include "game/core/PopUpUI.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace mischief {

float PopUpUI::InOutBack(float x) {
  if (x < 0.5f) return (2.0f * x) * (2.0f * x) * (7.189819f * x - 2.5949094f) / 2.0f;
  const float y = 2.0f * x - 2.0f;
  return (y * y * (3.5949094f * y + 2.5949094f) + 2.0f) / 2.0f;
}

void PopUpUI::OnEnable() {
  bShow = false;
  Show();
}

void PopUpUI::Start() {
  // Hiding and showing again at once ends where Show leaves it: shown, at scale 0, from time 0.
  bShow = false;
  Show();
}

void PopUpUI::Show() {
  if (bShow) return;
  bShow = true;  // first: showing the object enables this component, which shows again
  time = 0.0f;
  gameObject().SetActive(true);
  transform().SetLocalScale(eng::Vec3(0.0f));
}

void PopUpUI::Hide() {
  bShow = false;
  gameObject().SetActive(false);
}

void PopUpUI::Update() {
  if (!bShow) return;
  if (time >= delayTime && time < delayTime + 1.0f) {
    const float x = time - delayTime;
    transform().SetLocalScale(eng::Vec3(std::max(0.0f, InOutBack(x))));
  }
  time += world().DeltaTime();
}

}  // namespace mischief

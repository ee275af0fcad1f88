/*
 * Builds one hidden banner on a canvas that outlives scene loads, then compares the save state
 * with the banner each update and toggles it only when they differ.
 */
#include "game/core/SaveFailureNotice.h"

#include "engine/scene/GameObject.h"
#include "game/core/Stores.h"
#include "game/core/UiKit.h"

namespace mischief {

void SaveFailureNotice::EnsureExists() {
  if (Singleton) return;
  eng::GameObject& canvas = UiKit::CreateCanvas("SaveFailureCanvas", 90);
  eng::DontDestroyOnLoad(canvas);
  eng::Image& panel =
      UiKit::CreatePanel("SaveFailureNotice", canvas, eng::Color(0.70f, 0.12f, 0.10f, 0.85f), 30);
  UiKit::Place(panel.gameObject(), eng::Vec2(0.5f, 0), eng::Vec2(0, 210), eng::Vec2(820, 90),
               eng::Vec2(0.5f, 0));
  panel.raycastTarget = false;
  eng::Text& text = UiKit::CreateText("SaveFailureText", panel.gameObject(), TEXT, 46);
  UiKit::Place(text.gameObject(), eng::Vec2(0.5f), eng::Vec2(0), eng::Vec2(780, 80));
  panel.gameObject().SetActive(false);
  // The component sits on the canvas, which stays active, so hiding the panel does not switch off
  // the object that has to show it again.
  auto& notice = canvas.AddComponent<SaveFailureNotice>();
  notice.notice = &panel.gameObject();
  Singleton = &notice;
}

void SaveFailureNotice::Update() {
  const bool failing = Stores::SaveFailing();
  if (notice && notice->activeSelf() != failing) notice->SetActive(failing);
}

void SaveFailureNotice::OnDestroy() {
  // Only the registered instance clears the reference; another one being destroyed leaves it
  // alone.
  if (Singleton.Get() == this) Singleton.Reset();
}

}  // namespace mischief

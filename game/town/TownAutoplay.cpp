/*
 * Plays the town scene by tapping one button at a time. Step buys while the buy button is
 * affordable and interactable, and otherwise taps the close button. It does nothing while a scene
 * load is pending, the finger is down or the last tap's wait is running.
 */
#include "game/town/TownAutoplay.h"

#include <memory>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Scenes.h"
#include "game/town/TownManager.h"

namespace mischief {
namespace {

bool TapCentre(const eng::Ref<eng::Button>& button, AutoplayFinger& finger) {
  if (!button || !button->gameObject().activeInHierarchy()) return false;
  auto* rect = button->gameObject().GetComponent<eng::RectTransform>();
  if (!rect) return false;
  finger.Tap(rect->ScreenCenter());
  return true;
}

}  // namespace

void TownAutoplay::Step(eng::World& world, AutoplayFinger& finger) {
  if (world.SceneLoadPending() || finger.IsDown()) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  TownManager* town = world.FindObjectOfType<TownManager>();
  if (!town) return;
  const bool canBuy = town->_currentState == TownManager::BtnState::CanBuy && town->_buyBtn &&
                      town->_buyBtn->IsInteractable();
  // A tap that finds no active button leaves wait_ at 0, so the next Step tries again.
  if (TapCentre(canBuy ? town->_buyBtn : town->_roomCloseBtn, finger)) {
    ++taps_;
    wait_ = FRAMES_BETWEEN_TAPS;
  }
}

void RegisterTownAutoplay() {
  AutoplayRegistry::Register(TOWN_SCENE, [] { return std::make_unique<TownAutoplay>(); });
}

}  // namespace mischief

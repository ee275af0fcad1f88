#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/core/BaseGameManager.h"
#include "game/core/FingerHint.h"
#include "game/core/SelectableElement.h"
#include "game/core/WashingGameUI.h"
#include "game/minigames/windowclean/CloudyWindow.h"
#include "game/minigames/windowclean/RuntimeCircleClipperWindow.h"
#include "game/minigames/windowclean/WindowCleanDataSet.h"
#include "game/minigames/windowclean/WindowCleanTarget.h"
#include "game/toolkit/Draggable.h"
#include "game/toolkit/SimpleDragger.h"

namespace mischief::windowclean {

// The window-clean prank: fog hides a person walking to and fro behind a window. The player
// wipes the glass with the tool (every cut that clears fog adds 0.15 %, holding the tool adds
// 1 % a second) and may tap off the things stuck on the glass. At 100 % while holding, or
// above 80 % with the finger up, the fog vanishes and the person, caught, panics. No way to
// lose.
//
// Prepare (one frame) -> Playing/WIPE -> Win (0.2 s, the confetti, the clear report 1 s later).
class WindowCleanGameManager final : public BaseGameManager {
 public:
  static constexpr float CUT_STEP = 0.0015f;
  static constexpr float HOLD_RATE = 0.01f;  // a second
  static constexpr float RELEASE_WIN = 0.8f;
  static constexpr float WIN_DELAY = 0.2f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;

  eng::Ref<WashingGameUI> gameUI;
  eng::Ref<eng::GameObject> tutorial;
  eng::Ref<FingerHint> tutorialHint;
  eng::Ref<eng::Camera> cam;
  eng::Ref<SimpleDragger> drager;
  eng::Ref<Draggable> cleaner;
  eng::Ref<eng::Animator> cleanerAnim;
  std::vector<eng::Ref<SelectableElement>> obstacles;
  eng::Ref<WindowCleanTarget> target;
  eng::Ref<CloudyWindow> cloudyWindow;
  eng::Ref<RuntimeCircleClipperWindow> clipper;
  bool bTouch = false;
  float time = 0.0f;
  float progress = 0.0f;

  static WindowCleanGameManager* GetInstance();
  void Init(const WindowCleanDataSet&) {}
  void CheckProgress(bool);
  void WinGame(float delay);

 protected:
  void Awake() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;
};

}  // namespace mischief::windowclean

#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/BaseGameManager.h"
#include "game/core/RetryScreen.h"
#include "game/minigames/pressshortcut/HandController.h"
#include "game/minigames/pressshortcut/KeyShortCutData.h"
#include "game/minigames/pressshortcut/Keycap.h"
#include "game/minigames/pressshortcut/PressShortcutDataSet.h"
#include "game/toolkit/FingerKey.h"

namespace mischief::pressshortcut {

// The keyboard prank: after the camera has moved down to the keyboard, the shortcut's keys
// light up; the player drags the hand's fingers onto them, and holding all of them at once
// wins. There is no losing path.
class PressShortcutManager final : public BaseGameManager, public IFingerKeyboard {
 public:
  // The opening, timed from StartGame.
  static constexpr float MONITOR_ON_DELAY = 0.5f;
  static constexpr float CAMERA_DOWN_DELAY = 3.0f;
  static constexpr float CAMERA_DOWN_SECONDS = 0.9f;
  static constexpr float HAND_DELAY = 0.9f;
  static constexpr float HAND_Z = -2.7f;
  static constexpr float HAND_AWAY_Z = -7.0f;
  static constexpr float MARK_KEYS_AFTER = 2.0f;  // from the start of the camera move
  inline static const eng::Vec3 KEYBOARD_CAMERA_POSITION{-0.95f, 5.28f, -0.85f};
  inline static const eng::Vec3 KEYBOARD_CAMERA_EULER{87.0f, 0.0f, 0.0f};
  // The win.
  static constexpr float WIN_DELAY = 0.5f;
  static constexpr float MONITOR_CAMERA_SECONDS = 0.7f;
  static constexpr float CLEAR_AFTER_SUCCESS = 1.0f;
  inline static const eng::Vec3 MONITOR_CAMERA_POSITION{0.0f, 4.5f, -9.5f};
  inline static const eng::Vec3 MONITOR_CAMERA_EULER{12.0f, 0.0f, 0.0f};
  static constexpr const char* SUCCESS_TRIGGER = "Success";

  std::vector<KeyShortCutData> listCombination = {
      {"ctrl+shift+s"}, {"ctrl+alt+z"}, {"shift+alt+c"}};
  eng::Color targetColor{1.0f, 0.62f, 0.12f, 1.0f};
  eng::Color pressedColor{0.30f, 0.86f, 0.36f, 1.0f};
  eng::Ref<eng::Camera> mainCam;
  eng::Ref<eng::Text> instructionText;
  std::vector<eng::Ref<Keycap>> keycaps;
  std::vector<eng::Ref<Keycap>> targetKeycaps;
  std::vector<std::string> targetCombination = {"ctrl", "shift", "s"};
  eng::Ref<eng::GameObject> hand;
  eng::Ref<HandController> handController;
  eng::Ref<eng::Animator> screenAnim;
  eng::Ref<RetryScreen> retryScreen;
  eng::Ref<eng::GameObject> stageCanvas;  // where the retry screen goes

  static PressShortcutManager* GetInstance();

  void Init(const PressShortcutDataSet& data) { SetShortCut(data.shortcut); }
  void SetShortCut(const std::string& rawData);
  void SetUpTargetKeyCombination();
  const std::vector<eng::Ref<Keycap>>& GetKeycaps() const { return keycaps; }

  // What the finger dragger reads.
  bool IsPlaying() const override { return BaseGameManager::IsPlaying(); }
  std::vector<FingerKey*> FingerKeys() const override;
  eng::Color PressedColor() const override { return pressedColor; }

 protected:
  void Awake() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;

 private:
  void ApplyCombination(std::vector<std::string> keys);
  void BuildInstructionText();
  void MarkTargetKeys();
  void WinGame(float delay);
};

}  // namespace mischief::pressshortcut

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/BaseGameManager.h"
#include "game/minigames/printer/InkCartridgeDragger.h"
#include "game/minigames/printer/InkTubePair.h"
#include "game/minigames/printer/PrinterTubeDragger.h"
#include "game/minigames/printer/PrinterTypes.h"
#include "game/toolkit/CameraRig.h"

namespace mischief::printer {

// The printer prank. Some cartridges sit in the printer's trays, the others wait beside it:
// the player drags those into the free trays (PlaceInk). Then a rack of ink tubes drops in and
// the player plugs each tube's end onto a cartridge lid (ConnectInkTube): one tube on a
// cartridge of another colour loses, all on their own colours print the prank photo and win.
//
// Prepare (3 s of opening: a hand taps the printer, the lid opens, the camera closes in) ->
// Playing -> PreGameOver (a wrong tube; failure report 1.1 s later) or Win (the print; clear
// report 5.2 s later).
class PrinterGameManager final : public BaseGameManager {
 public:
  // The opening.
  static constexpr float OPENING_WAIT = 1.0f;
  static constexpr float HAND_MOVE_SECONDS = 0.5f;
  static constexpr float PLAY_AFTER_HAND = 2.0f;  // from the hand's first move
  static constexpr float CAMERA_ZOOM = 2.0f;      // the camera closes in this far
  static constexpr float CAMERA_ZOOM_SECONDS = 0.3f;
  static constexpr float POP_DELAY = 0.3f;  // loose cartridges grow in from nothing
  static constexpr float POP_SECONDS = 0.5f;
  // The tube rack: waiting out of view above, landed, and gone after the win.
  static constexpr float RACK_HIDDEN_Y = 5.0f;
  static constexpr float RACK_LANDED_Y = 0.0f;
  static constexpr float RACK_GONE_Y = 10.0f;
  static constexpr float RACK_MOVE_SECONDS = 0.5f;
  static constexpr float RACK_UP_DELAY = 2.0f;
  // The result.
  static constexpr float PRINT_WAIT = 2.5f;
  static constexpr float WIN_AFTER_PRINT = 1.0f;
  static constexpr float WIN_CAMERA_SECONDS = 0.7f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;
  static constexpr float WIN_HOLD = 5.0f;
  static constexpr float LOSE_DELAY = 1.0f;
  static constexpr float FAILURE_REPORT_DELAY = 0.1f;
  static constexpr const char* PRINT_TRIGGER = "Print";

  // Layout of the template these motions are authored for.
  static constexpr eng::Vec3 HAND_TAP{0.95f, 0.99f, -0.63f};
  static constexpr eng::Vec3 HAND_EXIT{1.9f, 1.1f, -6.0f};
  static constexpr eng::Vec3 WIN_CAMERA_POSITION{0.0f, 3.05f, -2.08f};
  static constexpr eng::Vec3 WIN_CAMERA_EULER{62.0f, 0.0f, 0.0f};
  // The camera's views (cameraRig): standing back, closed in for play, on the print.
  static constexpr const char* OPENING_VIEW = "Opening";
  static constexpr const char* PLAY_VIEW = "Play";
  static constexpr const char* WIN_VIEW = "Win";

  std::vector<eng::Color> listColor;  // shuffled once per stage; one per pair at least
  std::vector<InkTubePair> listInkTubePair;
  std::vector<eng::Ref<InkTray>> listTrays;
  std::vector<eng::Ref<eng::Transform>> listInkSpot;
  eng::Ref<eng::Transform> inkTubeContainer;
  eng::Ref<eng::Animator> PrinterAnim;  // disabled until the opening's hand has gone
  eng::Ref<eng::Camera> mainCam;
  eng::Ref<CameraRig> cameraRig;             // on mainCam's object
  eng::Ref<eng::GameObject> winScenePrefab;  // not driven here
  GamePhase gamePhase = GamePhase::None;
  eng::Ref<InkCartridgeDragger> inkDragger;  // disabled until play
  eng::Ref<PrinterTubeDragger> tubeDragger;  // disabled until play
  eng::Ref<eng::Transform> _hand;
  eng::Ref<eng::GameObject> retryScreen;  // not driven here
  eng::Ref<eng::Animator> victim;         // optional: reacts to the print and to a wrong tube

  // The running manager as this kind, or null.
  static PrinterGameManager* GetInstance();

  void SetUpColor();
  void SetUpInkCartridge();
  bool CheckInkTrays() const;
  void ToConnectInkTubePhase();
  void CheckInkTubes();
  void MoveInkTubeUp();
  void WinGame(float delay);
  void LoseGame(float delay);

  std::vector<InkCartridge*> GetListInkCartridges() const;
  std::vector<InkTray*> GetListInkTrays() const;
  std::vector<eng::Transform*> GetConnectableTransform() const;

  // Why the template was refused when the stage was created (the stage then waits), if it was.
  const std::optional<std::string>& templateError() const { return templateError_; }
  bool RackLanded() const { return rackLanded_; }

 protected:
  void Awake() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;
  eng::Coroutine CRRestartGame(float delay) override;

 private:
  void SetDraggersEnabled(bool enabled);
  eng::Coroutine PrintSequence();
  eng::Coroutine WinSequence(float delay);

  std::optional<std::string> templateError_;
  bool rackLanded_ = false;
};

}  // namespace mischief::printer

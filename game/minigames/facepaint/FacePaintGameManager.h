#pragma once
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/core/BaseGameManager.h"
#include "game/core/DefaultSelectMenuGameUI.h"
#include "game/core/FingerHint.h"
#include "game/minigames/facepaint/FacePaintDataSet.h"
#include "game/minigames/facepaint/FacePaintVictim.h"
#include "game/minigames/facepaint/PaintTool.h"
#include "game/minigames/facepaint/PaintToolDragger.h"

namespace mischief::facepaint {

// The face-paint prank: a victim sleeps; the player picks a pen, marker or brush and doodles on
// the face. Every frame a tool touches the face counts as a hit; once more than ten hits have
// come over more than a second of painting the Done button is offered, and three seconds without
// a finger on the screen (after the first hit) end the painting too. The victim wakes up to the
// doodles. There is no way to lose.
//
// Prepare (the intro, 2 s) -> Playing/Paint -> Transition/Prank (GoToEndScene) -> the prank
// sequence -> Win (confetti, the clear report 1 s later).
class FacePaintGameManager final : public BaseGameManager {
 public:
  static constexpr float START_DELAY = 2.0f;
  static constexpr float PAINT_TIME_BEFORE_DONE = 1.0f;
  static constexpr int HITS_BEFORE_DONE = 10;  // Done shows from the 11th
  static constexpr float IDLE_END = 3.0f;
  static constexpr float END_WAIT = 0.5f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;
  // A new tool appears this far before the camera (just over the face), to the lower right of
  // the view's middle by TOOL_SIDE and TOOL_DROP, beside the face rather than on it.
  static constexpr float TOOL_DISTANCE = 1.25f;
  static constexpr float TOOL_SIDE = 0.16f;
  static constexpr float TOOL_DROP = 0.27f;

  eng::Ref<eng::Timeline> introTimeline;
  eng::Ref<eng::Timeline> prankTimeline;
  eng::Ref<PaintToolDragger> paintToolDragger;
  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::GameObject> tutorialCanvas;
  eng::Ref<FingerHint> tutorialHint;
  eng::Ref<DefaultSelectMenuGameUI> gameUI;
  std::vector<eng::Ref<PaintTool>> tools;
  eng::Ref<FacePaintVictim> victimFace;
  std::vector<eng::Ref<FacePaintVictim>> victimFaces;
  int paintedCount = 0;
  float currentPhaseTime = 0.0f;
  float releaseTime = 0.0f;
  bool isPainting = false;
  bool isShowTutorial = false;
  // The delay the prank sequence's "WinGame" entry passes on.
  float winDelay = 1.0f;

  static FacePaintGameManager* GetInstance();

  void Init(const FacePaintDataSet& data);
  void GoToPaint();
  void ChangeItem(PaintTool& tool);
  void Paint(const eng::Vec3& point);
  void ShowDoneBtn();
  bool DoneShown() const { return doneShown_; }
  void GoToEndScene();
  void WinGame(float delay);

 protected:
  void Awake() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;

 private:
  void ShowTutorial(bool shown);
  eng::Coroutine EndSequence();
  bool doneShown_ = false;
};

}  // namespace mischief::facepaint

#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "game/core/BaseGameManager.h"
#include "game/core/DefaultSelectMenuGameUI.h"
#include "game/minigames/prankcoffee/PrankBottle.h"
#include "game/minigames/prankcoffee/PrankCoffeeDataSet.h"
#include "game/toolkit/LiquidPrankCoffee.h"

namespace mischief::prankcoffee {

// The prank-coffee prank: a victim sits at a table with a phone and a cup of coffee; the player
// picks one of the bottles. It tips over the cup, pours, the poured layer is stirred in, and a
// sequence plays: the prank liquid makes the victim drink, change colour and breathe fire (won);
// a harmless one makes them shrug it off (lost).
//
// Prepare (intro; GoToMixCoffee) -> Playing/Choose -> Playing/Pour (8 s) -> the result sequence
// -> Win or GameOver (the report 1 s later).
class PrankCoffeeGameManager final : public BaseGameManager {
 public:
  static constexpr float MOVE_SECONDS = 1.5f;
  static constexpr float POUR_HOLD = 2.0f;
  static constexpr float MIX_PAUSE = 0.5f;
  static constexpr float LEAVE_PAUSE = 1.0f;
  static constexpr float FILL_RATE = 0.12f;      // percentLiquid per second while pouring
  static constexpr float TEX_ALPHA_RATE = 0.5f;  // texAlpha per second while pouring
  static constexpr float MIX_SECONDS = 2.0f;
  static constexpr float MIX_RADIUS = 0.05f;
  static constexpr int TEXTURE_SIZE = 100;
  static constexpr float RESULT_DELAY = 1.0f;
  inline static const eng::Vec3 START_POS{0.0f, 0.2f, -0.7f};
  inline static const eng::Vec3 START_EULER{-90.0f, 0.0f, 0.0f};
  inline static const eng::Vec3 POUR_EULER{10.0f, 0.0f, 0.0f};
  inline static const eng::Vec3 HOLD_EULER{10.1f, 0.0f, 0.0f};
  inline static const eng::Vec3 LEAVE_POS{0.0f, 0.63f, -3.0f};
  inline static const eng::Vec3 CUP_IN_HAND_POS{-0.1064f, 0.1082f, -0.0391f};
  inline static const eng::Vec3 CUP_IN_HAND_EULER{1.4f, 347.0f, 132.2f};

  eng::Ref<DefaultSelectMenuGameUI> gameUI;
  eng::Ref<eng::Camera> cameraIngame;
  eng::Ref<eng::Timeline> introTimeline, prankTimeline, loseTimeline;
  std::vector<eng::Ref<PrankBottle>> prankBottles;
  eng::Ref<PrankBottle> currentBottle;
  eng::Ref<eng::GameObject> coffeeCup;
  eng::Ref<eng::GameObject> phone;
  std::vector<eng::Ref<PrankCoffeeVictim>> victims;
  eng::Ref<eng::Transform> rightHand;
  bool isFillingLiquid = false;
  bool isFillWrong = false;
  float percentLiquid = 0.0f;
  eng::Ref<LiquidPrankCoffee> coffeeLiquidInside;
  eng::Color coffeeBaseColor{0.36f, 0.22f, 0.14f, 1.0f};
  eng::Ref<eng::MeshRenderer> targetHead;
  eng::Ref<eng::ParticleSystem> effectFire;
  eng::Ref<eng::GameObject> _roomBtnObj;
  float texAlpha = 0.0f;
  int targetIndex = 0;
  int faceMaterialIndex = 0;
  // The victim's animator (reactions), when it has one.
  eng::Ref<eng::Animator> victimAnimator;

  static PrankCoffeeGameManager* GetInstance();

  void Init(const PrankCoffeeDataSet& data);
  void SelectedBottle(SelectableElement& item);
  void SetLiquidTexture();
  void SetLiquidTextureDefault();
  void MixCoffee();
  void WinGame(float delay);
  void LoseGame(float delay);
  // Entry points of the sequences.
  void GoToMixCoffee();
  void HidePhone();
  void GrabCoffeeCup();
  void AnimYellingOpenMouth();
  void GotoResultTimeLine(bool isWin);

  // The layer texture: coffee below a soft wave at about 70-80 % of the height, c1 above.
  static std::shared_ptr<eng::Texture> LayerTexture(const eng::Color& c0, const eng::Color& c1);
  bool IsMixing() const { return mixLeft_ > 0.0f; }

 protected:
  void Awake() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;

 private:
  eng::Coroutine PourSequence(eng::Ref<PrankBottle> bottle);
  void SetFaceColor(const eng::Color& c);
  void StepFill(float dt);
  void StepMix(float dt);
  float mixLeft_ = 0.0f;
  eng::Vec3 mixCenter_{0.0f};
  eng::Color mixColor_{1.0f}, mixTopStart_{1.0f};
  eng::Color faceBase_{1.0f};
  bool faceBaseTaken_ = false;
  std::vector<eng::Ref<eng::MeshRenderer>> skinParts_;
  std::vector<eng::Color> skinBase_;
};

}  // namespace mischief::prankcoffee

#pragma once
#include <memory>
#include <vector>

#include "game/core/BaseGameManager.h"
#include "game/minigames/makeexpression/MakeExpressionStageData.h"
#include "game/minigames/makeexpression/MakeExpressionTarget.h"

namespace mischief::makeexpression {

// Copy the emoji's expression onto the face with the sliders; lifting the finger with every
// slider right wins. There is no loss.
class MakeExpressionGameManager final : public BaseGameManager {
 public:
  static constexpr float OPENING = 1.0f;
  static constexpr float CLEAR_AFTER_CONFETTI = 1.0f;

  std::shared_ptr<const MakeExpressionStageData> stageData;
  std::vector<eng::Ref<MakeExpressionTarget>> allTarget;
  eng::Ref<MakeExpressionTarget> target;

  static MakeExpressionGameManager* GetInstance();
  void Init(const MakeExpressionDataSet& data);
  void UpdateAdditionExpression();
  void WinGame(float delay);
  bool CheckIsRight() const;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  eng::Coroutine DelayStartGame() override;

 private:
  void SetupExpression();
};

}  // namespace mischief::makeexpression

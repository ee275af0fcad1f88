#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace mischief {

// The loader scene's bar: fills in three speed bands (about 5.7 s in all) and then opens the
// first game scene.
class LoadSceneScript final : public eng::Component {
 public:
  eng::Ref<eng::Image> _progressBar;
  std::string _firstGameSceneName = "GameScene";
  static constexpr float _period1 = 0.1f;
  static constexpr float _period2 = 0.3f;
  static constexpr float speed1 = 0.05f;
  static constexpr float speed2 = 0.15f;
  static constexpr float speed3 = 0.3f;
  float _amount = 0.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool requested_ = false;
};

// Target frame rate the loader sets for the run (the window's pacing reads it).
int TargetFrameRate();
void SetTargetFrameRate(int fps);

}  // namespace mischief

#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace mischief {

// The hint line under the mission line: what to do now, in a few words ("Drag each ink into the
// printer"). A mini-game shows it when a phase begins and hides it once the player has done what
// it says; a new level starts without one. The game scene keeps one ("_hintText").
class GameHint final : public eng::Component {
 public:
  eng::Ref<eng::Text> text;

  static void Show(const std::string& line);
  static void Hide();
  // The line on screen, empty when hidden.
  static std::string Current();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace mischief

#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Text;
class GameObject;
}  // namespace eng

namespace mischief {

// The full-screen card of an interstitial or rewarded ad: marked "Advertisement", with a
// countdown and a close button ("AdCloseButton", pressed by people and bots alike) that appears
// once the ad may be closed. It sits on a canvas above every game canvas and survives scene loads.
class AdCardView final : public eng::Component {
 public:
  static constexpr int SORT_ORDER = 30000;
  static constexpr const char* CLOSE_BUTTON_NAME = "AdCloseButton";

  // Builds the card, hidden, at the root of the current world.
  static AdCardView& Create(std::function<void()> onClose);

  void Show(bool rewarded);
  void Hide();
  // Seconds left of the ad, and whether the close button is offered.
  void SetProgress(double remaining, bool closable);
  bool Visible() const;
  eng::GameObject* CloseButton() const { return closeButton_.Get(); }

 private:
  eng::Ref<eng::Text> title_;
  eng::Ref<eng::Text> countdown_;
  eng::Ref<eng::GameObject> closeButton_;
  bool rewarded_ = false;
};

}  // namespace mischief

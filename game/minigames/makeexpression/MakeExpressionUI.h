#pragma once
#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/toolkit/MySlider.h"

namespace mischief::makeexpression {

// The expression screen: the emoji to copy with its caption, the sliders' bars over the face and
// the hint. The newest one is Instance (an older one is destroyed at once).
class MakeExpressionUI final : public eng::Component {
 public:
  static constexpr float LONG_BAR = 520.0f;  // reference units
  static constexpr float SHORT_BAR = 340.0f;

  eng::Ref<eng::Canvas> _canvas;
  eng::Ref<eng::Camera> _camera;
  eng::Ref<eng::GameObject> expressionRoot;
  eng::Ref<eng::GameObject> emojiRoot;
  eng::Ref<eng::Image> emojiIcon;
  eng::Ref<eng::Text> emojiText;
  eng::Ref<eng::GameObject> tutorial;

  static MakeExpressionUI* Instance() { return instance_.Get(); }
  MySlider& CreateSliderBar() { return CreateBar(LONG_BAR); }
  MySlider& CreateShortSliderBar() { return CreateBar(SHORT_BAR); }
  // Puts a bar at the screen position of a point on the face.
  void PlaceAt(MySlider& bar, const eng::Vec3& world) const;
  void UpdateEmoji(const eng::Sprite& icon, const std::string& text);
  void HideEmoji();
  void EnableTutorial();
  void DisableTutorial();

 protected:
  void Awake() override;

 private:
  MySlider& CreateBar(float width);
  int bars_ = 0;
  static inline eng::Ref<MakeExpressionUI> instance_;
};

}  // namespace mischief::makeexpression

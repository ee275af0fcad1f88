#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace mischief::paintchair {

// One colour of the paint bar: a swatch of its colour, a tick while it is the chosen one. It
// pops in when it is made.
class PaintColorButtonElement : public eng::Component {
 public:
  static constexpr float SIZE = 190.0f;
  static constexpr float POP_SECONDS = 0.5f;

  eng::Ref<eng::Button> button;
  eng::Ref<eng::Image> thumnail;
  eng::Ref<eng::Image> checkImage;
  eng::Color color{1.0f};

  void SetColor(const eng::Color& c);
  void SetChecked(bool checked);
  bool IsChecked() const;

  // The bar's button: a round card with the swatch and the tick, under `parent`.
  static PaintColorButtonElement& Build(const std::string& name, eng::GameObject& parent);

 protected:
  void Awake() override;
};

}  // namespace mischief::paintchair

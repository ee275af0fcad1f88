#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "game/core/ButtonElement.h"

namespace mischief::paintchair {

// One colour of the paint bar: a round swatch of its colour and a tick while it is the chosen
// one; as every item button, it pops in when shown.
class PaintColorButtonElement : public ButtonElement {
 public:
  static constexpr float SIZE = 190.0f;

  eng::Color color{1.0f};

  void SetColor(const eng::Color& c);
  void SetChecked(bool checked);
  bool IsChecked() const;

  // The bar's button under `parent`; `paid` adds the advertisement mark (adMark).
  static PaintColorButtonElement& Build(const std::string& name, eng::GameObject& parent,
                                        bool paid = false);
};

}  // namespace mischief::paintchair

#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace mischief {

// A coin counter: shows the live balance in the large-amount format.
class TotalCoinText final : public eng::Component {
 public:
  eng::Ref<eng::Text> _amountText;

 protected:
  void Start() override;
};

}  // namespace mischief

#pragma once
#include <vector>

#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mischief {

// The clear screen's coin flight: coins burst out of From, fly to Target one after another, and
// the counter runs up one equal step per landing coin. OnAnimEnd fires once when the last lands.
class CoinAnimator final : public eng::Component {
 public:
  eng::Ref<eng::Text> CoinCountText;
  eng::Ref<eng::GameObject> From;
  eng::Ref<eng::GameObject> Target;
  // The flying coins; empty slots are filled with copies of From on first use.
  std::vector<eng::Ref<eng::GameObject>> Diamonds = std::vector<eng::Ref<eng::GameObject>>(10);

  void PlayAnimation(int prevCount, int nextCount);
  eng::Observable<eng::Unit> OnAnimEnd() const { return _animEndSbj.AsObservable(); }

 protected:
  void Start() override;

 private:
  eng::GameObject& CopyOfFrom();
  eng::Subject<void> _animEndSbj;
};

// A UI element's centre in the anchored position space of children anchored at the bottom left
// of `parent` (of the canvas when null) (what the coins use to sit exactly over From and Target).
eng::Vec2 CentreIn(const eng::RectTransform& element, const eng::RectTransform* parent);

}  // namespace mischief

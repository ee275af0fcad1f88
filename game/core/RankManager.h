#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace mischief {

// The rank bar on the clear screen.
class RankManager final : public eng::Component {
 public:
  eng::Ref<eng::GameObject> _rankView;

  void ShowRankView(int clearLevel);
  void HideRankView();
  bool IsShown() const { return shownFor_ > 0; }
  int ShownForLevel() const { return shownFor_; }

 private:
  int shownFor_ = 0;
};

}  // namespace mischief

#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/minigames/tietobed/BeltView.h"
#include "game/toolkit/Connectable.h"

namespace mischief::tietobed {

// Builds the straps and their buckles when it starts: anchors (`lefts`) and buckle points
// (`rights`) are shuffled apart, and each strap joins the i-th anchor to the buckle at the i-th
// point, both in the i-th colour (colours are used in turn). There are as many straps as the
// fewer of the two point lists; every strap's loose end may snap only onto its own buckle.
class BeltManager final : public eng::Component {
 public:
  std::vector<eng::Color> colors;  // must not be empty
  eng::Ref<eng::Transform> beltRoot;
  eng::Template beltPrefab;          // one BeltView
  eng::Template connectPointPrefab;  // one Connectable; its first mesh's second material is tinted
  std::vector<eng::Ref<eng::Transform>> lefts;
  std::vector<eng::Ref<eng::Transform>> rights;
  std::vector<eng::Ref<Connectable>> connectables;
  std::vector<eng::Ref<BeltView>> _Belts;
  int min = 0;

  // True when there is at least one buckle and every buckle holds its strap.
  bool IsAllConnected() const;
  // Builds the straps now (done once, when it starts). With no colours it builds nothing and
  // says so, naming the field: false.
  bool Build();
  bool Built() const { return built_; }

 protected:
  void Start() override;

 private:
  bool built_ = false;
};

}  // namespace mischief::tietobed

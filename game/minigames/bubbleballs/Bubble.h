#pragma once
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::bubbleballs {

// One bubble: solid while whole (balls rest on it), popped it is hidden and lets balls and later
// rays through.
class Bubble final : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> _popVE;
  eng::Ref<eng::MeshRenderer> _renderer;
  eng::Ref<eng::Collider> _collider;

  void Make();
  void Pop();
  bool IsPopped() const { return _collider && _collider->isTrigger(); }

 protected:
  void Start() override;
};

}  // namespace mischief::bubbleballs

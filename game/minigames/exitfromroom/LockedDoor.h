#pragma once
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/Coroutine.h"
#include "game/minigames/exitfromroom/LockedDoorKey.h"

namespace mischief::exitfromroom {

// A door that only its own key opens: the panel sinks into the floor in 1 s and never closes.
class LockedDoor final : public eng::Component {
 public:
  static constexpr float OPEN_DURATION = 1.0f;

  eng::Ref<LockedDoorKey> _key;
  eng::Ref<eng::Collider> _col;
  eng::Ref<eng::ParticleSystem> _particle;  // "openable now", from the key's pick-up
  eng::Ref<eng::Transform> _doorBody;
  bool IsOpen = false;
  float _bottom = -0.5f;
  eng::Vec3 keySpawnPos{0.0f, 0.2f, 0.0f};

  bool CheckKey(const LockedDoorKey* key) const { return key && _key.Get() == key; }
  // False, changing nothing, for a foreign key (or an open door).
  bool Open(LockedDoorKey& key);

 protected:
  void Start() override;

 private:
  eng::Coroutine OpenMovement(float duration);
};

}  // namespace mischief::exitfromroom

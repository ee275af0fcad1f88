#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace mischief::exitfromroom {

// A live current across a passage. Its lethal collider sits on `electrical`, a direct child,
// so switching the current off takes the hazard away. After each kill it is harmless for
// deathInterval seconds.
class Electrical final : public eng::Component {
 public:
  bool bElectOn = true;
  eng::Ref<eng::GameObject> electrical;
  bool Death = true;
  float deathInterval = 0.25f;
  eng::Template smokeParticle;

  void Switch() { Elect(!bElectOn); }
  void Elect(bool on);
  void DeathIntervalTimer();
  eng::GameObject* CreateSmokeEffect(eng::Transform& t);

 protected:
  void Awake() override;
};

}  // namespace mischief::exitfromroom

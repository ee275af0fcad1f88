#pragma once
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace mischief::exitfromroom {

// The contact rules both floor switches share. Only animals and hunters count. The first one
// to arrive presses the switch (it sinks 0.03); arrivals while pressed only cancel a pending
// release and are not remembered; when the remembered ones have all left, the switch rises
// 0.1 s later unless someone arrived meanwhile.
class FloorSwitch : public eng::Component, public eng::CollisionListener {
 public:
  static constexpr float PRESS_DEPTH = 0.03f;
  static constexpr float RELEASE_DELAY = 0.1f;

  eng::Vec3 offset{0.0f};
  bool bDown = false;
  eng::Ref<eng::MeshRenderer> mesh;
  std::vector<eng::Ref<eng::Collider>> contactList;
  bool isInterval = false;

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 protected:
  void Start() override;
  void Update() override;
  virtual void Pressed() = 0;
  virtual void Released() = 0;
  void SwitchUp();

 private:
  static bool Counts(const eng::Collider& c);
  void Left();
};

}  // namespace mischief::exitfromroom

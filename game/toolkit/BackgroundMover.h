#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace mischief {

// Endless scrolling of two background pieces toward -x: a piece that has gone past RESET_X is
// put back `offset` behind the other one, so the two take turns in front of the camera.
class BackgroundMover : public eng::Component {
 public:
  static constexpr float RESET_X = -207.0f;

  float speed = 50.0f;    // world units per second, toward -x
  float offset = 204.0f;  // where a piece that has left goes, past the other piece
  std::vector<eng::Ref<eng::Transform>> parts;  // exactly two
  bool isRunning = false;

  void Play() { isRunning = true; }
  void Stop() { isRunning = false; }

 protected:
  // A mover starts still; the game decides when the scenery moves.
  void Start() override { isRunning = false; }
  void Update() override;
};

}  // namespace mischief

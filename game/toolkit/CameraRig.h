#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace mischief {

// Where a kind's camera stands and which way it looks (Euler angles in degrees, as the Parts
// give them).
struct CameraView {
  eng::Vec3 position{0.0f};
  eng::Vec3 euler{0.0f};
  // The view from `from` looking at `at`.
  static CameraView LookingAt(const eng::Vec3& from, const eng::Vec3& at,
                              const eng::Vec3& up = eng::VEC3_UP);
};

// How a kind's camera draws.
struct CameraLens {
  float fieldOfView = 50.0f;
  float depth = 2.0f;  // above the level loop's camera
  float farClip = 120.0f;
  eng::Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

// A camera object under `parent`, at `view`, drawing through `lens`.
eng::Camera& BuildCamera(eng::Transform& parent, const std::string& name, const CameraView& view,
                         const CameraLens& lens);

// A kind's camera and its named views ("Intro", "Play", "Win"): Cut puts the camera at a view at
// once; Glide moves and turns it there over `seconds` (tweens linked to the rig, so they end
// with the stage) and calls `arrived` at the end. A name the rig lacks changes nothing and
// writes a log line.
class CameraRig final : public eng::Component {
 public:
  eng::Ref<eng::Camera> camera;

  void AddView(const std::string& name, const CameraView& view);
  const CameraView* View(const std::string& name) const;
  bool Cut(const std::string& name);
  bool Glide(const std::string& name, float seconds, std::function<void()> arrived = {});
  // The view last cut or glided to (empty before the first).
  const std::string& Current() const { return current_; }

  // A camera object with a rig holding `views`, standing at the first.
  static CameraRig& Build(eng::Transform& parent, const std::string& name, const CameraLens& lens,
                          std::vector<std::pair<std::string, CameraView>> views);

 private:
  std::vector<std::pair<std::string, CameraView>> views_;
  std::string current_;
};

}  // namespace mischief

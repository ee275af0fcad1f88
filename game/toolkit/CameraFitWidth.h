#pragma once
#include "engine/scene/Component.h"

namespace mischief {

// Keeps what a camera shows across the screen on screens narrower than the one its view was
// made for: on a taller phone (19.5:9 rather than 9:16) the vertical field of view widens so
// the horizontal one stays as designed (an orthographic camera's size grows instead); on wider
// screens the view is left as it is. A kind that zooms the camera itself disables it first.
class CameraFitWidth : public eng::Component {
 public:
  float fieldOfView = 60.0f;             // vertical, degrees, on the reference screen
  float orthographicSize = 5.0f;         // half the view's height on the reference screen
  float referenceAspect = 9.0f / 16.0f;  // width / height

  // The vertical field of view for a screen of this width / height.
  float FieldOfViewFor(float aspect) const;
  // The orthographic size for a screen of this width / height.
  float OrthographicSizeFor(float aspect) const;

 protected:
  void LateUpdate() override;
};

}  // namespace mischief

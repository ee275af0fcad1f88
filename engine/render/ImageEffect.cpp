/*
 * Supplies the default camera lookup, done afresh on each call.
 */
#include "engine/render/ImageEffect.h"

#include "engine/scene/GameObject.h"

namespace eng {

Camera* ImageEffect::EffectCamera() const {
  return gameObject().GetComponent<Camera>();
}

}  // namespace eng

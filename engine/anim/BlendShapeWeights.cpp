/*
 * Stores weights in two parallel vectors, where one index serves both name and value. Animation
 * reaches them through prefixed property names: the prefix is stripped and the rest looked up,
 * with false returned for anything not recognised so that a caller can try another component.
 * AnimatedFloatSetter wraps such a search in a function object.
 */
#include "engine/anim/BlendShapeWeights.h"

#include "engine/scene/GameObject.h"

namespace eng {

namespace {
constexpr std::string_view PREFIX = "blendShape.";
}

BlendShapeWeights::BlendShapeWeights(std::vector<std::string> shapes) {
  for (auto& s : shapes) Declare(std::move(s));
}

void BlendShapeWeights::Declare(std::string shape) {
  // Declaring a shape again keeps its slot and current weight.
  if (Index(shape) >= 0) return;
  names_.push_back(std::move(shape));
  weights_.push_back(0.0f);
}

int BlendShapeWeights::Index(std::string_view shape) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == shape) return static_cast<int>(i);
  return -1;
}

bool BlendShapeWeights::Has(std::string_view shape) const {
  return Index(shape) >= 0;
}

float BlendShapeWeights::Weight(std::string_view shape) const {
  int i = Index(shape);
  return i >= 0 ? weights_[i] : 0.0f;
}

bool BlendShapeWeights::SetWeight(std::string_view shape, float weight) {
  int i = Index(shape);
  if (i < 0) return false;
  weights_[i] = weight;
  return true;
}

bool BlendShapeWeights::SetAnimatedFloat(std::string_view property, float value) {
  if (!property.starts_with(PREFIX)) return false;
  return SetWeight(property.substr(PREFIX.size()), value);
}

// value is left unchanged when this returns false.
bool BlendShapeWeights::GetAnimatedFloat(std::string_view property, float& value) const {
  if (!property.starts_with(PREFIX)) return false;
  int i = Index(property.substr(PREFIX.size()));
  if (i < 0) return false;
  value = weights_[i];
  return true;
}

std::function<void(float)> AnimatedFloatSetter(Component& owner, std::string property) {
  // The closure holds a Ref, so it may outlive the object. Components are searched on each call,
  // so one added later can still be found.
  Ref<GameObject> go(owner.gameObject());
  return [go, property = std::move(property)](float v) {
    GameObject* g = go.Get();
    if (!g) return;
    for (auto& c : g->components()) {
      if (!c->IsAlive()) continue;
      if (auto* a = dynamic_cast<Animatable*>(c.get()))
        if (a->SetAnimatedFloat(property, v)) return;
    }
  };
}

}  // namespace eng

/*
 * Switches one bubble between whole and popped. The collider's trigger flag carries that state:
 * Make clears it, Pop sets it and IsPopped reads it, so a bubble without a collider never counts
 * as popped.
 */
#include "game/minigames/bubbleballs/Bubble.h"

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"

namespace mischief::bubbleballs {

// Fills in only the references the builder left empty.
void Bubble::Start() {
  if (!_renderer) _renderer = gameObject().GetComponentInChildren<eng::MeshRenderer>(true);
  if (!_collider) _collider = gameObject().GetComponent<eng::Collider>();
}

// The skin and its shine go and come back together.
void Bubble::Make() {
  for (eng::MeshRenderer* r : gameObject().GetComponentsInChildren<eng::MeshRenderer>(true))
    r->SetEnabled(true);
  if (_collider) _collider->SetTrigger(false);
}

void Bubble::Pop() {
  for (eng::MeshRenderer* r : gameObject().GetComponentsInChildren<eng::MeshRenderer>(true))
    r->SetEnabled(false);
  if (_collider) _collider->SetTrigger(true);
  eng::Audio::Shared().Play("pop");
  if (_popVE) _popVE->Play();
}

}  // namespace mischief::bubbleballs

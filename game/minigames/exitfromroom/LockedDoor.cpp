/*
 * Opens a door once its own key is handed over. The key's pick-up starts the particle effect; Open
 * then clears it, disables the collider at once and lets a coroutine sink the panel.
 */
#include "game/minigames/exitfromroom/LockedDoor.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace mischief::exitfromroom {

void LockedDoor::Start() {
  if (_key)
    _key->OnGotten
        .Subscribe([this] {
          if (_particle) _particle->Play();
        })
        .AddTo(*this);
}

bool LockedDoor::Open(LockedDoorKey& key) {
  if (IsOpen || !CheckKey(&key)) return false;
  // Set first, so a second call returns false while the panel is still sinking.
  IsOpen = true;
  if (_col) _col->SetEnabled(false);
  key.transform().SetParent(&transform(), false);
  key.transform().SetLocalScale(eng::Vec3(1.0f));
  key.transform().SetLocalPosition(keySpawnPos);
  key.transform().SetLocalRotation(eng::QUAT_IDENTITY);
  key.Use();
  if (_particle) {
    _particle->Stop();
    _particle->Clear();
  }
  StartCoroutine(OpenMovement(OPEN_DURATION));
  return true;
}

eng::Coroutine LockedDoor::OpenMovement(float duration) {
  if (!_doorBody) co_return;
  const double start = eng::Time::Now();
  const eng::Vec3 s = _doorBody->localPosition();
  for (;;) {
    const float elapsed = static_cast<float>(eng::Time::Now() - start);
    // The clamp ends the panel exactly _bottom from its start; half a second in, k = 0.5 and the
    // default -0.5 gives s.y - 0.25.
    const float k = std::clamp(elapsed / duration, 0.0f, 1.0f);
    if (_doorBody) _doorBody->SetLocalPosition(eng::Vec3(s.x, s.y + _bottom * k, s.z));
    if (elapsed >= duration) break;
    co_await eng::NextFrame();
  }
}

}  // namespace mischief::exitfromroom

/*
 * Registers the four named entries the prank sequence signals to move the victim: waking, sitting
 * up, shock and anger. Face changes share one helper that tweens a blend shape from its present
 * weight, so an entry need not know what the one before left. Without a victim an entry does
 * nothing.
 */
#include "game/minigames/facepaint/FacePaintCast.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/content/CharacterJoints.h"
#include "game/minigames/facepaint/FacePaintGameManager.h"
#include "game/services/HapticActiveManager.h"

namespace mischief::facepaint {

namespace {
// Tweens one face shape of the victim to `to` (0..100).
void FaceTo(FacePaintVictim& v, const std::string& shape, float to, float seconds) {
  eng::MeshRenderer* face = v.meshRenderer.Get();
  if (!face || !face->mesh) return;
  const int id = face->mesh->BlendShapeIndex(shape);
  if (id < 0) return;
  // The tween writes on later frames, so it holds a Ref and tests it before each write.
  eng::Ref<eng::MeshRenderer> ref(face);
  eng::Tween::Value(face->GetBlendShapeWeight(id), to, seconds, [ref, id](float w) {
    if (ref) ref->SetBlendShapeWeight(id, w);
  }).SetLink(*face);
}
}  // namespace

void FacePaintCast::Awake() {
  // Looked up when an entry runs, not here, so the entries act on whichever victim Init has chosen
  // by then.
  auto victim = [this]() -> FacePaintVictim* {
    FacePaintGameManager* g = game.Get();
    return g ? g->victimFace.Get() : nullptr;
  };
  DefineEntry("VictimWake", [victim] {
    FacePaintVictim* v = victim();
    if (!v) return;
    v->OpenEye();
    FaceTo(*v, "O", 0.0f, FACE_SECONDS);
    eng::Audio::Shared().Play("whoosh", 0.6f);
  });
  DefineEntry("VictimSitUp", [victim] {
    FacePaintVictim* v = victim();
    if (!v) return;
    // The body lies at -90 degrees about x, so 80 at the spine brings the torso to about 10 short
    // of upright.
    if (eng::Transform* spine = v->transform().Find(CharacterJoints::SPINE))
      eng::Tweens::RotateLocal(*spine, eng::Vec3(SIT_UP_DEGREES, 0.0f, 0.0f), SIT_UP_SECONDS);
  });
  DefineEntry("VictimShock", [victim] {
    FacePaintVictim* v = victim();
    if (!v) return;
    FaceTo(*v, "Surprised", 100.0f, FACE_SECONDS);
    eng::Audio::Shared().Play("pop");
    HapticActiveManager::Impact();
  });
  DefineEntry("VictimAngry", [victim] {
    FacePaintVictim* v = victim();
    if (!v) return;
    FaceTo(*v, "Surprised", 0.0f, FACE_SECONDS);
    FaceTo(*v, "Angry", 100.0f, FACE_SECONDS);
  });
}

}  // namespace mischief::facepaint

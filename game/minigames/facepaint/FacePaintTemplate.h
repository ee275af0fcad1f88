#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace mischief::facepaint {

// The camera's views: over the sleeping face while painting, and at the foot of the bed for the
// waking up.
inline const eng::Vec3 PLAY_CAM_POS{0.0f, 2.25f, -0.42f};
inline const eng::Vec3 PLAY_CAM_LOOK{0.0f, 0.7f, -0.6f};
inline const eng::Vec3 ROOM_CAM_POS{1.6f, 2.1f, 2.6f};
inline const eng::Vec3 ROOM_CAM_LOOK{0.0f, 0.6f, -0.4f};
inline const eng::Vec3 WAKE_CAM_POS{0.45f, 1.75f, 1.55f};
inline const eng::Vec3 WAKE_CAM_LOOK{0.0f, 1.15f, -0.35f};
inline constexpr float INTRO_SECONDS = 2.0f;  // the intro calls GoToPaint at its end

// Builds the face-paint stage: the bedroom, the bed with the sleeping victims, the three tools,
// the tool menu with its Done button, the tutorial hint and the two sequences, wired into a
// FacePaintGameManager on the returned root.
eng::GameObject& BuildFacePaintTemplate();

}  // namespace mischief::facepaint

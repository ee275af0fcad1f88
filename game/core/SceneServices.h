#pragma once

namespace mischief {

// The live services every scene expects. The surviving ones (remote configuration, the ad
// service and its adapter, attribution) are made once, by the first scene, and live across
// scene loads; the per-scene ones (reward integrator, interstitial timer, analytics sender) are
// made with each game or town scene.
namespace SceneServices {
void AddSurviving();
void AddPerScene();
}  // namespace SceneServices

}  // namespace mischief

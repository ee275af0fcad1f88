#pragma once
#include <string>

namespace mischief {

// The live services every scene expects. The surviving ones (remote configuration, the ad
// service and its adapter, attribution) are made once, by the first scene, and live across
// scene loads; the per-scene ones (reward integrator, interstitial timer, analytics sender) are
// made with each game or town scene.
namespace SceneServices {
void AddSurviving();
void AddPerScene();
// Hands the game's stores to the services that keep counters and flags in them (services do
// not see game/core themselves) and points the configuration fetch at its source.
void Connect(const std::string& configUrl);
// Reproducible runs (headless, recordings, replays): the services' wall clock follows game time
// from a fixed start, so the same input gives the same event log.
void UseGameTimeWallClock(bool on);
// The app went to the background (true) or came back (false), as a phone reports it.
void OnApplicationPause(bool paused);
}  // namespace SceneServices

}  // namespace mischief

#pragma once
#include <functional>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace mischief {

class FailurePanelManager;
class RankManager;

// What the failure panel's buttons do (the level loop's choices).
struct FailureChoices {
  std::function<void()> retry;
  std::function<void()> retryWithAd;
  std::function<void()> skip;
  std::function<void()> noThanks;
  std::weak_ptr<void> owner;  // listeners end with it
};

// Builds both failure panel variants under `parent` and the manager that switches them. The
// buttons keep the names automation taps: "OnClickRetryScene", "OnClickRetryWithAdScene",
// "OnClickSkipScene", "OnClickNoTnx" (only the shown variant's are found by name).
FailurePanelManager& BuildFailurePanels(eng::GameObject& parent, const FailureChoices& choices);

// Builds the rank view (hidden) under `parent` and its manager with the game's ranks.
RankManager& BuildRankView(eng::GameObject& parent);

// A white ring on transparent, for radial fills that read as a ring, not a square.
std::shared_ptr<eng::Texture> RingTexture(int size = 256, float thickness = 0.2f);

}  // namespace mischief

#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace mischief::smashhead {

// The props of the prank, each built under `parent` at its origin. The held ones hang in a
// hand: the handle runs down the hand's -y from the grip, the business end at its far end
// facing the hand's +z (the way a swing of the arm carries it).
namespace SmashHeadProps {
inline constexpr float HANDLE_LENGTH = 0.62f;

// A big cartoon mallet: a wooden handle and a red head with white bands.
eng::GameObject& Hammer(eng::Transform& parent);
// A shovel carrying a dung pile on its blade; the pile is the returned pair's piece.
struct Shovel {
  eng::GameObject* shovel = nullptr;
  eng::GameObject* piece = nullptr;  // "ShitPiece", its origin at the pile's foot
};
Shovel DungShovel(eng::Transform& parent);
// A dung pile of stacked brown swirls, about 0.22 across and 0.25 high, its origin at its foot.
eng::GameObject& DungPile(eng::Transform& parent, const char* name = "DungPile");
// The in-reach marker: a bright ring lying on the ground (radius `radius`).
eng::GameObject& HitGuideRing(eng::Transform& parent, float radius);
// The mark the blow lands on: a faint target painted on the pavement.
eng::GameObject& GroundMark(eng::Transform& parent, float radius);
}  // namespace SmashHeadProps

}  // namespace mischief::smashhead

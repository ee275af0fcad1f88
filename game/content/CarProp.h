#pragma once
#include "engine/scene/GameObject.h"
#include "game/content/Palette.h"

namespace mischief {

// A small cartoon hatchback standing on y = 0 at its root, its length along x (front toward
// +x), CAR_LENGTH long and CAR_WIDTH wide. Children: "Body" (tint its own material), "Side"
// (the point on the -z flank at door height, facing -z, where things are put on the car) and
// "Wheels" (four wheels, each turning about its local x).
namespace CarProp {
inline constexpr float CAR_LENGTH = 4.2f;
inline constexpr float CAR_WIDTH = 1.9f;
inline constexpr float SIDE_HEIGHT = 0.85f;
eng::GameObject& Build(eng::Transform* parent = nullptr,
                       const eng::Color& paint = Palette::CLOTH_BLUE);
}  // namespace CarProp

}  // namespace mischief

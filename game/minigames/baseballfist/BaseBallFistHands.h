#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/Image.h"
#include "game/minigames/baseballfist/BaseBallFistItemType.h"

namespace mischief::baseballfist {

// The three hands, as props and as pictures.
namespace BaseBallFistHands {
// A big hand in the shape of `type` (a fist, an open palm, a V of two fingers) in `skin`,
// under the character's hand joint `hand`: it grows out along the hand's -y with its palm
// toward the hand's +x. Named after the hand ("Rock", ...), hidden.
eng::GameObject& Prop(eng::Transform& hand, BaseBallFistItemType type, const eng::Color& skin);
// The menu's picture of the hand, drawn on first use.
eng::Sprite Picture(BaseBallFistItemType type);
}  // namespace BaseBallFistHands

}  // namespace mischief::baseballfist

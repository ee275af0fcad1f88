#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/destroypaidbills/BillsLayout.h"

namespace mischief::destroypaidbills {

// A bill lies along x from 0 to BILL_LENGTH at its stack, BILL_WIDTH deep (z), centred on z.
inline constexpr float BILL_LENGTH = 9.0f;
inline constexpr float BILL_WIDTH = 4.0f;
inline constexpr float BILL_THICKNESS = 0.05f;

// The bill looks (a printed note in one of three colours) and the paper of a cut face.
namespace BillLooks {
eng::GameObject& Make(int look, eng::Transform& parent);
std::shared_ptr<eng::Material> CutFace();
}  // namespace BillLooks

}  // namespace mischief::destroypaidbills

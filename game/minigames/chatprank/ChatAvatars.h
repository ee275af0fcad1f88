#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "game/core/DataSetReader.h"

namespace mischief::chatprank {

enum class AvatarHair { Short, Long, Bun, Spiky, Bald };

// A messenger profile picture: a round face on a coloured disc.
struct AvatarLook {
  eng::Color background{0.6f, 0.7f, 0.9f, 1.0f};
  eng::Color skin{0.98f, 0.78f, 0.64f, 1.0f};
  eng::Color hair{0.42f, 0.25f, 0.14f, 1.0f};
  AvatarHair style = AvatarHair::Short;
};

void ReadAvatar(const json& j, AvatarLook& out, const Where& w);
std::shared_ptr<eng::Texture> DrawAvatar(const AvatarLook& look);

}  // namespace mischief::chatprank

/*
 * Reveals one piece by sliding its mask away in fixed steps while spraying time is added up.
 * DrawGraffiti advances both counters and returns the total, which its caller compares with
 * drawFinishTime. GetDrawPosition follows the same mask, so the spraying hand moves along with the
 * reveal.
 */
#include "game/minigames/graffiti/Graffiti.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace mischief::graffiti {

void Graffiti::Start() {
  if (mask) offsetPos = mask->position();
  intervalCount = timeCount = 0.0f;
}

float Graffiti::DrawGraffiti() {
  if (mask && drawInterval > 0.0f && drawFinishTime > 0.0f) {
    const eng::Vec3 scale = mask->lossyScale();
    bool stepped = false;
    // Catches up after a slow frame: 0.12 seconds stored at an interval of 0.05 makes two steps
    // and keeps 0.02. With the defaults a step is 0.05 / 1.2, about 4 percent of the piece.
    while (intervalCount > drawInterval) {
      const float k = drawFinishRate * drawInterval / drawFinishTime;
      mask->SetPosition(mask->position() + eng::Vec3(k * scale.x, -k * scale.y, 0.0f));
      intervalCount -= drawInterval;
      stepped = true;
    }
    if (stepped) {
      const eng::Vec3 moved = mask->position() - offsetPos;
      if (moved.x > drawFinishRate * scale.x && -moved.y > drawFinishRate * scale.y)
        mask->gameObject().SetActive(false);
    }
  }
  const float dt = world().DeltaTime();
  intervalCount += dt;
  timeCount += dt;
  // The time alone also removes the mask, even if the steps have not yet carried it clear.
  if (timeCount > drawFinishTime && mask) mask->gameObject().SetActive(false);
  return timeCount;
}

eng::Vec3 Graffiti::GetDrawPosition() const {
  if (!mask) return transform().position();
  const eng::Vec3 scale = mask->lossyScale();
  return mask->position() + eng::Vec3(-0.1f * scale.x, 0.1f * scale.y, 0.0f);
}

// The piece's paint runs through the rainbow, left to right; its dark outline stays.
void Graffiti::SetRainbow(const std::shared_ptr<eng::Material>& material) {
  if (!sprite) return;
  if (material) sprite->material = material;
  sprite->color = eng::Color(1.0f);
  if (!sprite->texture) return;
  const eng::Texture& from = *sprite->texture;
  auto tex = eng::Texture::Create(from.width(), from.height(), eng::Color(0.0f));
  for (int y = 0; y < from.height(); ++y)
    for (int x = 0; x < from.width(); ++x) {
      const eng::Color c = from.GetPixel(x, y);
      // Clear pixels and dark ones, whose channels add up to less than 0.6, are copied unchanged.
      if (c.a <= 0.0f || c.r + c.g + c.b < 0.6f) {
        tex->SetPixel(x, y, c);
        continue;
      }
      // h runs from 0 at the left edge towards 6 at the right: 0 gives red, 2 green and 4 blue,
      // with blends between them.
      const float h = 6.0f * static_cast<float>(x) / static_cast<float>(from.width());
      const eng::Vec3 hue =
          glm::clamp(eng::Vec3(std::abs(h - 3.0f) - 1.0f, 2.0f - std::abs(h - 2.0f),
                               2.0f - std::abs(h - 4.0f)),
                     0.0f, 1.0f);
      tex->SetPixel(x, y, eng::Color(hue, c.a));
    }
  sprite->texture = tex;
}

}  // namespace mischief::graffiti

#pragma once
#include <memory>

#include "engine/reactive/Subject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/minigames/windowclean/FogClip.h"

namespace mischief::windowclean {

// The fog on the glass: a mask texture over the window's plane (x, y of the world less
// positionOffset, in metres), kept in square blocks. ExecuteClip clears the texels inside a
// cutter's outline, in the blocks its bounds cover that it says it may touch; a cut that clears
// at least one texel publishes OnDestruct (once per cut, however many blocks it touched).
class CloudyWindow : public eng::Component {
 public:
  static constexpr int TEXELS_PER_METRE = 100;
  static constexpr int BLOCK_TEXELS = 10;

  eng::Vec2 positionOffset{0.0f};  // the window's lower left corner
  eng::Vec2 size{1.0f};            // metres
  eng::Color fogColor{0.9f, 0.94f, 0.97f, 0.96f};
  std::shared_ptr<eng::Texture> mask;
  std::shared_ptr<eng::Material> material;
  eng::Subject<bool> OnDestruct;

  // Makes the mask (all fog) for `size` and shows it through `material`.
  void Build();
  eng::Vec2 ToTerrain(const eng::Vec3& world) const {
    return eng::Vec2(world.x, world.y) - positionOffset;
  }
  // True when the cut cleared something.
  bool ExecuteClip(const IClip& cutter);
  // The share of the window still fogged (0..1).
  float FoggedShare() const;
  bool FoggedAt(eng::Vec2 terrain) const;

 private:
  int cleared_ = 0;
};

}  // namespace mischief::windowclean

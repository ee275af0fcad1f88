#pragma once
#include "engine/render/PixelImage.h"

namespace mischief {

// The game's icon, drawn from code: a grinning orange face on a rounded square, the loader's
// colour. Square, `size` pixels a side, edges smoothed over a pixel.
eng::PixelImage MakeAppIcon(int size = 64);

}  // namespace mischief

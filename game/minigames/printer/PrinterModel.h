#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace mischief::printer {

// The printer's size (its root stands on the desk top, front towards -z).
namespace PrinterSize {
inline constexpr float WIDTH = 2.3f;
inline constexpr float DEPTH = 1.1f;
inline constexpr float HEIGHT = 0.74f;
inline constexpr float CAVITY_FLOOR = 0.22f;  // the trays' floor, above the root
inline constexpr float CAVITY_HALF_WIDTH = 1.0f;
inline constexpr float CAVITY_HALF_DEPTH = 0.27f;
inline constexpr float LID_DEPTH = 0.68f;  // covers the bay only
}  // namespace PrinterSize

// A home printer: body, a lid hinged at the back over the cartridge bay, a control panel with a
// power button, the paper output tray, and the photo ("Paper", showing `photo`) waiting inside.
// An animator playing PrinterController sits on the root, disabled.
eng::GameObject& BuildPrinterModel(eng::Transform& parent, std::shared_ptr<eng::Texture> photo);

}  // namespace mischief::printer

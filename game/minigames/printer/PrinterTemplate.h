#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace mischief::printer {

// The kind's template in the resources store.
inline constexpr const char* TEMPLATE_PATH = "minigames/Printer";

// The ink colours of the template: cyan, magenta, yellow and black, as a printer's are.
std::vector<eng::Color> InkColours();

// How many of each piece a printer template has. The shipped template is the default; tests
// build others (including bad ones) from it.
struct PrinterLayout {
  std::vector<bool> placed{false, true, false, true};  // one per pair: starts in a tray
  int trays = 4;
  int spots = 4;
  std::vector<eng::Color> colours = InkColours();
};

// Builds the printer stage: an office corner with the printer on a desk, its trays, the ink
// spots in front, the cartridges, the tube rack above, the victim waiting for a print behind
// the desk, the tutorial hand and the stage camera, wired into a PrinterGameManager on the
// returned root.
eng::GameObject& BuildPrinterTemplate();
eng::GameObject& BuildPrinterTemplate(const PrinterLayout& layout);

// Where tray i of n and spot i sit in world space (the stage's root stays at the origin).
eng::Vec3 TrayPosition(int i, int count);
eng::Vec3 SpotPosition(int i);

}  // namespace mischief::printer

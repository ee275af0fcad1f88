#pragma once
#include <optional>
#include <string>

namespace mischief::printer {

class PrinterGameManager;

// What is wrong with a printer template's scene data, or nothing when it can be played: every
// pair has its cartridge and tube, a distinct colour for every pair, no more trays than
// cartridges (the place phase ends when every tray is full), and room for every cartridge (a
// tray for each that starts placed, a spot for each loose one).
std::optional<std::string> CheckPrinterTemplate(const PrinterGameManager& game);

}  // namespace mischief::printer

#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Math.h"

namespace mischief::printer {

// The printer model's parts the animations move (paths under the printer's root).
namespace PrinterParts {
inline constexpr const char* LID = "Lid";
inline constexpr const char* PAPER = "Paper";
inline constexpr const char* ROLLER = "Roller";
inline constexpr eng::Vec3 LID_OPEN{104.0f, 0.0f, 0.0f};
inline constexpr eng::Vec3 PAPER_IN{0.0f, 0.15f, 0.05f};    // inside the body, out of sight
inline constexpr eng::Vec3 PAPER_OUT{0.0f, 0.15f, -0.88f};  // on the output tray
}  // namespace PrinterParts

// The printer's controller: "Open" lifts the lid once the animator is enabled, "Idle" holds
// it open, trigger "Print" feeds the photo out ("Print"), and "Printed" holds it on the tray.
std::shared_ptr<const eng::AnimatorController> PrinterController();

}  // namespace mischief::printer

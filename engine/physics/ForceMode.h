#pragma once

namespace eng {

// How AddForce / AddTorque interpret their vector.
enum class ForceMode {
  Force,           // mass-dependent, applied over the step
  Acceleration,    // mass-independent, applied over the step
  Impulse,         // mass-dependent, applied at once
  VelocityChange,  // mass-independent, applied at once
};

}  // namespace eng

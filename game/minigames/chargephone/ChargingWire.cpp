/*
 * Passes the plug's snap on as Connected and tints the cable's parts; plug must be set before
 * Awake runs.
 */
#include "game/minigames/chargephone/ChargingWire.h"

namespace mischief::chargephone {

void ChargingWire::Awake() {
  if (plug) plug->OnConnected.AddListener([this] { Connected.OnNext(true); }, LifeToken());
}

void ChargingWire::SetColor(const eng::Color& colour) {
  for (const auto& part : coloredParts)
    if (part) part->material().SetColor(colour);
}

}  // namespace mischief::chargephone

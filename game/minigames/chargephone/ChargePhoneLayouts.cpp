/*
 * Ties the shared level-layout store to this kind's layout type and stage type; nothing is kept
 * here but the fallback layout.
 */
#include "game/minigames/chargephone/ChargePhoneLayouts.h"

#include "game/core/LevelLayouts.h"

namespace mischief::chargephone::ChargePhoneLayouts {

void LoadFolder(const std::string& dir) {
  LevelLayouts::LoadFolder<ChargePhoneLayout>(StageType::ChargePhone, dir);
}

const ChargePhoneLayout* Find(const std::string& name) {
  return LevelLayouts::Find<ChargePhoneLayout>(name);
}

const ChargePhoneLayout& Default() {
  // Static because a reference to it is returned, which must outlive the call.
  static const ChargePhoneLayout BUILT_IN{};
  const ChargePhoneLayout* first =
      LevelLayouts::ForStage<ChargePhoneLayout>(StageType::ChargePhone, {});
  return first ? *first : BUILT_IN;
}

std::vector<std::string> Names() {
  return LevelLayouts::Names(StageType::ChargePhone);
}

}  // namespace mischief::chargephone::ChargePhoneLayouts

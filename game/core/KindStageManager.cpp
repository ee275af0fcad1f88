/*
 * Maps each stage kind to the manager last registered for it, in a fixed array indexed by the
 * kind's number. A kind outside the array is ignored by Register and read as null by Find.
 */
#include "game/core/KindStageManager.h"

#include <array>
#include <memory>

namespace mischief {
namespace StageKindRegistry {
namespace {
struct Slot {
  // Find hands out the raw pointer below only while this token of the owner has not expired.
  std::weak_ptr<void> life;
  IKindStageManager* manager = nullptr;
};
std::array<Slot, StageData::KIND_COUNT>& Slots() {
  static std::array<Slot, StageData::KIND_COUNT> slots;
  return slots;
}
Slot* SlotOf(StageType kind) {
  auto i = static_cast<int32_t>(kind);
  return i >= 0 && i < StageData::KIND_COUNT ? &Slots()[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

void Register(StageType kind, eng::Component& owner, IKindStageManager& manager) {
  if (Slot* s = SlotOf(kind)) *s = Slot{owner.LifeToken(), &manager};
}

IKindStageManager* Find(StageType kind) {
  Slot* s = SlotOf(kind);
  return s && !s->life.expired() ? s->manager : nullptr;
}

}  // namespace StageKindRegistry
}  // namespace mischief

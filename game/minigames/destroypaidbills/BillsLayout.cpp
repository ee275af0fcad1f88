/*
 * Defines the limits a shredder layout must keep and the ways to get one: parsed from text, found
 * by name among the loaded levels, or the built-in fallback. Each failed check names the field at
 * fault through its Where.
 */
#include "game/minigames/destroypaidbills/BillsLayout.h"

#include "game/core/LevelLayouts.h"

namespace mischief::destroypaidbills {

void StackDef::Check(const Where& w) const {
  if (paperQuantity < 0 || paperQuantity > 60) w.At("paperQuantity").Fail("must be 0 to 60");
  // Written as a negated range so that a NaN, which fails every comparison, is refused too.
  if (!(distanceEachPaper > 0.0f && distanceEachPaper <= 0.5f))
    w.At("distanceEachPaper").Fail("must be greater than 0 and at most 0.5");
  if (distanceBetweenCutterAndTopPaper < 0 || distanceBetweenCutterAndTopPaper > 5)
    w.At("distanceBetweenCutterAndTopPaper").Fail("must be 0 to 5");
  if (!(gapBefore >= 0.0f && gapBefore <= 20.0f)) w.At("gapBefore").Fail("must be 0 to 20");
  CheckNotEmpty(looks.size(), w.At("looks"));
  for (size_t i = 0; i < looks.size(); ++i) CheckIndex(looks[i], BILL_LOOKS, w.At("looks").At(i));
}

void BillsLayout::Check(const Where& w) const {
  if (stacks.size() < 2 || stacks.size() > 4) w.At("stacks").Fail("must hold 2 to 4 stacks");
}

namespace BillsLayouts {

BillsLayout Read(const std::string& file, const std::string& text) {
  return ParseLayout<BillsLayout>(text, file);
}

const BillsLayout* Find(const std::string& name) {
  return LevelLayouts::Find<BillsLayout>(name);
}

const BillsLayout& Fallback() {
  static const BillsLayout fallback = [] {
    BillsLayout l;
    // Built directly, without Read, so keep these values within the limits above. The second stack
    // starts at 9 + 4 = 13 along x, a bill's length plus its gap.
    l.stacks = {StackDef{12, 0.1f, 1, 0.0f, {0, 1}}, StackDef{12, 0.1f, 1, 4.0f, {1, 2}}};
    return l;
  }();
  return fallback;
}

}  // namespace BillsLayouts
}  // namespace mischief::destroypaidbills

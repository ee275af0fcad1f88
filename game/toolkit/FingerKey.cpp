/*
 * Keeps one process-wide keyboard registration, paired with a life token that is checked before
 * the pointer is handed out.
 */
#include "game/toolkit/FingerKey.h"

namespace mischief {

namespace {
struct Registered {
  IFingerKeyboard* keyboard = nullptr;
  std::weak_ptr<void> life;
};
Registered& Current_() {
  static Registered r;
  return r;
}
}  // namespace

IFingerKeyboard* IFingerKeyboard::Current() {
  Registered& r = Current_();
  // An empty token also counts as expired, so registering without one yields null.
  return r.life.expired() ? nullptr : r.keyboard;
}

void IFingerKeyboard::SetCurrent(IFingerKeyboard* keyboard, std::weak_ptr<void> life) {
  Current_() = Registered{keyboard, std::move(life)};
}

}  // namespace mischief

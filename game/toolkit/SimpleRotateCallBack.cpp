/*
 * Awake registers Execute as a named entry, so a sequence can start the local rotation tween by
 * that name.
 */
#include "game/toolkit/SimpleRotateCallBack.h"

#include "engine/tween/Tweens.h"

namespace mischief {

void SimpleRotateCallBack::Awake() {
  DefineEntry("Execute", [this] { Execute(); });
}

void SimpleRotateCallBack::Execute() {
  eng::Tweens::RotateLocal(transform(), targetRot, duration);
}

}  // namespace mischief

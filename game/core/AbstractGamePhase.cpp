/*
 * Publishes an ended phase on one process-wide subject, built on the first EndPhase call.
 */
#include "game/core/AbstractGamePhase.h"

namespace mischief {

eng::Subject<AbstractGamePhase*>& AbstractGamePhase::EndPhase() {
  static eng::Subject<AbstractGamePhase*> subject;
  return subject;
}

void AbstractGamePhase::End() { EndPhase().OnNext(this); }

}  // namespace mischief

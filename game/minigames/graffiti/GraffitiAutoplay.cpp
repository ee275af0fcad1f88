/*
 * Turns the graffiti manager's state into a held or lifted finger, sending a press or release only
 * when the finger is not already that way.
 */
#include "game/minigames/graffiti/GraffitiAutoplay.h"

#include "engine/scene/Screen.h"
#include "game/minigames/graffiti/CarGraffitiManager.h"

namespace mischief::graffiti {

void GraffitiAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  CarGraffitiManager* game = CarGraffitiManager::GetInstance();
  // The middle of the street, clear of the buttons.
  const eng::Vec2 at(eng::Screen::Width() * 0.45f, eng::Screen::Height() * 0.55f);
  // With MARGIN at 0.3, a calm time of 2.0 and time at 1.6 leave 0.4, so it sprays; at 1.8 it lets
  // go.
  const bool spraying = game && game->mode == CarGraffitiManager::State::game && game->target &&
                        game->target->mode == CarGraffitiTarget::State::stop &&
                        game->CalmTime() - game->time > MARGIN;
  if (spraying && !finger.IsDown()) finger.Down(at);
  if (!spraying && finger.IsDown()) finger.Up(at);
}

}  // namespace mischief::graffiti

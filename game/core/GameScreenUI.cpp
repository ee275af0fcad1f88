#include "game/core/GameScreenUI.h"

#include "game/core/BaseGameManager.h"

namespace mischief {

void GameScreenUI::Awake() {
  // Looked up on the click: the manager of the stage may be created after this screen.
  auto restart = [] {
    if (BaseGameManager* game = BaseGameManager::Instance()) game->RestartGame(0.0f);
  };
  for (eng::Ref<eng::Button>* button : {&_retryButton, &_nextButton})
    if (*button) (*button)->onClick.AddListener(restart, LifeToken());
}

}  // namespace mischief

/*
 * Builds a playable graffiti stage: the template is copied, its manager takes the entry, and the
 * entry's pieces are loaded and handed to that manager.
 */
#include "game/minigames/graffiti/GraffitiStageManager.h"

#include "engine/scene/Log.h"
#include "engine/scene/Templates.h"

namespace mischief::graffiti {

eng::GameObject* GraffitiStageManager::InitStage(const DataSet& data) {
  if (!stageData) return nullptr;
  eng::GameObject& root = stageData.Instantiate();
  auto* game = root.GetComponentInChildren<CarGraffitiManager>(true);
  if (!game) return &root;
  game->Init(data);
  game->ClearGraffiti();
  eng::Template set = eng::Resources::Load(data.GraffitiData.path);
  // An unknown set still returns the stage, but with no pieces and no PiecesReady call.
  if (!set) {
    eng::LogLine("Graffiti: no graffiti set " + data.GraffitiData.path);
    return &root;
  }
  eng::GameObject& pieces = set.Instantiate();
  // A car without a Side leaves the pieces under the manager's own transform.
  eng::Transform* side = root.transform().Find("Car/Side");
  pieces.transform().SetParent(side ? side : &game->transform(), false);
  for (Graffiti* g : pieces.GetComponentsInChildren<Graffiti>(true)) game->SetGraffiti(*g);
  game->PiecesReady();
  return &root;
}

}  // namespace mischief::graffiti

#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "game/core/StageCatalogue.h"
#include "game/core/StageData.h"

namespace mischief {

// Turns the count of cleared levels into a catalogue entry and creates its stage: restores the
// scene lighting, removes the previous stage, shows the kind's mission line and hands the entry
// to the kind's stage manager.
class StageManager : public eng::Component {
 public:
  using StageMissionText = mischief::StageMissionText;

  std::vector<StageData> _stages;
  std::vector<StageMissionText> _stageMissionTexts;
  eng::Ref<eng::GameObject> _missionTextUIGroup;
  // Puts a line into the mission UI text (the scene binds it to the text element).
  std::function<void(const std::string&)> _missionTextUI;
  std::map<StageType, std::string> _missionTxts;
  int stageCount = 0;
  bool isDebug = false;
  StageData debugStage;
  // Scene data added to every new stage's root: the game scene puts the level colour theme
  // there, so it starts with each stage and the look follows the level.
  std::function<void(eng::GameObject& stageRoot)> _addToStage;
  // The shipped catalogue's numbers of _stages and of debugStage (StageCatalogue).
  std::vector<int> catalogueEntries;
  int debugStageEntry = -1;
  // The shipped catalogue's number of the entry the count plays (-1: none).
  int CatalogueEntry(int clearedLevel) const;
  eng::Ref<eng::GameObject> currentStage;
  eng::Color groundCol{0.0f}, equaCol{0.0f}, skyCol{0.0f};
  bool isFog = true;
  float shadowDistance = 0.0f;
  float reflection = 1.0f;

  // Removes the current stage and creates the one for this count; returns its root, or null when
  // there is nothing to create (an empty catalogue, a kind without a live stage manager: both
  // logged, as the catalogue check at start should have stopped the game already).
  eng::GameObject* CreateStage(int clearedLevel);
  // The catalogue index before it is reduced to the catalogue's size.
  int GetStageId(int clearedLevel) const;
  // Puts the lighting found at start back into the scene.
  void SetUpLight();

 protected:
  void Awake() override;

 private:
  bool missionTxtsBuilt_ = false;
};

}  // namespace mischief

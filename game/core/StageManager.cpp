/*
 * Creating a stage turns the cleared count into a list value, that into an index into _stages, and
 * the chosen entry's type into both a mission line and the kind manager that builds the root. In
 * debug mode debugStage replaces the lookup. Awake has to run first: until it does, stageCount is
 * 0 and the lighting that CreateStage restores has not been captured.
 */
#include "game/core/StageManager.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/Log.h"
#include "game/core/KindStageManager.h"
#include "game/core/StageSelection.h"
#include "game/services/RemoteConfigDataStore.h"

namespace mischief {

void StageManager::Awake() {
  // A snapshot: _stages must be filled by now, as entries added later do not change the count.
  stageCount = static_cast<int>(_stages.size());
  groundCol = eng::RenderSettings::ambientGroundColor;
  equaCol = eng::RenderSettings::ambientEquatorColor;
  skyCol = eng::RenderSettings::ambientSkyColor;
  isFog = eng::RenderSettings::fog;
  reflection = eng::RenderSettings::reflectionIntensity;
  shadowDistance = eng::RenderSettings::shadowDistance;
}

void StageManager::SetUpLight() {
  eng::RenderSettings::ambientGroundColor = groundCol;
  eng::RenderSettings::ambientEquatorColor = equaCol;
  eng::RenderSettings::ambientSkyColor = skyCol;
  eng::RenderSettings::fog = isFog;
  eng::RenderSettings::shadowDistance = shadowDistance;
  eng::RenderSettings::reflectionIntensity = reflection;
}

int StageManager::GetStageId(int clearedLevel) const {
  // The store is expected to exist; without one the built-in order still gives a sound stage.
  if (const auto* config = RemoteConfigDataStore::Instance())
    return mischief::GetStageId(config->StageIndexList.Value, clearedLevel);
  return mischief::GetStageId(RemoteConfigDataStore::DefaultStageIndexList(), clearedLevel);
}

int StageManager::CatalogueEntry(int clearedLevel) const {
  if (isDebug) return debugStageEntry;
  // With 10 stages, a list value of 12 gives index 2 and so catalogueEntries[2]. If that table is
  // too short the index itself is returned, and the -1 of an empty catalogue passes through.
  const int index = CatalogueIndex(GetStageId(clearedLevel), stageCount);
  if (index >= 0 && static_cast<size_t>(index) < catalogueEntries.size())
    return catalogueEntries[static_cast<size_t>(index)];
  return index;
}

eng::GameObject* StageManager::CreateStage(int clearedLevel) {
  if (!missionTxtsBuilt_) {
    // Built once, on the first stage; emplace keeps the first text when a type is listed twice.
    for (const auto& line : _stageMissionTexts) _missionTxts.emplace(line._Type, line._Text);
    missionTxtsBuilt_ = true;
  }
  // RenderSettings is global, so lighting changed during the previous stage would otherwise carry
  // over.
  SetUpLight();

  const StageData* entry = nullptr;
  if (isDebug) {
    entry = &debugStage;
  } else if (int index = CatalogueIndex(GetStageId(clearedLevel), stageCount); index >= 0) {
    entry = &_stages[static_cast<size_t>(index)];
  }

  // Removed before the entry is checked, so a null return leaves no stage standing.
  if (eng::GameObject* old = currentStage.Get()) eng::Destroy(*old);
  currentStage.Reset();

  const auto* config = RemoteConfigDataStore::Instance();
  std::optional<std::string> line;
  if (entry)
    line = MissionLine(config ? config->MissionTextShow.Value : true, _missionTxts, entry->Type());
  // Also runs without an entry, so that the previous stage's line does not stay on screen.
  if (auto* group = _missionTextUIGroup.Get()) group->SetActive(line.has_value());
  if (line && _missionTextUI) _missionTextUI(*line);

  if (!entry) {
    eng::LogLine("StageManager: the stage catalogue is empty");
    return nullptr;
  }
  IKindStageManager* kind = StageKindRegistry::Find(entry->Type());
  if (!kind) {
    eng::LogLine("StageManager: no stage manager for kind " +
                 std::string(StageTypeName(entry->Type())));
    return nullptr;
  }
  eng::GameObject* root = kind->InitStage(*entry);
  currentStage = eng::Ref<eng::GameObject>(root);
  if (root && _addToStage) _addToStage(*root);
  return root;
}

}  // namespace mischief

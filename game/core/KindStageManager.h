#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/core/StageData.h"

namespace mischief {

// What StageManager calls on the stage manager of an entry's kind.
class IKindStageManager {
 public:
  virtual ~IKindStageManager() = default;
  // Creates the stage from the entry's data set of this kind; returns the stage's root object.
  virtual eng::GameObject* InitStage(const StageData& data) = 0;
};

// The live per-kind stage managers, one per kind. A manager whose object is destroyed reads as
// absent.
namespace StageKindRegistry {
void Register(StageType kind, eng::Component& owner, IKindStageManager& manager);
IKindStageManager* Find(StageType kind);
}  // namespace StageKindRegistry

// Base of the per-kind stage managers (ButtSlapStageManager and the rest):
//   class ButtSlapStageManager final
//       : public KindStageManager<ButtSlapStageManager, StageType::ButtSlap, ButtSlapGameManager,
//                                 ButtSlapDataSet> {};
// By default a stage is a copy of the kind's template whose manager gets Init(data); a kind that
// builds its stage otherwise overrides InitStage(const DataSet&). The first one created registers
// as Singleton; a later one destroys its own object, or, where Self declares
// DUPLICATE_STAYS = true, stays alive but unregistered.
template <class Self, StageType Kind, class GameManagerT, class DataSetT>
class KindStageManager : public eng::Component, public IKindStageManager {
 public:
  using DataSet = DataSetT;
  using GameManager = GameManagerT;
  static constexpr StageType KIND = Kind;
  static constexpr bool DUPLICATE_STAYS = false;

  static inline eng::Ref<Self> Singleton;
  // The kind's mini-game manager template, copied for every stage.
  eng::Template stageData;

  eng::GameObject* InitStage(const StageData& data) final {
    level_ = data.level;
    return InitStage(data.DataSet<DataSet>());
  }
  virtual eng::GameObject* InitStage(const DataSet& data) {
    return CommonInitStage(stageData, data);
  }

 protected:
  // The layout the entry being created names ("level"), unset for the kind's default.
  const AssetRef& Level() const { return level_; }

  void Awake() override {
    if (Singleton && Singleton.Get() != static_cast<Self*>(this)) {
      if (!Self::DUPLICATE_STAYS) eng::Destroy(gameObject());
      return;
    }
    Singleton = eng::Ref<Self>(static_cast<Self*>(this));
    StageKindRegistry::Register(Kind, *this, *this);
  }

  // The common form: copy `stage` at the scene root, Init(data) on its manager (when the manager
  // takes a data set), return the root.
  static eng::GameObject* CommonInitStage(eng::Template& stage, const DataSet& data) {
    if (!stage) return nullptr;
    eng::GameObject& root = stage.Instantiate();
    if constexpr (requires(GameManager & m) { m.Init(data); })
      if (GameManager* m = root.GetComponentInChildren<GameManager>(true)) m->Init(data);
    return &root;
  }

 private:
  AssetRef level_;
};

}  // namespace mischief

#pragma once
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/core/LevelLayouts.h"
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
//
// A kind whose levels are layouts (LevelLayouts.h) names its layout record as LayoutT: its
// shipped layouts are then loaded and checked as it registers, Level() is the layout of the stage
// being created, and the common form hands it to the manager's SetLevel(layout) before Init.
template <class Self, StageType Kind, class GameManagerT, class DataSetT, class LayoutT = void>
class KindStageManager : public eng::Component, public IKindStageManager {
 public:
  using DataSet = DataSetT;
  using GameManager = GameManagerT;
  using Layout = LayoutT;
  static constexpr StageType KIND = Kind;
  static constexpr bool DUPLICATE_STAYS = false;

  static inline eng::Ref<Self> Singleton;
  // The kind's mini-game manager template, copied for every stage.
  eng::Template stageData;

  eng::GameObject* InitStage(const StageData& data) final {
    entry_ = &data;
    eng::GameObject* root = InitStage(data.DataSet<DataSet>());
    entry_ = nullptr;
    return root;
  }
  virtual eng::GameObject* InitStage(const DataSet& data) {
    return CommonInitStage(stageData, data);
  }

 protected:
  void Awake() override {
    if (Singleton && Singleton.Get() != static_cast<Self*>(this)) {
      if (!Self::DUPLICATE_STAYS) eng::Destroy(gameObject());
      return;
    }
    Singleton = eng::Ref<Self>(static_cast<Self*>(this));
    StageKindRegistry::Register(Kind, *this, *this);
  }

  // The layout the stage being created plays (during InitStage): the one its entry names, else
  // the kind's first. Null when the kind has none loaded.
  template <class L = Layout>
  requires(!std::is_void_v<L>) const L* Level() const {
    return LevelLayouts::ForStage<L>(Kind, entry_ ? entry_->level : AssetRef{});
  }

  // The common form: copy `stage` at the scene root, SetLevel(layout) on its manager (a kind with
  // layouts), Init(data) on it (when it takes a data set), return the root.
  eng::GameObject* CommonInitStage(eng::Template& stage, const DataSet& data) {
    if (!stage) return nullptr;
    eng::GameObject& root = stage.Instantiate();
    GameManager* m = root.GetComponentInChildren<GameManager>(true);
    if constexpr (!std::is_void_v<Layout>) {
      if constexpr (requires(const Layout& l) { m->SetLevel(l); })
        if (const Layout* level = Level(); m && level) m->SetLevel(*level);
    }
    if constexpr (requires { m->Init(data); })
      if (m) m->Init(data);
    return &root;
  }

 private:
  const StageData* entry_ = nullptr;
};

}  // namespace mischief

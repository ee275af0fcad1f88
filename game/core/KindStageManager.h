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
//   class ButtSlapStageManager : public KindStageManager<ButtSlapStageManager, StageType::ButtSlap>
// overriding InitStage(const DataSet&). The first one created registers as Singleton; a later
// one destroys its own object, or, where Self declares DUPLICATE_STAYS = true, stays alive but
// unregistered.
template <class Self, StageType Kind>
class KindStageManager : public eng::Component, public IKindStageManager {
 public:
  using DataSet = typename StageDataSetOf<Kind>::type;
  static constexpr bool DUPLICATE_STAYS = false;

  static inline eng::Ref<Self> Singleton;
  // The kind's mini-game manager template, copied for every stage.
  eng::Template stageData;

  eng::GameObject* InitStage(const StageData& data) final {
    return InitStage(StageDataSetOf<Kind>::Get(data));
  }
  virtual eng::GameObject* InitStage(const DataSet& data) = 0;

 protected:
  void Awake() override {
    if (Singleton && Singleton.Get() != static_cast<Self*>(this)) {
      if (!Self::DUPLICATE_STAYS) eng::Destroy(gameObject());
      return;
    }
    Singleton = eng::Ref<Self>(static_cast<Self*>(this));
    StageKindRegistry::Register(Kind, *this, *this);
  }

  // The common form: copy the template at the scene root, Init(data) on its manager, return the
  // root.
  template <class Manager>
  eng::GameObject* CommonInitStage(const DataSet& data) {
    eng::GameObject& root = stageData.Instantiate();
    if (Manager* m = root.GetComponentInChildren<Manager>(true)) m->Init(data);
    return &root;
  }
};

}  // namespace mischief

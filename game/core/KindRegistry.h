#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/StageData.h"

namespace mischief {

// The mini-game kinds this build contains. Each kind registers once at start (the app calls
// every kind's Register function): how to put its stage manager into the game scene. The
// catalogue accepts entries only for registered kinds.
struct KindModule {
  StageType type;
  // Adds the kind's stage manager (with its template) under `parent` of a fresh game scene.
  std::function<void(eng::GameObject& parent)> addStageManager;
};

namespace KindRegistry {
void Add(KindModule module);
const std::vector<KindModule>& All();
bool Exists(StageType type);
void Clear();  // tests
}  // namespace KindRegistry

}  // namespace mischief

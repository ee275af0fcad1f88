#include "game/minigames/match3d/Match3DGameManager.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"

namespace mischief::match3d {

Match3DGameManager* Match3DGameManager::GetInstance() {
  return dynamic_cast<Match3DGameManager*>(BaseGameManager::Instance());
}

void Match3DGameManager::Awake() {
  BaseGameManager::Awake();
  // Grabbing an object puts the hint away.
  if (dragger)
    dragger->_OnDrag.AddListener(
        [this](Draggable&) {
          if (_tutorialCanvas) _tutorialCanvas->gameObject().SetActive(false);
        },
        LifeToken());
  if (_tutorialCanvas) _tutorialCanvas->gameObject().SetActive(false);
}

void Match3DGameManager::Init(const Match3DDataSet& data) {
  objectPrefabs.clear();
  for (const AssetRef& ref : data.ObjectPrefabs)
    if (eng::Template t = eng::Resources::Load(ref.path)) objectPrefabs.push_back(t);
  StartGame();
  if (objectsChecker) {
    objectsChecker->Merge.Subscribe([this](bool merged) { CheckWin(merged); }).AddTo(*this);
    objectsChecker->Connected
        .Subscribe([this](const eng::Ref<Match3DObject>& o) { CheckConnect(o); })
        .AddTo(*this);
  }
  if (dragger) dragger->SetEnabled(false);
}

eng::Coroutine Match3DGameManager::DelayStartGame() {
  GenerateObjects();
  co_await eng::Wait(FALL_SECONDS);
  if (!pairs.empty() && pairs.front().first) ShowHintOver(*pairs.front().first);
  SetGameState(GameState::Playing);
  SetPhase("Match");
  if (dragger) dragger->SetEnabled(true);
}

void Match3DGameManager::GenerateObjects() {
  eng::Random& random = eng::Random::Global();
  // The grid holds 20 cells: a stage of more than 10 kinds is rejected at load, and one made in
  // code is cut to what fits rather than drawing cells for ever.
  const size_t fits = std::min(objectPrefabs.size(), static_cast<size_t>(MAX_KINDS));
  for (size_t k = 0; k < fits; ++k) {
    Match3DObject* copies[2] = {nullptr, nullptr};
    for (Match3DObject*& copy : copies) {
      glm::ivec2 cell;
      do {
        cell = glm::ivec2(random.Range(-2, 2), random.Range(-2, 3));
      } while (std::find(usedPositions.begin(), usedPositions.end(), cell) != usedPositions.end());
      usedPositions.push_back(cell);
      eng::Vec3 spin;
      do {
        spin = eng::Vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                         random.Range(-1.0f, 1.0f));
      } while (glm::dot(spin, spin) > 1.0f);
      const eng::Vec3 at(CELL * static_cast<float>(cell.x), SPAWN_Y,
                         CELL * static_cast<float>(cell.y) + GRID_Z);
      eng::GameObject& go =
          objectPrefabs[k].Instantiate(at, eng::Euler(spin * 360.0f), &transform());
      copy = go.GetComponent<Match3DObject>();
    }
    if (copies[0] && copies[1]) {
      pairs.emplace_back(copies[0], copies[1]);
      pairs.emplace_back(copies[1], copies[0]);
    }
  }
  // Only whole pairs count: a template without a match-3D object makes none to merge.
  pairLeftCount = pairCountTotal = static_cast<int>(pairs.size() / 2);
}

Match3DObject* Match3DGameManager::PartnerOf(const Match3DObject& object) const {
  for (const auto& [a, b] : pairs)
    if (a.Get() == &object) return b.Get();
  return nullptr;
}

void Match3DGameManager::ShowHintOver(const Match3DObject& object) {
  if (!_tutorialCanvas || !_camera) return;
  _tutorialCanvas->gameObject().SetActive(true);
  if (!finger && _hintArea) finger = &FingerHint::Create(*_hintArea, *_camera);
  if (finger) finger->PlaceAt(object.transform().position() - eng::VEC3_FORWARD * HINT_BACK);
}

void Match3DGameManager::CheckConnect(const eng::Ref<Match3DObject>& object) {
  if (pairLeftCount != pairCountTotal || !object) return;
  if (Match3DObject* partner = PartnerOf(*object)) ShowHintOver(*partner);
}

void Match3DGameManager::CheckWin(bool) {
  pairLeftCount -= 1;
  if (pairLeftCount <= 0) WinGame(WIN_DELAY);
}

void Match3DGameManager::WinGame(float delay) {
  if (dragger) dragger->SetEnabled(false);
  Win(delay + CLEAR_AFTER_CONFETTI, delay);
}

bool Match3DGameManager::CanStillFinish() const {
  if (pairCountTotal <= 0) return false;
  for (const auto& [object, partner] : pairs) {
    const Match3DObject* o = object.Get();
    if (!o) return false;  // destroyed: its pair can never merge
    if (!o->merged && !o->gameObject().activeInHierarchy()) return false;
  }
  return true;
}

void Match3DGameManager::FixedUpdate() {
  // A pile that can no longer be cleared ends the stage as a loss rather than for ever.
  if (IsPlaying() && !CanStillFinish()) {
    if (dragger) dragger->SetEnabled(false);
    Lose(LOSE_DELAY);
  }
  // One object lost off the table would leave its pair unmatchable: whatever falls below the
  // table comes back onto the pile (the merged ones drop away on purpose).
  for (const auto& [object, partner] : pairs) {
    Match3DObject* o = object.Get();
    if (!o || o->merged || !o->gameObject().activeInHierarchy()) continue;
    eng::Transform& t = o->transform();
    if (t.position().y >= LOST_BELOW) continue;
    t.SetPosition(RESPAWN_AT);
    if (o->rb) {
      o->rb->SetVelocity(eng::Vec3(0.0f));
      o->rb->SetAngularVelocity(eng::Vec3(0.0f));
    }
  }
}

}  // namespace mischief::match3d

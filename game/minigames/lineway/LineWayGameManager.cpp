/*
 * Runs a round of path drawing. Start makes a character and a pen for each goal set, and the same
 * index then ties set, pen, character and walk together. A press on a start disc restarts that
 * pen, each drag point is tested against the goal, and a release hands every path to
 * FollowManager, which sends the characters walking. Arrivals come back through
 * OnPlayerReachedGoal, and the round is won once there are as many as there are sets.
 */
#include "game/minigames/lineway/LineWayGameManager.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/minigames/lineway/WriteTrailTarget.h"

namespace mischief::lineway {

namespace {
// Ignores height, since pens, discs and goals may lie at different levels. Callers compare it with
// a squared radius, which saves the root.
float FlatDistanceSquared(const eng::Vec3& a, const eng::Vec3& b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}
}  // namespace

// The cast gives null when the current game is of another kind.
LineWayGameManager* LineWayGameManager::GetInstance() {
  return dynamic_cast<LineWayGameManager*>(BaseGameManager::Instance());
}

void LineWayGameManager::Awake() {
  BaseGameManager::Awake();
}

void LineWayGameManager::OnDestroy() {
  // The follow manager refers back to this object and subscribes to its events, so it goes while
  // those members still exist.
  _followManager.reset();
}

// A little in front of the start disc, towards -z. An unknown set or a missing area gives the
// origin.
eng::Vec3 LineWayGameManager::HintPoint(size_t set) const {
  const StartArea* area =
      set < _playerGoalSets.size() ? _playerGoalSets[set]._startArea.Get() : nullptr;
  return area ? area->transform().position() - eng::Vec3(0, 0, HINT_BACK) : eng::Vec3(0);
}

void LineWayGameManager::Start() {
  // It must be listening before EmitTrails below, or the first hand-out would reach nobody.
  _followManager = std::make_unique<FollowManager>(*this);
  const size_t n = _playerGoalSets.size();
  for (size_t i = 0; i < n; ++i) {
    const StartArea* area = _playerGoalSets[i]._startArea.Get();
    eng::GameObject* copy = nullptr;
    // With fewer prefabs than sets the last one is reused: two prefabs for four sets give 0, 1, 1,
    // 1.
    if (area && !_playerPref.empty())
      copy = &_playerPref[std::min(i, _playerPref.size() - 1)].Instantiate(
          area->transform().position(), area->transform().rotation(), &transform());
    Player* player = copy ? copy->GetComponent<Player>() : nullptr;
    // A null ref is stored as well, because skipping it would shift every later index.
    _playerInstances.emplace_back(player);
  }
  for (size_t i = 0; i < n; ++i) {
    const StartArea* area = _playerGoalSets[i]._startArea.Get();
    eng::GameObject* copy = _trailWriterPref && area
                                ? &_trailWriterPref.Instantiate(area->transform().position(),
                                                                eng::Quat(1, 0, 0, 0), &transform())
                                : nullptr;
    TrailWriter* pen = copy ? copy->GetComponent<TrailWriter>() : nullptr;
    if (pen) {
      pen->cam = _camera;
      if (pen->_lr) pen->_lr->SetColor(_playerGoalSets[i].color);
    }
    _trails.emplace_back(pen);
  }
  for (size_t i = 0; i < n; ++i) {
    TrailWriter* pen = _trails[i].Get();
    if (!pen) continue;
    // The first pen draws highest, so a later path never hides under an earlier one.
    pen->_offset = static_cast<float>(n - i) * PEN_HEIGHT_STEP;
    pen->OnUpdateDragPosition.added.Subscribe([this, i](const eng::Vec3&) { CheckGoal(i); })
        .AddTo(*this);
    // The first value is the empty path a pen starts with, not a release, so it is skipped.
    pen->OnLeftMousePointer.Skip(1)
        .Subscribe([this](const std::vector<eng::Vec3>&) { Released(); })
        .AddTo(*this);
  }
  for (const auto& p : _playerInstances)
    if (p) p->OnCollision.Subscribe([this] { OnCollision.OnNext(); }).AddTo(*this);
  // Every pen starts with an empty released path: the first hand-out goes at once.
  EmitTrails();
  OnPlayerReachedGoal.added.Subscribe([this](size_t i) { Arrived(i); }).AddTo(*this);
  OnCollision.Subscribe([this] { ShowTutorial(true); }).AddTo(*this);
  PlaceFingerHints();
  SetGameState(GameState::Playing);
}

void LineWayGameManager::PlaceFingerHints() {
  if (!_tutorialCanvas || !_camera) return;
  for (size_t i = 0; i < _playerGoalSets.size(); ++i) {
    FingerHint& hint =
        FingerHint::Create(*_tutorialCanvas, *_camera, "FingerNav" + std::to_string(i));
    hint.PlaceAt(HintPoint(i));
    _fingerNav.emplace_back(&hint);
  }
}

void LineWayGameManager::Update() {
  // After the last arrival presses no longer count, so a won round can't be restarted while the
  // win is pending.
  if (!IsPlaying() || HasAllPlayersReachedGoal.Value() || !_camera) return;
  const eng::Input& input = world().System<eng::Input>();
  if (!input.GetMouseButtonDown(0)) return;
  eng::Vec3 hit;
  if (!HitTrailTarget(*_camera, input.mousePosition(), hit)) return;
  for (size_t k = 0; k < _playerGoalSets.size(); ++k) {
    const StartArea* area = _playerGoalSets[k]._startArea.Get();
    if (!area) continue;
    const float r = area->Radius();
    // The first disc that holds the point wins, so where discs overlap the lower index is taken.
    if (FlatDistanceSquared(area->transform().position(), hit) < r * r) {
      Restart(k);
      return;
    }
  }
}

// Only pen k starts afresh; the others keep their last paths, and every character goes home
// to walk again on the next release.
void LineWayGameManager::Restart(size_t k) {
  // The walks are stopped before anyone is moved, or a running one could pull its character off
  // the start again. The caller has already checked that set k has a start area.
  OnRestartWritingTrail.OnNext();
  const eng::Vec3 p = _playerGoalSets[k]._startArea->transform().position();
  if (TrailWriter* pen = k < _trails.size() ? _trails[k].Get() : nullptr) {
    pen->Reset(p);
    pen->Activate();
  }
  for (const auto& e : _enemies)
    if (e) e->Reset();
  for (const PlayerGoalSet& s : _playerGoalSets) {
    if (s._goalArea) s._goalArea->HideEffectOnReached();
    if (s._goalObject) s._goalObject->StopEmitingLight();
    if (s._startArea) s._startArea->StopEffect();
  }
  for (size_t i = 0; i < _playerInstances.size(); ++i)
    if (Player* player = _playerInstances[i].Get(); player && _playerGoalSets[i]._startArea)
      player->Reset(_playerGoalSets[i]._startArea->transform().position());
  eng::Audio::Shared().Play("pop", 0.6f);
}

// Runs for each point added to a drag. Once the pen has reached its goal, further points change
// nothing until a restart.
void LineWayGameManager::CheckGoal(size_t i) {
  TrailWriter* pen = i < _trails.size() ? _trails[i].Get() : nullptr;
  const GoalArea* goal = _playerGoalSets[i]._goalArea.Get();
  if (!pen || pen->HasReachedGoal()) return;
  ShowTutorial(false);
  if (!goal) return;
  const float r = goal->Radius();
  const eng::Vec3 at = goal->transform().position();
  if (FlatDistanceSquared(at, pen->transform().position()) < r * r) {
    pen->ReachGoal(at + eng::Vec3(0, GOAL_LIFT, 0));
    isGoal = true;
  }
}

void LineWayGameManager::Released() {
  for (size_t i = 0; i < _trails.size(); ++i) {
    const TrailWriter* pen = _trails[i].Get();
    // A pen that has not been drawn yet has an empty path, so its start disc stays quiet.
    if (!pen || pen->OnLeftMousePointer.Value().empty()) continue;
    if (StartArea* area = _playerGoalSets[i]._startArea.Get()) area->PlayEffect();
    ShowTutorial(!isGoal);
  }
  EmitTrails();
}

void LineWayGameManager::EmitTrails() {
  // Every hand-out sends all characters off again, so arrivals from the previous walks must not
  // count towards this one.
  OnPlayerReachedGoal.Clear();
  std::vector<PlayerTrail> trails;
  // Each pen gets an entry even if it or its character is gone, since FollowManager takes the
  // position in the list as the character's index.
  for (size_t i = 0; i < _trails.size(); ++i) {
    PlayerTrail t;
    t._player = i < _playerInstances.size() ? _playerInstances[i] : eng::Ref<Player>();
    if (const TrailWriter* pen = _trails[i].Get()) {
      t._trail = pen->OnLeftMousePointer.Value();
      t._hasReachedGoal = pen->HasReachedGoal();
    }
    trails.push_back(std::move(t));
  }
  OnTrailEnded.OnNext(trails);
}

void LineWayGameManager::Arrived(size_t i) {
  if (i < _playerGoalSets.size()) {
    if (GoalObject* g = _playerGoalSets[i]._goalObject.Get()) g->EmitLight();
    if (GoalArea* g = _playerGoalSets[i]._goalArea.Get()) g->ShowEffectOnReached();
  }
  OnGoalObjectEmitted.OnNext();
  // With three sets, two arrivals leave this false and the round goes on; the third makes it true
  // and wins.
  HasAllPlayersReachedGoal.SetValue(OnPlayerReachedGoal.indices.size() == _playerGoalSets.size());
  if (!HasAllPlayersReachedGoal.Value()) return;
  Win(CLEAR_DELAY);
  eng::Audio::Shared().Play("win");
  for (const auto& p : _playerInstances)
    if (p) p->Dance();
}

void LineWayGameManager::ShowTutorial(bool shown) {
  if (_tutorialCanvas) _tutorialCanvas->SetActive(shown);
}

}  // namespace mischief::lineway

/*
 * Plays the pipe stage by queueing one drag at a time and choosing the next only when the last has
 * ended and the dragger has settled. The plan is solved once per game manager: plan_[s] is the
 * index, in StagePipes order, of the pipe whose end belongs in socket s, and a negative entry
 * leaves that socket empty. The board is read afresh for each choice, so a drop that missed is
 * simply tried again.
 */
#include "game/minigames/pipe/PipeAutoplay.h"

#include <cmath>

#include "game/minigames/pipe/PipeGameManager.h"

namespace mischief::pipe {

using eng::Vec3;

namespace {
// The pipes of the stage in AllPipes order: the start pipe, then the pieces as built.
std::vector<PipeView*> StagePipes(const PipeGameManager& game) {
  std::vector<PipeView*> out;
  for (PipeView* p : game.gameObject().GetComponentsInChildren<PipeView>(true)) out.push_back(p);
  return out;
}
}  // namespace

void PipeAutoplay::Drag(const eng::Camera& cam, const Vec3& from, const Vec3& to) {
  gestures_.Drag(ScreenOf(cam, from), ScreenOf(cam, to), DRAG_MOVES);
  // At 60 frames a second 24 frames last 0.4 s, longer than the 0.3 s snap.
  gestures_.Wait(SETTLE_FRAMES);
}

Vec3 PipeAutoplay::OpenSpot(const PipeGameManager& game, const PipeConnectPoint& end) const {
  const Vec3 pivot = end.pivotPoint ? end.pivotPoint->position() : end.transform().position();
  for (int k = 0; k < 16; ++k) {
    // Tries sixteen directions 22.5 degrees apart, starting straight down: k = 0 gives -90
    // degrees, k = 4 gives 0, out along +x. At 0.8 of the length the spot stays inside the hose's
    // reach, so ConstraintPosition does not move it. If all are blocked, the pivot itself is
    // returned.
    const float a = 6.2831853f * static_cast<float>(k) / 16.0f - 1.5707963f;
    const Vec3 p = pivot + Vec3(std::cos(a), std::sin(a), 0) * (end.length * 0.8f);
    bool clear = true;
    for (const auto& c : game.pipeConnectables)
      if (c && !c->IsConnected() &&
          glm::length(c->transform().position() - p) < SNAP_RADIUS + REACH_MARGIN)
        clear = false;
    if (clear) return p;
  }
  return pivot;
}

void PipeAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  PipeGameManager* game = PipeGameManager::GetInstance();
  if (!game || !game->level) return;
  if (game_.Get() != game) {
    game_ = game;
    gestures_.Cancel(finger);
    gestures_.Wait(SETTLE_FRAMES);
    const PipeSolution solved = SolvePipes(*game->level);
    // With no winning placing the plan is empty, and both loops below end at once without a drag.
    plan_ = solved.right.empty() ? PipePlacing{} : solved.right.front();
  }
  const eng::Camera* cam = game->_camera.Get();
  if (!game->IsPlaying() || !cam) {
    gestures_.Cancel(finger);
    return;
  }
  if (gestures_.Step(finger)) return;
  if (game->dragger && game->dragger->IsSettling()) return;

  const std::vector<PipeView*> pipes = StagePipes(*game);
  auto indexOf = [&](const PipeView* v) {
    for (size_t i = 0; i < pipes.size(); ++i)
      if (pipes[i] == v) return static_cast<int>(i);
    return -1;
  };
  // First a wrong end out of its socket, then the next right end in.
  for (size_t s = 0; s < pipes.size() && s < plan_.size(); ++s) {
    PipeConnectable* socket = pipes[s]->pipeConnectable.Get();
    if (!socket || !socket->IsConnected()) continue;
    auto* in = dynamic_cast<PipeConnectPoint*>(socket->ConnectedDraggable());
    // With plan_ = {1, -1}, socket 0 keeps only the end of pipe 1, and an end of either pipe found
    // in socket 1 is pulled out.
    if (!in || indexOf(in->OwnerPipe()) == plan_[s]) continue;
    Drag(*cam, in->transform().position(), OpenSpot(*game, *in));
    return;
  }
  for (size_t s = 0; s < pipes.size() && s < plan_.size(); ++s) {
    PipeConnectable* socket = pipes[s]->pipeConnectable.Get();
    if (!socket || socket->IsConnected() || plan_[s] < 0) continue;
    PipeConnectPoint* end = pipes[static_cast<size_t>(plan_[s])]->pipeConnectPoint.Get();
    if (!end) continue;
    Drag(*cam, end->transform().position(), socket->transform().position());
    return;
  }
}

}  // namespace mischief::pipe

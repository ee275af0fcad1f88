#include "game/minigames/lineway/TrailWriter.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/minigames/lineway/WriteTrailTarget.h"

namespace mischief::lineway {

void TrailWriter::Start() {
  Reset(transform().position());
}

void TrailWriter::Update() {
  if (!_isActive) return;
  const eng::Input& input = world().System<eng::Input>();
  if (!_hasReachedGoal && input.GetMouseButton(0) && cam) {
    eng::Vec3 hit;
    if (HitTrailTarget(*cam, input.mousePosition(), hit)) {
      if (_drawEffect && !_drawEffect->IsPlaying()) {
        _drawEffect->looping = true;
        _drawEffect->Play();
      }
      UpdatePosition(eng::Vec3(hit.x, hit.y + _offset, hit.z));
    }
  }
  if (input.GetMouseButtonUp(0)) {
    if (_drawEffect) _drawEffect->looping = false;
    _isActive = false;
    OnLeftMousePointer.SetValueAndForceNotify(OnUpdateDragPosition.points);
  }
}

void TrailWriter::Reset(const eng::Vec3& startPos) {
  transform().SetPosition(startPos);
  if (_lr) _lr->SetPositions({startPos});
  linePositionCnt = 1;
  _isActive = false;
  _hasReachedGoal = false;
  OnUpdateDragPosition.Clear();
  if (_drawEffect) {
    _drawEffect->Clear();
    _drawEffect->Stop();
  }
}

void TrailWriter::ReachGoal(const eng::Vec3& pos) {
  _hasReachedGoal = true;
  UpdatePosition(pos);
}

void TrailWriter::UpdatePosition(const eng::Vec3& newPos) {
  const eng::Vec3 d = newPos - transform().position();
  const int steps = static_cast<int>(std::floor(glm::length(d) / STEP));
  const bool wasAtGoal = _hasReachedGoal;
  for (int i = 0; i < steps; ++i) {
    // The last step lands exactly on the target, free of the sum's rounding.
    transform().SetPosition(
        i + 1 == steps ? newPos : transform().position() + d / static_cast<float>(steps));
    const eng::Vec3 p = transform().position();
    if (_lr) _lr->points.push_back(p);
    linePositionCnt = _lr ? static_cast<int>(_lr->points.size()) : linePositionCnt + 1;
    OnUpdateDragPosition.Add(p);
    // A point that reached the goal has led the pen on to the goal's centre: the rest of this
    // stroke would run on past it.
    if (!wasAtGoal && _hasReachedGoal) break;
  }
}

}  // namespace mischief::lineway

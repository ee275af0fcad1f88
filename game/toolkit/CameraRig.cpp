/*
 * Builds cameras and moves them between named views. Build makes the camera through BuildCamera,
 * puts the rig on the same object and gives it the views. Cut and Glide both look the name up with
 * View and record it as current.
 */
#include "game/toolkit/CameraRig.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/tween/Tweens.h"

namespace mischief {

CameraView CameraView::LookingAt(const eng::Vec3& from, const eng::Vec3& at, const eng::Vec3& up) {
  return {from, eng::ToEuler(eng::LookRotation(at - from, up))};
}

eng::Camera& BuildCamera(eng::Transform& parent, const std::string& name, const CameraView& view,
                         const CameraLens& lens) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetPosition(view.position);
  go.transform().SetEulerAngles(view.euler);
  auto& cam = go.AddComponent<eng::Camera>();
  cam.fieldOfView = lens.fieldOfView;
  cam.depth = lens.depth;
  cam.farClipPlane = lens.farClip;
  cam.backgroundColor = lens.background;
  return cam;
}

// A known name is overwritten in place, so it keeps its position in the list.
void CameraRig::AddView(const std::string& name, const CameraView& view) {
  for (auto& [n, v] : views_)
    if (n == name) {
      v = view;
      return;
    }
  views_.emplace_back(name, view);
}

// The pointer refers into views_, so an AddView that grows the list invalidates it.
const CameraView* CameraRig::View(const std::string& name) const {
  for (const auto& [n, v] : views_)
    if (n == name) return &v;
  return nullptr;
}

bool CameraRig::Cut(const std::string& name) {
  const CameraView* v = View(name);
  if (!v) {
    eng::LogLine("Camera " + gameObject().name + ": no view " + name);
    return false;
  }
  current_ = name;
  transform().SetPosition(v->position);
  transform().SetEulerAngles(v->euler);
  return true;
}

bool CameraRig::Glide(const std::string& name, float seconds, std::function<void()> arrived) {
  const CameraView* v = View(name);
  if (!v) {
    eng::LogLine("Camera " + gameObject().name + ": no view " + name);
    return false;
  }
  // Set as the glide begins, so Current names the destination while the camera is still on its
  // way.
  current_ = name;
  eng::Tweens::Move(transform(), v->position, seconds).SetLink(*this);
  auto turn = eng::Tweens::Rotate(transform(), v->euler, seconds).SetLink(*this);
  // Both tweens last `seconds`, so hanging `arrived` on the turn alone reports the end once.
  if (arrived) turn.OnComplete(std::move(arrived));
  return true;
}

CameraRig& CameraRig::Build(eng::Transform& parent, const std::string& name, const CameraLens& lens,
                            std::vector<std::pair<std::string, CameraView>> views) {
  // A copy, because `views` is moved into the rig below. With no views the camera stands at the
  // default view and current_ stays empty.
  const CameraView start = views.empty() ? CameraView{} : views.front().second;
  eng::Camera& cam = BuildCamera(parent, name, start, lens);
  auto& rig = cam.gameObject().AddComponent<CameraRig>();
  rig.camera = &cam;
  rig.views_ = std::move(views);
  if (!rig.views_.empty()) rig.current_ = rig.views_.front().first;
  return rig;
}

}  // namespace mischief

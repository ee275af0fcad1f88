/*
 * Turns clip tracks into numbered channels and moves values between those channels and the scene.
 * Map gives a clip's tracks their channels, Sample fills a caller's buffers by channel number, and
 * Read and Write reach the scene through Target, or FloatTarget for float properties. Channels are
 * only appended, so the numbers held in cached maps and callers' buffers stay valid.
 */
#include "engine/anim/PoseBinding.h"

#include "engine/scene/GameObject.h"

namespace eng {

void PoseBinding::SetRoot(Transform& root) {
  root_ = Ref<Transform>(root);
  for (auto& c : channels_) c.resolved = false;
}

int PoseBinding::ChannelFor(const ClipTrack& track) {
  for (size_t i = 0; i < channels_.size(); ++i) {
    const Channel& c = channels_[i];
    if (c.kind == track.kind && c.path == track.path && c.property == track.property)
      return static_cast<int>(i);
  }
  Channel& c = channels_.emplace_back();
  c.path = track.path;
  c.kind = track.kind;
  c.property = track.property;
  return static_cast<int>(channels_.size() - 1);
}

// The cache goes by the clip's address and is not rebuilt, so a clip needs its full track list
// before its first use.
const std::vector<int>& PoseBinding::Map(const AnimationClip& clip) {
  auto it = maps_.find(&clip);
  if (it != maps_.end()) return it->second;
  std::vector<int> map;
  map.reserve(clip.tracks().size());
  for (const auto& t : clip.tracks()) map.push_back(ChannelFor(t));
  return maps_.emplace(&clip, std::move(map)).first->second;
}

Transform* PoseBinding::Target(Channel& c) {
  if (!c.resolved) {
    // Set before the lookup, so a path that finds nothing is not searched again until SetRoot
    // clears the flag.
    c.resolved = true;
    Transform* root = root_.Get();
    c.target = root ? (c.path.empty() ? root : root->Find(c.path)) : nullptr;
  }
  return c.target.Get();
}

Animatable* PoseBinding::FloatTarget(Channel& c) {
  if (c.component) return c.animatable;
  Transform* t = Target(c);
  if (!t) return nullptr;
  // A renderer may be added after the animator binds: keep looking until someone accepts.
  for (auto& comp : t->gameObject().components()) {
    if (!comp->IsAlive()) continue;
    auto* a = dynamic_cast<Animatable*>(comp.get());
    float probe;
    // The probed value is dropped; only whether the component accepts the property matters.
    if (a && a->GetAnimatedFloat(c.property, probe)) {
      c.component = Ref<Component>(comp.get());
      c.animatable = a;
      return a;
    }
  }
  return nullptr;
}

void PoseBinding::Sample(const AnimationClip& clip, float localTime, std::vector<Vec4>& values,
                         std::vector<uint8_t>& mask, uint8_t bit) {
  const std::vector<int>& map = Map(clip);
  // Map may just have added channels, so this size check has to follow it.
  if (values.size() < channels_.size()) {
    values.resize(channels_.size());
    mask.resize(channels_.size(), 0);
  }
  const auto& tracks = clip.tracks();
  for (size_t i = 0; i < tracks.size(); ++i) {
    values[map[i]] = tracks[i].Sample(localTime);
    // Entries that no track drives keep their old values; the bit tells the caller which ones this
    // clip wrote.
    mask[map[i]] |= bit;
  }
}

Vec4 PoseBinding::Read(int channel) {
  Channel& c = channels_[channel];
  Transform* t = Target(c);
  if (!t) return c.kind == ChannelKind::Rotation ? Vec4(0, 0, 0, 1) : Vec4(0.0f);
  switch (c.kind) {
    case ChannelKind::Position:
      return Vec4(t->localPosition(), 0.0f);
    case ChannelKind::Scale:
      return Vec4(t->localScale(), 0.0f);
    case ChannelKind::Rotation: {
      Quat q = t->localRotation();
      return Vec4(q.x, q.y, q.z, q.w);
    }
    case ChannelKind::Float: {
      float v = 0.0f;
      if (Animatable* a = FloatTarget(c)) a->GetAnimatedFloat(c.property, v);
      return Vec4(v, 0.0f, 0.0f, 0.0f);
    }
  }
  return Vec4(0.0f);
}

void PoseBinding::Write(int channel, const Vec4& v) {
  Channel& c = channels_[channel];
  Transform* t = Target(c);
  if (!t) return;
  switch (c.kind) {
    case ChannelKind::Position:
      t->SetLocalPosition(Vec3(v));
      break;
    case ChannelKind::Scale:
      t->SetLocalScale(Vec3(v));
      break;
    case ChannelKind::Rotation:
      // The glm constructor takes w first, while the channel stores x, y, z, w.
      t->SetLocalRotation(glm::normalize(Quat(v.w, v.x, v.y, v.z)));
      break;
    case ChannelKind::Float:
      if (Animatable* a = FloatTarget(c)) a->SetAnimatedFloat(c.property, v.x);
      break;
  }
}

Vec4 PoseBinding::Blend(ChannelKind kind, const Vec4& a, const Vec4& b, float w) {
  if (kind == ChannelKind::Rotation) {
    Quat q = glm::slerp(Quat(a.w, a.x, a.y, a.z), Quat(b.w, b.x, b.y, b.z), w);
    return Vec4(q.x, q.y, q.z, q.w);
  }
  // w is not clamped here: 0 gives a, 1 gives b, and 0.25 between 0 and 100 gives 25.
  return a + (b - a) * w;
}

}  // namespace eng

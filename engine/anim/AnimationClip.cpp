/*
 * Builds keyframed clips and reads them back by time. The curve accessors find or create one track
 * per path, kind and property and hand out its curve, while events are kept sorted by time as they
 * are inserted. Playback maps unwrapped play time to clip time with LocalTime, and separately
 * fires the events passed during a step. Both rest on Length, which is worked out from keys and
 * events on each call when no explicit length is set.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace eng {

Vec4 ClipTrack::Sample(float t) const {
  switch (kind) {
    case ChannelKind::Position:
    case ChannelKind::Scale:
      return Vec4(vec.Evaluate(t), 0.0f);
    // eulerRotation picks which of the two curves holds the keys. Both end up as a quaternion, so
    // blending needs no Euler case.
    case ChannelKind::Rotation: {
      Quat q = eulerRotation ? Euler(vec.Evaluate(t)) : quat.Evaluate(t);
      return Vec4(q.x, q.y, q.z, q.w);
    }
    case ChannelKind::Float:
      return Vec4(value.Evaluate(t), 0.0f, 0.0f, 0.0f);
  }
  return Vec4(0.0f);
}

float ClipTrack::EndTime() const {
  return std::max({vec.EndTime(), quat.EndTime(), value.EndTime()});
}

ClipTrack& AnimationClip::Track(const std::string& path, ChannelKind kind,
                                const std::string& property, bool euler) {
  for (auto& t : tracks_)
    if (t.path == path && t.kind == kind && t.property == property) {
      // The latest call decides between Euler and quaternion keys. Keys already in the other curve
      // are no longer sampled, though EndTime still counts them.
      t.eulerRotation = euler;
      return t;
    }
  // Growing tracks_ may move its elements, so finish with a curve reference from an earlier call
  // before asking for a new track.
  ClipTrack& t = tracks_.emplace_back();
  t.path = path;
  t.kind = kind;
  t.property = property;
  t.eulerRotation = euler;
  return t;
}

Curve<Vec3>& AnimationClip::Position(const std::string& path) {
  return Track(path, ChannelKind::Position, "", false).vec;
}
Curve<Vec3>& AnimationClip::Scale(const std::string& path) {
  return Track(path, ChannelKind::Scale, "", false).vec;
}
Curve<Vec3>& AnimationClip::EulerRotation(const std::string& path) {
  return Track(path, ChannelKind::Rotation, "", true).vec;
}
Curve<Quat>& AnimationClip::Rotation(const std::string& path) {
  return Track(path, ChannelKind::Rotation, "", false).quat;
}
Curve<float>& AnimationClip::Float(const std::string& path, const std::string& property) {
  return Track(path, ChannelKind::Float, property, false).value;
}

void AnimationClip::AddEvent(float time, std::string function) {
  ClipEvent e{time, std::move(function)};
  // upper_bound places an event after those of equal time, so simultaneous events fire in the
  // order they were added.
  auto it = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const ClipEvent& ev) { return t < ev.time; });
  events_.insert(it, std::move(e));
}

float AnimationClip::Length() const {
  if (length > 0.0f) return length;
  float end = 0.0f;
  for (const auto& t : tracks_) end = std::max(end, t.EndTime());
  for (const auto& e : events_) end = std::max(end, e.time);
  return end;
}

float AnimationClip::LocalTime(float playTime, bool looping) const {
  float len = Length();
  if (len <= 0.0f) return 0.0f;
  if (looping) {
    // fmod keeps the sign of the play time: with len 2, -0.5 stays -0.5 and is then shifted to
    // 1.5.
    float r = std::fmod(playTime, len);
    return r < 0.0f ? r + len : r;
  }
  return std::clamp(playTime, 0.0f, len);
}

namespace {
// Calls on the first live component that defines the entry point. Returns false once the
// receiver is gone, so the caller stops.
bool CallOnObject(GameObject& receiver, const std::weak_ptr<void>& life, const std::string& fn) {
  if (life.expired()) return false;
  for (size_t i = 0; i < receiver.components().size(); ++i) {
    Component* c = receiver.components()[i].get();
    if (c->IsAlive() && c->HasEntry(fn)) {
      c->CallEntry(fn);
      // Leaving at once gives one call per event and avoids touching the component list, which the
      // entry point may have changed or destroyed.
      break;
    }
  }
  return !life.expired();
}
}  // namespace

void FireClipEvents(const AnimationClip& clip, float fromTime, float toTime, bool looping,
                    GameObject& receiver) {
  // The negated test also rejects NaN times; a zero or backward step fires nothing.
  if (clip.events().empty() || !(toTime > fromTime)) return;
  auto life = receiver.LifeToken();
  float len = clip.Length();
  if (!looping || len <= 0.0f) {
    for (const auto& e : clip.events())
      if (e.time >= fromTime && e.time < toTime)
        if (!CallOnObject(receiver, life, e.function)) return;
    return;
  }
  // A huge step (a long hitch at high speed) would replay many passes; a bounded number of
  // passes keeps the call count sane and still fires each event at least once.
  constexpr int MAX_PASSES = 8;
  // Pass k starts at k * len. With len 2, a step from 3.5 to 4.5 spans passes 1 and 2, so an event
  // at 0.2 is tested at 2.2 and 4.2 and fires once.
  int first = static_cast<int>(std::floor(fromTime / len));
  int last = static_cast<int>(std::floor(toTime / len));
  // With len 1 and a step from 0 to 20, first becomes 13, which leaves the eight passes 13 to 20.
  if (last - first >= MAX_PASSES) first = last - MAX_PASSES + 1;
  for (int k = first; k <= last; ++k)
    for (const auto& e : clip.events()) {
      float t = static_cast<float>(k) * len + e.time;
      if (t >= fromTime && t < toTime)
        if (!CallOnObject(receiver, life, e.function)) return;
    }
}

}  // namespace eng

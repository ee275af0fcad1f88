#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace eng {

// The channels one player (an animator or a timeline track) drives below one root: each
// distinct (path, kind, property) of the clips it plays, resolved once to its target. Clips
// sample into a value buffer indexed by channel, so two clips can be blended channel by
// channel before anything is written to the scene.
class PoseBinding {
 public:
  PoseBinding() = default;
  explicit PoseBinding(Transform& root) : root_(&root) {}
  void SetRoot(Transform& root);

  // Channel index of every track of the clip, in track order (built on first use).
  const std::vector<int>& Map(const AnimationClip& clip);
  size_t ChannelCount() const { return channels_.size(); }

  // Samples every track of the clip at clip-local time into values[channel] and sets `bit` in
  // mask[channel]. The buffers grow to ChannelCount().
  void Sample(const AnimationClip& clip, float localTime, std::vector<Vec4>& values,
              std::vector<uint8_t>& mask, uint8_t bit);
  // The value the channel's target holds now (identity if it has no target).
  Vec4 Read(int channel);
  void Write(int channel, const Vec4& v);
  ChannelKind Kind(int channel) const { return channels_[channel].kind; }

  // Linear for vectors and floats, shortest-arc slerp for rotations.
  static Vec4 Blend(ChannelKind kind, const Vec4& a, const Vec4& b, float w);

 private:
  struct Channel {
    std::string path;
    ChannelKind kind;
    std::string property;
    Ref<Transform> target;
    bool resolved = false;
    Ref<Component> component;  // Float channels: the Animatable that accepted the property
    Animatable* animatable = nullptr;
  };
  int ChannelFor(const ClipTrack& track);
  Transform* Target(Channel& c);
  Animatable* FloatTarget(Channel& c);

  Ref<Transform> root_;
  std::vector<Channel> channels_;
  std::unordered_map<const AnimationClip*, std::vector<int>> maps_;
};

}  // namespace eng

/*
 * Tracks how long each draw has kept its look and folds the still ones into a signature that is
 * compared with the stored image's. A frame runs in a fixed order: BeginFrame, Note for each draw,
 * Decide, then Built if the image was redrawn. Built stores the current signature, so it must come
 * before the next BeginFrame resets it.
 */
#include "engine/render/StaticLayer.h"

#include <functional>

namespace eng {

namespace {
// Entries of draws not seen for this many frames are dropped.
constexpr int64_t FORGET_FRAMES = 120;
}  // namespace

uint64_t HashBytes(uint64_t h, const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    h ^= p[i];
    h *= 0x100000001b3ull;
  }
  return h;
}

size_t StaticLayerPlan::KeyHash::operator()(const Key& k) const {
  return std::hash<const void*>()(k.owner) ^ (k.part * 0x9e3779b97f4a7c15ull);
}

void StaticLayerPlan::BeginFrame(uint64_t passSignature) {
  ++frame_;
  signature_ = passSignature;
  stillTriangles_ = 0;
  // The sweep runs only every 120th frame, so an entry can outlive its last sighting by up to 240
  // frames.
  if (frame_ % FORGET_FRAMES == 0)
    std::erase_if(entries_, [&](const auto& e) { return frame_ - e.second.seen > FORGET_FRAMES; });
}

bool StaticLayerPlan::Note(const void* owner, size_t part, uint64_t look, size_t triangles) {
  if (!owner) return false;
  Entry& e = entries_[Key{owner, part}];
  if (e.seen == frame_) return false;  // the same draw twice in a frame: not one we can follow
  // A missed frame or a new look restarts the count. A draw first seen in frame 10 counts 1 to 4
  // in frames 11 to 14 and is still from frame 14 on.
  if (e.seen != frame_ - 1 || e.look != look) {
    e.look = look;
    e.stillFrames = 0;
  } else if (e.stillFrames < STILL_FRAMES) {
    ++e.stillFrames;
  }
  e.seen = frame_;
  if (e.stillFrames < STILL_FRAMES) return false;
  // The hash depends on order, so the same still draws noted in another order give a different
  // signature.
  signature_ = HashValue(HashValue(HashValue(signature_, owner), part), look);
  stillTriangles_ += triangles;
  return true;
}

StaticLayerPlan::Action StaticLayerPlan::Decide() {
  const uint64_t last = lastSignature_;
  // Saved before the early returns, so the next frame compares with this one whatever is decided
  // here.
  lastSignature_ = signature_;
  if (stillTriangles_ < MIN_TRIANGLES) return Action::Direct;
  if (imageValid_ && signature_ == imageSignature_) return Action::Reuse;
  return signature_ == last ? Action::Build : Action::Direct;
}

void StaticLayerPlan::Built() {
  imageSignature_ = signature_;
  imageValid_ = true;
}

}  // namespace eng

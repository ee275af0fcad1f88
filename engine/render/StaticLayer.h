#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace eng {

// Decides, frame by frame, which of a camera's opaque draws can be kept in an image instead of
// being drawn again. A draw that has looked the same for STILL_FRAMES frames in a row is still;
// the still draws with the camera's own state (its matrices, viewport, clear, the lighting)
// give the layer's signature. While the signature matches the image's, the image is laid down
// and only the rest is drawn. The image is redrawn once a new signature has held for two frames
// in a row, so a moving camera or a scene that changes every frame draws everything as usual
// and pays nothing for the layer.
class StaticLayerPlan {
 public:
  static constexpr int STILL_FRAMES = 4;
  // Laying the image down costs about as much as drawing this many small triangles on a
  // software rasteriser: with fewer still ones the layer is not worth it.
  static constexpr size_t MIN_TRIANGLES = 2000;

  enum class Action { Direct, Build, Reuse };

  // Starts a frame; passSignature sums up everything about the camera pass that is not a draw.
  void BeginFrame(uint64_t passSignature);
  // One opaque draw: who draws it (stable from frame to frame), which part, how it looks now
  // (a hash of all that decides its pixels) and its triangles. True when it is still.
  bool Note(const void* owner, size_t part, uint64_t look, size_t triangles);
  // After every Note of the frame.
  Action Decide();
  // The image now holds this frame's still draws.
  void Built();
  // The image is gone (resized, released, failed).
  void Invalidate() { imageValid_ = false; }

  size_t stillTriangles() const { return stillTriangles_; }

 private:
  struct Key {
    const void* owner;
    size_t part;
    bool operator==(const Key& o) const { return owner == o.owner && part == o.part; }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    uint64_t look = 0;
    int stillFrames = 0;
    int64_t seen = -1;
  };
  std::unordered_map<Key, Entry, KeyHash> entries_;
  int64_t frame_ = 0;
  uint64_t signature_ = 0, lastSignature_ = 0, imageSignature_ = 0;
  bool imageValid_ = false;
  size_t stillTriangles_ = 0;
};

// Folds bytes into a running 64-bit hash (FNV-1a).
uint64_t HashBytes(uint64_t h, const void* data, size_t size);
template <class T>
uint64_t HashValue(uint64_t h, const T& v) {
  return HashBytes(h, &v, sizeof(v));
}
constexpr uint64_t HASH_SEED = 0xcbf29ce484222325ull;

}  // namespace eng

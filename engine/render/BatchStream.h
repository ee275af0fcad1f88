#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/render/DrawBatcher.h"

namespace eng {

// The GL side of a DrawBatcher: one vertex array over a vertex and an index buffer holding a
// pass's merged draws. Only the part of the stream that changed since the last pass is sent.
// Needs the renderer's context current for Upload, Bind and Release.
class BatchStream {
 public:
  BatchStream() = default;
  BatchStream(const BatchStream&) = delete;
  BatchStream& operator=(const BatchStream&) = delete;
  ~BatchStream() = default;  // GL names are freed by Release, while the context is current

  DrawBatcher& batcher() { return batcher_; }
  // Sends what changed; leaves the vertex array bound.
  void Upload();
  void Bind() const;
  void Release();

  int64_t lastUsed = 0;  // frame number, for dropping streams of cameras gone
  size_t bytesUploaded = 0;

 private:
  void Create();

  DrawBatcher batcher_;
  uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0;
  size_t vboBytes_ = 0, iboBytes_ = 0;
};

}  // namespace eng

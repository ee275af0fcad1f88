/*
 * Mirrors a DrawBatcher's arrays in GL buffers. Upload creates the GL objects on first use, then
 * asks the batcher where its stream changed and lets Send transfer each array from there on. The
 * batcher's pass must be ended before Upload, because End trims the arrays and settles those
 * positions. Bind later selects the same vertex array for drawing.
 */
#include "engine/render/BatchStream.h"

#include <epoxy/gl.h>

namespace eng {

namespace {
// Every pointer of a merged vertex; the per-object matrix slots (4..10) stay constant.
void SetPointers() {
  const GLsizei stride = sizeof(BatchVertex);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glEnableVertexAttribArray(3);
  glEnableVertexAttribArray(11);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(BatchVertex, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(BatchVertex, normal)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(BatchVertex, color)));
  glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(BatchVertex, tint)));
}

// Grows a buffer to hold the whole array (sending it all), or sends only its changed tail.
size_t Send(GLenum target, size_t& capacity, const void* data, size_t bytes, size_t changedFrom) {
  // Capacity outlives a pass: 1000 bytes into an empty buffer reserve 1250, so a later 1200 fit
  // without reallocating.
  if (bytes > capacity) {
    // Some headroom, so a stream that grows a little each frame is not reallocated each time.
    capacity = bytes + bytes / 4;
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    // New storage has undefined contents, so the unchanged front must be sent again too.
    changedFrom = 0;
  }
  if (changedFrom >= bytes) return 0;
  glBufferSubData(target, static_cast<GLintptr>(changedFrom),
                  static_cast<GLsizeiptr>(bytes - changedFrom),
                  static_cast<const char*>(data) + changedFrom);
  return bytes - changedFrom;
}
}  // namespace

void BatchStream::Create() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The element buffer binding is part of the vertex array's state, so the array is bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  SetPointers();
}

void BatchStream::Upload() {
  if (!vao_) Create();
  // Bound even when nothing changed, and before Send touches the element buffer: that target means
  // the buffer of the current vertex array.
  glBindVertexArray(vao_);
  bytesUploaded = 0;
  if (!batcher_.Changed()) return;
  const auto& v = batcher_.vertices();
  const auto& i = batcher_.indices();
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const size_t vFrom = batcher_.firstChangedVertex() * sizeof(BatchVertex);
  const size_t iFrom = batcher_.firstChangedIndex() * sizeof(uint32_t);
  bytesUploaded =
      Send(GL_ARRAY_BUFFER, vboBytes_, v.data(), v.size() * sizeof(BatchVertex), vFrom) +
      Send(GL_ELEMENT_ARRAY_BUFFER, iboBytes_, i.data(), i.size() * sizeof(uint32_t), iFrom);
}

void BatchStream::Bind() const {
  glBindVertexArray(vao_);
}

void BatchStream::Release() {
  if (!vao_) return;
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  // Zero names let Upload create new objects and make a second Release do nothing.
  vao_ = vbo_ = ibo_ = 0;
  vboBytes_ = iboBytes_ = 0;
}

}  // namespace eng

#pragma once
// The browser build's stand-in for libepoxy's header: the renderer's sources include
// <epoxy/gl.h>, and here the entry points are emscripten's OpenGL ES 3.0 (WebGL 2) ones.
#include <GLES3/gl3.h>
// The extensions' names come after the core types they use.
#include <GLES2/gl2ext.h>

// A WebGL context is always OpenGL ES.
inline bool epoxy_is_desktop_gl() {
  return false;
}

/*
 * Builds a GL program from two shader texts in three steps: fit the version line to the context,
 * compile each stage, link. Every failure frees what was made so far and returns 0, and the caller
 * owns a program that is returned.
 */
#include "engine/render/ShaderLink.h"

namespace eng {
namespace {

std::string Rewrite(std::string src, bool desktop) {
  if (!desktop) return src;
  const std::string es = "#version 300 es";
  auto pos = src.find(es);
  // Only the first match is replaced, and text without that exact line goes to the driver as it
  // is.
  if (pos != std::string::npos) src.replace(pos, es.size(), "#version 330 core");
  return src;
}

GLuint Compile(GLenum type, const std::string& src, std::string* error) {
  GLuint s = glCreateShader(type);
  const char* p = src.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    if (error) *error = std::string("shader compile failed: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GLuint LinkProgram(const std::string& vs, const std::string& fs, bool desktop, std::string* error) {
  GLuint v = Compile(GL_VERTEX_SHADER, Rewrite(vs, desktop), error);
  if (!v) return 0;
  GLuint f = Compile(GL_FRAGMENT_SHADER, Rewrite(fs, desktop), error);
  if (!f) {
    glDeleteShader(v);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // A deleted shader that is still attached is only marked, and goes when the program does, so no
  // path below has to free it.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    if (error) *error = std::string("shader link failed: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace eng

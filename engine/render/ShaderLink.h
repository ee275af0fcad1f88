#pragma once
#include <epoxy/gl.h>

#include <string>

namespace eng {

// Compiles and links a program from GLSL ES 3.00 sources; on a desktop GL 3.3 context the same
// bodies run under "#version 330 core". 0, with the driver's message, on failure.
GLuint LinkProgram(const std::string& vertex, const std::string& fragment, bool desktop,
                   std::string* error);

}  // namespace eng

#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::makeexpression {

// Three faces (one shown per stage) seen close up, and the expression screen over them.
eng::GameObject& BuildMakeExpressionTemplate();

}  // namespace mischief::makeexpression

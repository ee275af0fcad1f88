#pragma once

namespace eng {
class GameObject;
}

namespace mischief {

// Puts `go` and everything below it on `layer` (a camera's culling and a query's layer mask
// then see the whole object).
void SetLayerRecursively(eng::GameObject& go, int layer);

}  // namespace mischief

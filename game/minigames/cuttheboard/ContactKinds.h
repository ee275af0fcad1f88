#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::cuttheboard {

// What a touched object is to the actors of the board, from its layer and tag.
enum class ContactKind { None, Burn, Animal, Needle, Spring, Saw, Bullet };

// Fire, "Bomb" and bullets burn; needles and saws cut; animals bite; springs throw. The tests
// run in this order and the first that matches wins.
ContactKind KindOfContact(const eng::GameObject& other);

}  // namespace mischief::cuttheboard

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"

namespace eng {

// The resources store's pictures: sprites kept by path ("emoji/Smile"), each made by its factory
// on first use and shared by every image that shows it from then on.
namespace Sprites {
using Factory = std::function<Sprite()>;
// Registering a path again replaces its factory (and forgets a picture already made).
void Register(const std::string& path, Factory make);
bool Has(const std::string& path);
// An empty sprite (no texture) when nothing is stored under the path.
Sprite Load(const std::string& path);
// Every registered path, sorted.
std::vector<std::string> Paths();
}  // namespace Sprites

}  // namespace eng

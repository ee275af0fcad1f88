/*
 * Builds object trees from stored factories. Instantiate holds back Awake while the builder runs
 * and the root is placed, so components wake in a finished tree. Resources maps paths to builders,
 * and Load wraps a copy of one in a Template.
 */
#include "engine/scene/Templates.h"

#include <map>
#include <stdexcept>

#include "engine/scene/World.h"

namespace eng {

GameObject& Template::Instantiate(Transform* parent) const {
  if (!build_) throw std::logic_error("instantiating an empty template");
  World& world = World::Current();
  // Lives until the return, so parenting also comes before the held Awake calls.
  World::DeferAwake defer(world);
  GameObject& root = build_();
  if (parent) root.transform().SetParent(parent, false);
  return root;
}

GameObject& Template::Instantiate(const Vec3& position, const Quat& rotation,
                                  Transform* parent) const {
  if (!build_) throw std::logic_error("instantiating an empty template");
  World& world = World::Current();
  World::DeferAwake defer(world);
  GameObject& root = build_();
  // Parent first: SetPositionAndRotation converts the world pose into the space of the parent set
  // at that time. Under an unrotated, unscaled parent at x = 10, world x = 12 is stored as local
  // 2.
  if (parent) root.transform().SetParent(parent, false);
  root.transform().SetPositionAndRotation(position, rotation);
  return root;
}

namespace Resources {
namespace {
std::map<std::string, Template::Builder>& Store() {
  // Built on first use, so static initialisers elsewhere may register too.
  static std::map<std::string, Template::Builder> store;
  return store;
}
}  // namespace

void Register(const std::string& path, Template::Builder build) {
  // A second registration replaces the first; Templates already loaded keep their own copy of the
  // old builder.
  Store()[path] = std::move(build);
}
bool Has(const std::string& path) {
  return Store().count(path) != 0;
}
Template Load(const std::string& path) {
  auto it = Store().find(path);
  return it == Store().end() ? Template{} : Template(path, it->second);
}
}  // namespace Resources

}  // namespace eng

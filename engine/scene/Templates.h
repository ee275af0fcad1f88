#pragma once
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"

namespace eng {

// A template is a named factory that builds an object tree in the current world and returns its
// root at the template's own pose. "Copying" a template runs the factory; the creation step of
// every component in the copy runs once the whole tree is built.
class Template {
 public:
  using Builder = std::function<GameObject&()>;
  Template() = default;
  Template(std::string path, Builder build) : path_(std::move(path)), build_(std::move(build)) {}

  const std::string& path() const { return path_; }
  explicit operator bool() const { return static_cast<bool>(build_); }

  // At the root (parent null) or under a parent, keeping the template's pose as the local pose.
  GameObject& Instantiate(Transform* parent = nullptr) const;
  // At a given world pose.
  GameObject& Instantiate(const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr) const;

 private:
  std::string path_;
  Builder build_;
};

// The resources store: templates kept by path.
namespace Resources {
void Register(const std::string& path, Template::Builder build);
bool Has(const std::string& path);
// An empty Template when nothing is stored under the path.
Template Load(const std::string& path);
}  // namespace Resources

}  // namespace eng

#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Singletons.h"

namespace mischief {

// Base of the scene singletons reached through a static Instance that looks the object up when
// its cache is empty (or refers to a destroyed object). A second one destroys its own object.
template <class T>
class SingletonMonoBehaviour : public eng::Component {
 public:
  // May be null: some readers test for a store before reading it.
  static T* Instance() { return eng::LookUpSingleton(_instance); }

 protected:
  void Awake() override { CheckInstance(); }
  // True when this is the instance; otherwise destroys this object (at the end of the frame) and
  // returns false, so a derived creation step can stop.
  bool CheckInstance() {
    if (Instance() == static_cast<T*>(this)) return true;
    eng::Destroy(gameObject());
    return false;
  }

 private:
  static inline eng::Ref<T> _instance;
};

}  // namespace mischief

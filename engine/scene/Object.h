#pragma once
#include <memory>

namespace eng {

// Base of everything the game can destroy and refer to weakly (objects and components).
// The life token expires the moment the thing is destroyed; the memory itself is reclaimed
// later, at a safe point at the end of the frame, so code running at that moment stays valid.
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return life_ != nullptr; }
  std::weak_ptr<void> LifeToken() const { return life_; }

 protected:
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<char> life_;
};

// A weak handle: reads as empty once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->LifeToken() : std::weak_ptr<void>{}) {}
  Ref(T& p) : Ref(&p) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  explicit operator bool() const { return !life_.expired() && ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace eng

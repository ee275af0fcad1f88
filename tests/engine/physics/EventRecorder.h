/*
 * Turns physics callbacks into text lines that tests can compare as one ordered list. Recorders on
 * different objects write to the same vector, so the log also shows the order in which both sides
 * were told.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "engine/scene/GameObject.h"

namespace eng::test {

// Logs "self>kind:other" for every physics event its object receives, into a shared log.
class EventRecorder final : public Component, public CollisionListener {
 public:
  explicit EventRecorder(std::vector<std::string>* log) : log_(log) {}
  // Whole copies of the Enter events, for checks on contacts, normals and velocity that the text
  // leaves out.
  std::vector<Collision> enters;

  void OnCollisionEnter(const Collision& c) override {
    enters.push_back(c);
    Add("CollisionEnter", c.gameObject);
  }
  void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c.gameObject); }
  void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c.gameObject); }
  void OnTriggerEnter(Collider& o) override { Add("TriggerEnter", &o.gameObject()); }
  void OnTriggerStay(Collider& o) override { Add("TriggerStay", &o.gameObject()); }
  void OnTriggerExit(Collider& o) override { Add("TriggerExit", &o.gameObject()); }

 private:
  void Add(const char* kind, GameObject* other) {
    log_->push_back(gameObject().name + ">" + kind + ":" + other->name);
  }
  // Not owned and used without a null check, so the vector must outlive the recorder.
  std::vector<std::string>* log_;
};

inline int Count(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

}  // namespace eng::test

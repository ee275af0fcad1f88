#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace eng {

class World;

// An engine service that takes part in the main loop (input, physics, tweens, animation, ...).
// Systems are created on first use through World::System<T>() and live as long as the world.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Lower runs first within a phase.
  virtual int Priority() const { return 0; }
  virtual void BeginFrame() {}             // after platform events: input
  virtual void FixedStep(float /*dt*/) {}  // after the components' FixedUpdate: physics
  virtual void AfterSequences() {}         // after Update and sequences: tweens, animation
  virtual void AfterLateUpdate() {}        // after LateUpdate: particles, trails
  virtual void EndFrame() {}               // after end-of-frame destruction and scene load
  virtual void WhilePaused() {}            // each frame while the clock is paused
  virtual void OnSceneUnloading() {}       // before the scene's objects are destroyed
};

// The running game: every object, the clock, the sequence scheduler, the systems and the scene
// builders. One world is current at a time; game code reaches it through World::Current().
//
// One frame: BeginFrame (input) -> fixed steps of 0.02 s (FixedUpdate, physics) -> Start and
// Update -> delayed calls and sequences -> AfterSequences (tweens) -> LateUpdate -> end-of-frame
// sequences -> destruction, scene load -> EndFrame. Rendering happens outside, after the frame.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* TryCurrent();
  void MakeCurrent();

  // Runs one frame. realSeconds is the measured frame time (ignored in fixed-step mode).
  void Frame(double realSeconds = 0.0);
  // Runs frames until `seconds` of game time have passed (fixed-step helper for tests).
  void RunFor(double seconds);
  void RunFrames(int frames);
  // Frames run so far, paused ones included: what a screen that changes while the clock stands
  // still (an ad card's countdown) is redrawn by. The clock's FrameCount stops while paused.
  int64_t FramesRun() const { return framesRun_; }

  Clock clock;
  Scheduler scheduler;

  // Objects.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& go : objects_) {
      if (!go->IsAlive() || go->destroyQueued_) continue;
      if (!includeInactive && !go->activeInHierarchy()) continue;
      if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& go : objects_) {
      if (!go->IsAlive() || go->destroyQueued_) continue;
      if (!includeInactive && !go->activeInHierarchy()) continue;
      for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }
  GameObject* Find(std::string_view name) const;  // active objects only
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  std::vector<GameObject*> RootObjects() const;
  size_t ObjectCount() const;

  // Systems.
  template <class T>
  T& System() {
    auto it = systems_.find(std::type_index(typeid(T)));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto sys = std::make_unique<T>(*this);
    T& ref = *sys;
    AddSystem(std::type_index(typeid(T)), std::move(sys));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    auto it = systems_.find(std::type_index(typeid(T)));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Scenes: builders registered by name; LoadScene replaces the scene at the end of the frame.
  using SceneBuilder = std::function<void(World&)>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
  void LoadScene(const std::string& name);
  // Builds a scene at once (the first scene of a run, and tests).
  void LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene_; }
  bool SceneLoadPending() const { return !pendingScene_.empty(); }
  // Called after every scene load with the new scene's name.
  void OnSceneLoaded(std::function<void(const std::string&)> fn);

  // The creation step of objects built inside this scope (template copies, scene builders)
  // runs once the whole build is done, so components see each other's fields already set.
  class DeferAwake {
   public:
    explicit DeferAwake(World& w);
    ~DeferAwake();
    DeferAwake(const DeferAwake&) = delete;
    DeferAwake& operator=(const DeferAwake&) = delete;

   private:
    World& world_;
  };

  // True while FixedUpdate and physics steps run (DeltaTime() is then the fixed step).
  bool InFixedStep() const { return inFixedStep_; }
  float DeltaTime() const {
    return inFixedStep_ ? static_cast<float>(Clock::FIXED_STEP) : clock.DeltaTime();
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend void Destroy(GameObject&, float);
  friend void Destroy(Component&, float);

  void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> sys);
  void QueueDestroy(GameObject& go);
  void QueueDestroy(Component& c);
  void QueueAwake(Component& c);
  void RunDeferredAwakes();
  void ProcessDestroyQueue();
  void DoSceneLoad(const std::string& name);
  void Sweep();
  template <class F>
  void ForEachLiveComponent(F&& f);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<Ref<Component>> pendingAwake_;
  int deferDepth_ = 0;
  std::map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
  std::vector<WorldSystem*> systemOrder_;
  std::map<std::string, SceneBuilder> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  std::vector<std::function<void(const std::string&)>> sceneLoaded_;
  double fixedAccumulator_ = 0.0;
  int64_t framesRun_ = 0;
  bool inFixedStep_ = false;
  bool needsSweep_ = false;
  World* previous_ = nullptr;
};

// Game-time helpers reading the current world.
namespace Time {
float DeltaTime();
double Now();
int64_t FrameCount();
inline constexpr float FIXED_DELTA_TIME = static_cast<float>(Clock::FIXED_STEP);
}  // namespace Time

}  // namespace eng

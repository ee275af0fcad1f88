/*
 * Runs the game loop and owns the game objects, the systems and the scene builders. A frame starts
 * new components, calls components and systems phase by phase, and leaves queued destruction,
 * scene changes and the freeing of dead objects to its end. Callbacks may create or destroy
 * objects, so the phase loops go by index up to a size taken beforehand, and dead objects keep
 * their slot in objects_ until Sweep. Destroy and awake requests wait in queues of Ref, which are
 * checked again when the queue is drained.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/SceneChanges.h"

namespace eng {

namespace {
World* g_current = nullptr;
}

World::World() : previous_(g_current) {
  g_current = this;
}

World::~World() {
  for (auto& go : objects_)
    if (go->IsAlive() && !go->transform().parent()) go->DestroyNow();
  for (auto& go : objects_)
    if (go->IsAlive()) go->DestroyNow();
  objects_.clear();
  // Systems go last, after the components that talk to them.
  for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) {
    // Goes by systemOrder_, since the map is sorted by type and not by priority. reset() empties
    // the slot but keeps the map entry, so FindSystem gives null for a system that is already
    // gone.
    for (auto& [type, sys] : systems_)
      if (sys.get() == *it) {
        sys.reset();
        break;
      }
  }
  systems_.clear();
  // Leaves the current world alone when another one was made current in the meantime.
  if (g_current == this) g_current = previous_;
}

World& World::Current() {
  if (!g_current) throw std::logic_error("no current World");
  return *g_current;
}
World* World::TryCurrent() {
  return g_current;
}
void World::MakeCurrent() {
  g_current = this;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject& go = *objects_.back();
  // Keeps the local pose, so a new child sits at its parent's origin.
  if (parent) go.transform().SetParent(parent, false);
  return go;
}

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> sys) {
  WorldSystem* raw = sys.get();
  systems_.emplace(type, std::move(sys));
  systemOrder_.push_back(raw);
  // Stable, so systems of equal priority run in the order they were created.
  std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                   [](WorldSystem* a, WorldSystem* b) { return a->Priority() < b->Priority(); });
}

template <class F>
void World::ForEachLiveComponent(F&& f) {
  // Objects and components added by f lie past these counts and wait for a later pass. The
  // liveness and active checks are repeated for each component because f may destroy or deactivate
  // its own object.
  size_t count = objects_.size();
  for (size_t i = 0; i < count; ++i) {
    GameObject* go = objects_[i].get();
    if (!go->IsAlive() || !go->activeInHierarchy()) continue;
    size_t n = go->components_.size();
    for (size_t j = 1; j < n; ++j) {  // 0 is the Transform
      Component* c = go->components_[j].get();
      if (c->IsAlive() && c->enabled_ && c->started_ && go->activeInHierarchy()) f(*c);
      if (!go->IsAlive()) break;
    }
  }
}

void World::Frame(double realSeconds) {
  MakeCurrent();
  ++framesRun_;
  // A paused frame ends here: queued destruction and a pending scene load wait until the clock
  // runs again.
  if (clock.Paused()) {
    for (WorldSystem* s : systemOrder_) s->WhilePaused();
    return;
  }
  clock.Advance(realSeconds);
  scheduler.SetTime(clock.Time(), clock.UnscaledTime(), clock.FrameCount());

  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->BeginFrame();

  auto runStarts = [this] {
    size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i) {
      GameObject* go = objects_[i].get();
      if (!go->IsAlive() || !go->activeInHierarchy()) continue;
      size_t n = go->components_.size();
      for (size_t j = 1; j < n; ++j) {
        Component* c = go->components_[j].get();
        if (c->IsAlive() && c->awoken_ && !c->started_ && c->enabled_ && go->activeInHierarchy()) {
          // Set before the call, so a nested pass or an exception in Start() cannot make it run
          // twice.
          c->started_ = true;
          c->Start();
        }
        if (!go->IsAlive()) break;
      }
    }
  };

  runStarts();
  fixedAccumulator_ += clock.DeltaTimeExact();  // a float sum would drop a step now and then
  // With a step of 0.02, a frame of 0.05 s runs two steps and carries 0.01 over. The tolerance
  // lets a sum that rounding left just under a full step still count; the remainder may then be
  // slightly negative.
  while (fixedAccumulator_ + 1e-9 >= Clock::FIXED_STEP) {
    fixedAccumulator_ -= Clock::FIXED_STEP;
    inFixedStep_ = true;
    ForEachLiveComponent([](Component& c) { c.FixedUpdate(); });
    for (size_t i = 0; i < systemOrder_.size(); ++i)
      systemOrder_[i]->FixedStep(static_cast<float>(Clock::FIXED_STEP));
    inFixedStep_ = false;
  }

  // A second pass, so components created during the fixed steps get Start() before their first
  // Update(). Those created in Update() are skipped by LateUpdate() and start next frame.
  runStarts();
  ForEachLiveComponent([](Component& c) { c.Update(); });
  scheduler.Tick(Scheduler::Phase::Update);
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->AfterSequences();
  ForEachLiveComponent([](Component& c) { c.LateUpdate(); });
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->AfterLateUpdate();
  scheduler.Tick(Scheduler::Phase::EndOfFrame);

  ProcessDestroyQueue();
  if (!pendingScene_.empty()) {
    // Taken out before loading, because a builder or listener may call LoadScene() again; that
    // request then stays pending for the next frame.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    DoSceneLoad(name);
  }
  Sweep();
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->EndFrame();
}

void World::RunFor(double seconds) {
  // Rounded, not truncated: 0.3 / 0.1 in doubles is just under 3 and would lose a frame.
  int frames = static_cast<int>(std::llround(seconds / clock.fixedFrameTime));
  RunFrames(frames);
}

void World::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

void World::QueueDestroy(GameObject& go) {
  if (!go.IsAlive() || go.destroyQueued_) return;
  // Makes repeated requests harmless and hides the object from the Find functions at once, though
  // it stays alive and keeps getting callbacks until the queue is processed.
  go.destroyQueued_ = true;
  SceneChanges::NoteRemoval();
  destroyQueue_.emplace_back(&go);
}

void World::QueueDestroy(Component& c) {
  if (!c.IsAlive() || c.destroying_) return;
  componentDestroyQueue_.emplace_back(&c);
}

void World::QueueAwake(Component& c) {
  pendingAwake_.emplace_back(&c);
}

void World::RunDeferredAwakes() {
  while (!pendingAwake_.empty()) {
    // Works on a moved-out list, since waking a component may queue more; the outer loop picks
    // those up. Components on inactive objects leave the queue without being woken.
    auto list = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& ref : list) {
      Component* c = ref.Get();
      if (!c || c->awoken_) continue;
      if (c->gameObject().activeInHierarchy()) c->gameObject().ActivateComponent(*c);
    }
  }
}

void World::ProcessDestroyQueue() {
  // Destruction can queue further destruction, so this repeats until both queues are empty.
  // Components go before objects in each round.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : comps)
      if (Component* c = ref.Get()) DestroyNow(*c);
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objs)
      if (GameObject* go = ref.Get()) go->DestroyNow();
  }
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  scenes_[name] = std::move(builder);
}

void World::LoadScene(const std::string& name) {
  if (!HasScene(name)) throw std::out_of_range("unknown scene \"" + name + "\"");
  pendingScene_ = name;
}

void World::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) throw std::out_of_range("unknown scene \"" + name + "\"");
  ProcessDestroyQueue();
  DoSceneLoad(name);
  Sweep();
}

void World::DoSceneLoad(const std::string& name) {
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnSceneUnloading();
  size_t count = objects_.size();
  for (size_t i = 0; i < count; ++i) {
    GameObject* go = objects_[i].get();
    // Only a root's dontDestroyOnLoad_ is looked at here; the flag on a child has no effect in
    // this loop.
    if (go->IsAlive() && !go->transform().parent() && !go->dontDestroyOnLoad_) go->DestroyNow();
  }
  ProcessDestroyQueue();
  Sweep();
  activeScene_ = name;
  {
    DeferAwake defer(*this);
    // A copy, so a builder that registers its own name again does not replace the function being
    // run.
    auto builder = scenes_.at(name);
    builder(*this);
  }
  // Also a copy: a listener added during the calls first hears of the next load. The deferred
  // awakes have already run by now.
  auto listeners = sceneLoaded_;
  for (auto& fn : listeners) fn(name);
}

void World::OnSceneLoaded(std::function<void(const std::string&)> fn) {
  sceneLoaded_.push_back(std::move(fn));
}

void World::Sweep() {
  scheduler.Collect();
  if (!needsSweep_) return;
  needsSweep_ = false;
  // Dead objects are freed here, so raw pointers to them must not be kept past this point.
  std::erase_if(objects_, [](auto& go) { return !go->IsAlive(); });
  for (auto& go : objects_) go->Sweep();
  std::erase_if(pendingAwake_, [](auto& r) { return !r; });
}

World::DeferAwake::DeferAwake(World& w) : world_(w) {
  ++world_.deferDepth_;
}
World::DeferAwake::~DeferAwake() {
  // Only the outermost scope wakes components: leaving a nested one takes the depth from 2 to 1
  // and does nothing.
  if (--world_.deferDepth_ == 0) world_.RunDeferredAwakes();
}

GameObject* World::Find(std::string_view name) const {
  for (auto& go : objects_)
    if (go->IsAlive() && !go->destroyQueued_ && go->activeInHierarchy() && go->name == name)
      return go.get();
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (auto& go : objects_)
    if (go->IsAlive() && !go->destroyQueued_ && go->activeInHierarchy() && go->tag == tag)
      return go.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& go : objects_)
    if (go->IsAlive() && !go->destroyQueued_ && go->activeInHierarchy() && go->tag == tag)
      out.push_back(go.get());
  return out;
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& go : objects_)
    if (go->IsAlive() && !go->transform().parent()) out.push_back(go.get());
  return out;
}

size_t World::ObjectCount() const {
  return static_cast<size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](auto& go) { return go->IsAlive(); }));
}

namespace Time {
float DeltaTime() {
  return World::Current().DeltaTime();
}
double Now() {
  return World::Current().clock.Time();
}
int64_t FrameCount() {
  return World::Current().clock.FrameCount();
}
}  // namespace Time

}  // namespace eng

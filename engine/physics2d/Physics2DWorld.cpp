/*
 * Runs the Box2D simulation for the scene's 2D colliders and rigidbodies and answers ray and
 * overlap queries against it. New or changed colliders are at first only registered or detached;
 * SyncTransforms later gives them a body, rebuilds what is out of date and moves bodies whose
 * transforms moved. FixedStep syncs, steps Box2D, writes poses back to the transforms, then folds
 * the recorded contacts into a pair table and sends Enter, Stay and Exit. Listeners can change the
 * scene while they run, so events are collected before they are sent and rechecked at delivery.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include <algorithm>
#include <map>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/CollisionListener2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Listeners.h"

namespace eng {

namespace {

constexpr float MAX_RAY_LENGTH = 1e5f;

bool Doomed(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (t->gameObject().IsDestroying()) return true;
  return false;
}

bool Live(const Collider2D* c) {
  return c && c->IsAlive() && c->IsActiveAndEnabled() && !Doomed(c->gameObject());
}

// Asks less than Live: the collider may itself be disabled, so one that is being switched off on
// an active object still gets its own Exit events.
bool CanHear(const Collider2D& c) {
  const GameObject& go = c.gameObject();
  return go.IsAlive() && go.activeInHierarchy() && !Doomed(go);
}

Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

b2BodyType BodyTypeOf(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_staticBody;
}

// The trigger flag is part of the key, so a pair that turns from solid to trigger gets a second
// entry: the old one ends with Exit and the new one starts with Enter.
struct PairKey {
  uint64_t a, b;  // collider serials, a < b
  bool trigger;
  auto operator<=>(const PairKey&) const = default;
};

struct PairState {
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  int touching = 0;       // Box2D contacts between the two (chains have several)
  bool reported = false;  // Enter was sent, Exit not yet
  bool begun = false;     // a contact began during this step
};

struct Record {
  bool begin;
  bool trigger;
  Collider2D* a;
  Collider2D* b;
};

enum class Phase { Enter, Stay, Exit };

struct SolidContact {
  std::vector<ContactPoint2D> points;  // normals toward a
};

bool HasListener(const GameObject& go) {
  for (auto& comp : go.components())
    if (comp->IsAlive() && dynamic_cast<CollisionListener2D*>(comp.get())) return true;
  return false;
}

// Tells self's listeners about other. The object holding self is served first, then the object of
// its body when that is a different one, so a listener beside a parent rigidbody hears its child
// colliders while a shared object is not told twice.
void Deliver(Collider2D& self, Collider2D& other, Rigidbody2D* selfBody, Rigidbody2D* otherBody,
             Phase phase, bool trigger, const SolidContact* contact, bool selfIsA) {
  GameObject* targets[2] = {&self.gameObject(), nullptr};
  if (selfBody && &selfBody->gameObject() != &self.gameObject())
    targets[1] = &selfBody->gameObject();
  Collision2D col;
  if (!trigger) {
    col.collider = &other;
    col.otherCollider = &self;
    col.rigidbody = otherBody;
    col.gameObject = &other.gameObject();
    if (contact && phase != Phase::Exit) {
      col.contacts = contact->points;
      // Points are stored with normals toward a. For ball a lying on floor b they hold (0, 1); the
      // floor gets (0, -1).
      if (!selfIsA)
        for (auto& p : col.contacts) p.normal = -p.normal;
    }
    Vec2 vo = col.rigidbody ? col.rigidbody->velocity() : Vec2(0.0f);
    Vec2 vs = selfBody ? selfBody->velocity() : Vec2(0.0f);
    col.relativeVelocity = vo - vs;
  }
  for (GameObject* go : targets) {
    if (!go) continue;
    NotifyListeners<CollisionListener2D>(*go, [&](CollisionListener2D& l) {
      // An earlier listener may have destroyed other, so it is checked before each call and again
      // before the second object is served.
      if (!other.IsAlive()) return false;
      if (trigger) {
        switch (phase) {
          case Phase::Enter:
            l.OnTriggerEnter2D(other);
            break;
          case Phase::Stay:
            l.OnTriggerStay2D(other);
            break;
          case Phase::Exit:
            l.OnTriggerExit2D(other);
            break;
        }
      } else {
        switch (phase) {
          case Phase::Enter:
            l.OnCollisionEnter2D(col);
            break;
          case Phase::Stay:
            l.OnCollisionStay2D(col);
            break;
          case Phase::Exit:
            l.OnCollisionExit2D(col);
            break;
        }
      }
      return true;
    });
    if (!other.IsAlive()) return;
  }
}

}  // namespace

// Owns the Box2D world and serves as its contact listener and contact filter. The bodies map holds
// each Body2D through unique_ptr, so the raw body_ pointers in colliders and rigidbodies stay
// valid until the entry is erased; whoever erases one must clear them first.
struct Physics2DWorld::Impl : b2ContactListener, b2ContactFilter {
  explicit Impl(const uint32_t* ignoreMatrix, const Vec2& g)
      : world(b2Vec2(g.x, g.y)), ignore(ignoreMatrix) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
  }

  b2World world;
  const uint32_t* ignore;
  std::map<uint64_t, std::unique_ptr<Body2D>> bodies;
  std::map<uint64_t, Collider2D*> colliders;
  std::map<uint64_t, Rigidbody2D*> rigidbodies;
  std::map<PairKey, PairState> pairs;
  std::vector<Record> records;
  bool structureDirty = false;
  bool quiet = false;  // fixtures being rebuilt: Box2D's end reports are ours to handle

  // ---- Box2D callbacks (during the step: only record) ----
  void BeginContact(b2Contact* c) override { Note(c, true); }
  void EndContact(b2Contact* c) override { Note(c, false); }
  void Note(b2Contact* c, bool begin) {
    // Destroying fixtures or changing a body's type makes Box2D report ends outside the step.
    // Recording them would leave pointers to a collider that may be gone by the next step, and
    // ForgetContacts already resets the count.
    if (quiet) return;
    Collider2D* a = ColliderOf(c->GetFixtureA());
    Collider2D* b = ColliderOf(c->GetFixtureB());
    if (!a || !b) return;
    bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    records.push_back({begin, trigger, a, b});
  }
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || fa->GetBody() == fb->GetBody()) return false;
    int la = std::clamp(a->gameObject().layer, 0, 31);
    int lb = std::clamp(b->gameObject().layer, 0, 31);
    return (ignore[la] & (1u << lb)) == 0;
  }

  Body2D& NewBody(GameObject& owner, Rigidbody2D* rb) {
    auto b = std::make_unique<Body2D>();
    b->id = NextPhysics2DSerial();
    b->owner = &owner;
    b->rigidbody = rb;
    b2BodyDef def;
    def.type = rb ? BodyTypeOf(rb->bodyType()) : b2_staticBody;
    const Transform& t = owner.transform();
    def.position = eng::ToB2(Vec2(t.position()));
    def.angle = AngleOf(t);
    b->body = world.CreateBody(&def);
    b->poseVersion = t.version();
    Body2D& ref = *b;
    bodies.emplace(ref.id, std::move(b));
    return ref;
  }

  // Forgets how many Box2D contacts a collider's pairs had; their fixtures are going away.
  void ForgetContacts(const Collider2D& c) {
    for (auto& [key, st] : pairs)
      if (st.a == &c || st.b == &c) st.touching = 0;
  }

  void DropFixtures(Collider2D& c) {
    if (!c.body_) return;
    quiet = true;
    for (b2Fixture* f : c.fixtures_) c.body_->body->DestroyFixture(f);
    quiet = false;
    c.fixtures_.clear();
    ForgetContacts(c);
  }

  // The nearest Rigidbody2D decides, even when it has no body: the collider then gets a static
  // body of its own instead of joining a farther ancestor's.
  static Rigidbody2D* FindRigidbody(const Collider2D& c) {
    for (const Transform* t = &c.transform(); t; t = t->parent())
      if (Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>())
        return rb->body_ ? rb : nullptr;
    return nullptr;
  }

  // Gives a collider either a place in its rigidbody's list or a static body of its own. The list
  // stays sorted by serial, so 4 goes between 2 and 5, and fixtures are created in that order
  // however the colliders arrived. Marking the body dirty makes SyncBody build them.
  void Assign(Collider2D& c) {
    Body2D* b = nullptr;
    if (Rigidbody2D* rb = FindRigidbody(c)) {
      b = rb->body_;
      auto at =
          std::upper_bound(b->colliders.begin(), b->colliders.end(), &c,
                           [](Collider2D* x, Collider2D* y) { return x->serial() < y->serial(); });
      b->colliders.insert(at, &c);
    } else {
      b = &NewBody(c.gameObject(), nullptr);
      b->colliders = {&c};
    }
    b->dirty = true;
    c.body_ = b;
  }

  // Takes the collider off its body. A body without a rigidbody exists for this collider alone and
  // is destroyed with it; a shared one is marked for rebuild so its mass is worked out without the
  // shape. A collider still registered gets a body again at the next sync.
  void Detach(Collider2D& c) {
    Body2D* b = c.body_;
    if (!b) return;
    DropFixtures(c);
    c.body_ = nullptr;
    std::erase(b->colliders, &c);
    if (!b->rigidbody) {
      quiet = true;
      world.DestroyBody(b->body);
      quiet = false;
      bodies.erase(b->id);
    } else {
      b->dirty = true;
    }
    structureDirty = true;
  }

  // Lets Box2D work out mass, centre and inertia from the fixtures, then scales mass and inertia
  // to the rigidbody's mass. Shapes weighing 4 with inertia 2 on a body of mass 1 give inertia 2 *
  // 1 / 4 = 0.5. The centre stays where the shapes put it.
  void ApplyMass(Body2D& b) {
    if (!b.rigidbody || b.rigidbody->bodyType() != RigidbodyType2D::Dynamic) return;
    b.body->ResetMassData();
    b2MassData md;
    b.body->GetMassData(&md);
    float mass = b.rigidbody->mass();
    if (md.mass > 0.0f) {
      // Keep the shape's mass distribution, at the body's own mass.
      md.I *= mass / md.mass;
    } else {
      md.I = mass * 0.1f;
      md.center = b2Vec2(0, 0);
    }
    md.mass = mass;
    b.body->SetMassData(&md);
  }

  // Makes the body match its owner and creates the fixtures of its colliders anew. It notes the
  // scale, placement, version and layer they were built with, which SyncBody compares later to
  // tell whether the fixtures still fit.
  void Rebuild(Body2D& b) {
    const Transform& owner = b.owner->transform();
    Vec2 pos(owner.position());
    float angle = AngleOf(owner);
    if (b.rigidbody && b.body->GetType() != BodyTypeOf(b.rigidbody->bodyType())) {
      quiet = true;
      b.body->SetType(BodyTypeOf(b.rigidbody->bodyType()));
      quiet = false;
      for (Collider2D* c : b.colliders) ForgetContacts(*c);
    }
    b.body->SetTransform(eng::ToB2(pos), angle);
    b.poseVersion = owner.version();
    // Rotating by the negative angle turns a world offset into body space. With the body at (1, 1)
    // turned 90 degrees and a collider at (1, 3), d is (0, 2) and the position becomes (2, 0).
    float c = std::cos(-angle), s = std::sin(-angle);
    for (Collider2D* col : b.colliders) {
      DropFixtures(*col);
      const Transform& t = col->transform();
      Vec2 d = Vec2(t.position()) - pos;
      Collider2D::Placement at;
      at.position = Vec2(c * d.x - s * d.y, s * d.x + c * d.y);
      at.angle = AngleOf(t) - angle;
      at.scale = Vec2(t.lossyScale());
      col->builtScale_ = at.scale;
      col->placedAt_ = at.position;
      col->placedAngle_ = at.angle;
      col->seenVersion_ = t.version();
      col->layer_ = col->gameObject().layer;
      b2FixtureDef def;
      def.friction = col->friction();
      def.restitution = col->bounciness();
      def.density = col->density();
      def.isSensor = col->isTrigger();
      def.userData.pointer = reinterpret_cast<uintptr_t>(col);
      col->BuildFixtures(*b.body, def, at, col->fixtures_);
    }
    ApplyMass(b);
    if (b.rigidbody) b.rigidbody->PushSettings();
    b.body->SetAwake(true);
    b.dirty = false;
  }

  // Picks the cheapest update that is enough: a rebuild when the body is dirty or a collider's
  // scale or place in it changed, or just a new pose when the owner moved as a whole.
  void SyncBody(Body2D& b) {
    if (b.dirty) {
      Rebuild(b);
      return;
    }
    const Transform& owner = b.owner->transform();
    uint64_t v = owner.version();
    bool ownerMoved = v != b.poseVersion;
    Vec2 pos(owner.position());
    float angle = AngleOf(owner);
    float c = std::cos(-angle), s = std::sin(-angle);
    for (Collider2D* col : b.colliders) {
      const Transform& t = col->transform();
      // ShouldCollide reads the layer live, but Box2D asks it again for existing contacts only
      // after Refilter.
      if (col->layer_ != col->gameObject().layer) {
        col->layer_ = col->gameObject().layer;
        for (b2Fixture* f : col->fixtures_) f->Refilter();
      }
      if (t.version() == col->seenVersion_) continue;
      col->seenVersion_ = t.version();
      Vec2 scale(t.lossyScale());
      bool moved = glm::any(glm::greaterThan(glm::abs(scale - col->builtScale_), Vec2(1e-5f)));
      // A collider on the owner itself moves with the body, so only scale matters there. For a
      // child the place within the body counts: body (5, 0) with child (6, 0) and later (8, 0)
      // with (9, 0) both give (1, 0), so no rebuild.
      if (!moved && &col->gameObject() != b.owner) {
        Vec2 d = Vec2(t.position()) - pos;
        Vec2 local(c * d.x - s * d.y, s * d.x + c * d.y);
        moved = glm::distance(local, col->placedAt_) > 1e-4f ||
                std::abs(AngleOf(t) - angle - col->placedAngle_) > 1e-4f;
      }
      if (moved) {
        Rebuild(b);
        return;
      }
    }
    if (!ownerMoved) return;
    b.poseVersion = v;
    b.body->SetTransform(eng::ToB2(pos), angle);
    b.body->SetAwake(true);
  }

  static Rigidbody2D* BodyOfCollider(const Collider2D& c) {
    return c.body_ ? c.body_->rigidbody : c.attachedRigidbody();
  }

  // Whether anything on the collider's object (or its body's) listens; found once per step.
  static bool Listens(Collider2D& c, uint64_t stamp) {
    // A stamp of 0 skips the cached answer, because listenStamp_ starts at 0 too. Within a step
    // the answer is kept, so a listener added by a callback may be noticed only in the next step.
    if (stamp && c.listenStamp_ == stamp) return c.listens_;
    Rigidbody2D* rb = BodyOfCollider(c);
    bool any = HasListener(c.gameObject()) ||
               (rb && &rb->gameObject() != &c.gameObject() && HasListener(rb->gameObject()));
    c.listenStamp_ = stamp;
    c.listens_ = any;
    return any;
  }

  static void Tell(Collider2D& self, Collider2D& other, Phase phase, bool trigger,
                   const SolidContact* contact, bool selfIsA) {
    Deliver(self, other, BodyOfCollider(self), BodyOfCollider(other), phase, trigger, contact,
            selfIsA);
  }

  // The touching points between two colliders, normals toward a.
  static SolidContact Gather(const Collider2D& a, const Collider2D& b) {
    SolidContact sc;
    if (!a.body_) return sc;
    for (b2ContactEdge* e = a.body_->body->GetContactList(); e; e = e->next) {
      b2Contact* c = e->contact;
      if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
        continue;
      Collider2D* ca = ColliderOf(c->GetFixtureA());
      Collider2D* cb = ColliderOf(c->GetFixtureB());
      bool forward = ca == &a && cb == &b;
      if (!forward && !(ca == &b && cb == &a)) continue;
      b2WorldManifold wm;
      c->GetWorldManifold(&wm);
      // Box2D's normal points from fixture A to B; ours toward a.
      Vec2 n = forward ? -FromB2(wm.normal) : FromB2(wm.normal);
      for (int i = 0; i < c->GetManifold()->pointCount; ++i)
        sc.points.push_back({FromB2(wm.points[i]), n, wm.separations[i]});
    }
    return sc;
  }

  // Shared filter of rays and overlap queries. A collider on layer 3 passes when the mask has bit
  // 3, value 8; sensors pass only if triggers are wanted.
  bool Accepts(const b2Fixture* f, uint32_t mask, bool triggers) const {
    Collider2D* c = ColliderOf(f);
    if (!c || (f->IsSensor() && !triggers)) return false;
    if (!(mask & (1u << std::clamp(c->gameObject().layer, 0, 31)))) return false;
    return !Doomed(c->gameObject());
  }
};

Physics2DWorld::Physics2DWorld(World& world)
    : world_(world), impl_(std::make_unique<Impl>(ignore_, gravity_)) {}

Physics2DWorld::~Physics2DWorld() {
  for (auto& [id, c] : impl_->colliders) {
    c->body_ = nullptr;
    c->world_ = nullptr;
    c->fixtures_.clear();
  }
  for (auto& [id, rb] : impl_->rigidbodies) {
    rb->body_ = nullptr;
    rb->world_ = nullptr;
  }
  impl_->quiet = true;
}

Physics2DWorld& Physics2DWorld::Get() {
  return World::Current().System<Physics2DWorld>();
}

size_t Physics2DWorld::BodyCount() const {
  return impl_->bodies.size();
}

void Physics2DWorld::SetGravity(const Vec2& g) {
  gravity_ = g;
  impl_->world.SetGravity(b2Vec2(g.x, g.y));
}

void Physics2DWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (ignore) {
    // Both rows are set to keep the matrix symmetric, as ShouldCollide reads just one: layers 2
    // and 5 set bit 5 in row 2 and bit 2 in row 5.
    ignore_[a] |= 1u << b;
    ignore_[b] |= 1u << a;
  } else {
    ignore_[a] &= ~(1u << b);
    ignore_[b] &= ~(1u << a);
  }
  for (auto& [id, c] : impl_->colliders)
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

bool Physics2DWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (ignore_[a] & (1u << b)) != 0;
}

// ---- registration ----

void Physics2DWorld::AddCollider(Collider2D& c) {
  impl_->colliders[c.serial()] = &c;
  impl_->structureDirty = true;
}

void Physics2DWorld::RemoveCollider(Collider2D& c) {
  Impl& m = *impl_;
  // SyncTransforms may already have removed a collider of a dying object, in which case a later
  // OnDisable finds no entry and stops here.
  if (!m.colliders.erase(c.serial())) return;
  m.Detach(c);
  // Ended pairs are copied and erased before anyone is told, because a callback may remove further
  // colliders and change the map. Pairs whose Enter was not reported get no Exit.
  std::vector<std::pair<PairKey, PairState>> ended;
  for (auto it = m.pairs.begin(); it != m.pairs.end();) {
    if (it->second.a == &c || it->second.b == &c) {
      if (it->second.reported) ended.emplace_back(it->first, it->second);
      it = m.pairs.erase(it);
    } else {
      ++it;
    }
  }
  bool selfHears = CanHear(c);
  for (auto& [key, p] : ended) {
    Collider2D* other = p.a == &c ? p.b : p.a;
    bool selfIsA = p.a == &c;
    if (Live(other)) Impl::Tell(*other, c, Phase::Exit, key.trigger, nullptr, !selfIsA);
    if (selfHears && other->IsAlive())
      Impl::Tell(c, *other, Phase::Exit, key.trigger, nullptr, selfIsA);
  }
}

void Physics2DWorld::ColliderChanged(Collider2D& c) {
  // The pair table is kept, with counts at 0. If the rebuilt fixtures touch again in the next step
  // the listeners get a Stay rather than an Exit and a new Enter.
  impl_->Detach(c);
}

void Physics2DWorld::AddRigidbody(Rigidbody2D& rb) {
  Impl& m = *impl_;
  m.rigidbodies[rb.serial()] = &rb;
  Body2D& b = m.NewBody(rb.gameObject(), &rb);
  // The body is set before the search, since FindRigidbody returns null for a rigidbody without
  // one. Matching colliders are gathered into a list first because Detach erases their static
  // bodies from the map being walked.
  rb.body_ = &b;
  std::vector<Collider2D*> regroup;
  for (auto& [id, body] : m.bodies)
    if (!body->rigidbody)
      for (Collider2D* c : body->colliders)
        if (Impl::FindRigidbody(*c) == &rb) regroup.push_back(c);
  for (Collider2D* c : regroup) m.Detach(*c);
  m.structureDirty = true;
}

void Physics2DWorld::RemoveRigidbody(Rigidbody2D& rb) {
  Impl& m = *impl_;
  if (!m.rigidbodies.erase(rb.serial()) || !rb.body_) return;
  Body2D& b = *rb.body_;
  // These colliders stay registered, so the next sync finds them without a body and assigns them
  // again. Their pointers must be cleared before bodies.erase frees b.
  for (Collider2D* c : b.colliders) {
    m.DropFixtures(*c);
    c->body_ = nullptr;
  }
  m.quiet = true;
  m.world.DestroyBody(b.body);
  m.quiet = false;
  rb.body_ = nullptr;
  m.bodies.erase(b.id);
  m.structureDirty = true;
}

void Physics2DWorld::RigidbodyChanged(Rigidbody2D& rb) {
  if (rb.body_) rb.body_->dirty = true;
}

// ---- sync and step ----

void Physics2DWorld::SyncTransforms() {
  // The order matters: colliders of objects being destroyed leave first, then rigidbodies, whose
  // remaining colliders lose their body and are picked up by the assignment that follows; only
  // then are bodies synced. Removing a collider can send Exit events, so a query that syncs may
  // run listeners.
  Impl& m = *impl_;
  std::vector<Ref<Collider2D>> gone;
  for (auto& [id, c] : m.colliders)
    if (Doomed(c->gameObject())) gone.emplace_back(c);
  for (auto& c : gone)
    if (c) RemoveCollider(*c);
  std::vector<Ref<Rigidbody2D>> goneBodies;
  for (auto& [id, rb] : m.rigidbodies)
    if (Doomed(rb->gameObject())) goneBodies.emplace_back(rb);
  for (auto& rb : goneBodies)
    if (rb) RemoveRigidbody(*rb);
  if (m.structureDirty) {
    m.structureDirty = false;
    for (auto& [id, c] : m.colliders)
      if (!c->body_) m.Assign(*c);
  }
  for (auto& [id, b] : m.bodies) m.SyncBody(*b);
}

void Physics2DWorld::FixedStep(float dt) {
  Impl& m = *impl_;
  SyncTransforms();
  m.world.Step(dt, 8, 3);
  ++steps_;

  for (auto& [id, b] : m.bodies) {
    // Kinematic bodies move by their velocity too; static ones only by code.
    if (!b->rigidbody || b->rigidbody->bodyType() == RigidbodyType2D::Static) continue;
    if (!b->body->IsAwake()) continue;
    Transform& t = b->owner->transform();
    b2Vec2 p = b->body->GetPosition();
    float angle = b->body->GetAngle();
    t.SetPosition(Vec3(p.x, p.y, t.position().z));
    Quat q = t.rotation();
    if (FlatRotation(q)) {
      t.SetRotation(Quat(std::cos(angle * 0.5f), 0.0f, 0.0f, std::sin(angle * 0.5f)));
    } else {
      // A tilted object (a 2D body on a 3D-drawn thing) keeps its x/y tilt.
      Vec3 e = t.eulerAngles();
      t.SetRotation(Euler(e.x, e.y, glm::degrees(angle)));
    }
    // Without these the next sync would take the step's own writes for moves by code, and set the
    // pose and wake the body again.
    b->poseVersion = t.version();
    for (Collider2D* c : b->colliders) c->seenVersion_ = c->transform().version();
  }

  // Fold the step's begin/end reports into the pair table.
  for (const Record& r : m.records) {
    Collider2D* a = r.a;
    Collider2D* b = r.b;
    if (b->serial() < a->serial()) std::swap(a, b);
    PairKey key{a->serial(), b->serial(), r.trigger};
    PairState& st = m.pairs[key];
    st.a = a;
    st.b = b;
    if (r.begin) {
      ++st.touching;
      st.begun = true;
    } else {
      st.touching = std::max(0, st.touching - 1);
    }
  }
  m.records.clear();

  struct Event {
    Phase phase;
    PairKey key;
    Collider2D* a;
    Collider2D* b;
  };
  // Callbacks may remove colliders and with them pairs, so the table is walked to the end before
  // the first event is sent.
  std::vector<Event> events;
  const uint64_t stamp = static_cast<uint64_t>(steps_);
  for (auto it = m.pairs.begin(); it != m.pairs.end();) {
    PairState& st = it->second;
    const PairKey& key = it->first;
    if (st.touching > 0) {
      // Most resting pairs have nobody listening: skip their Stay early.
      if (!st.reported || Impl::Listens(*st.a, stamp) || Impl::Listens(*st.b, stamp))
        events.push_back({st.reported ? Phase::Stay : Phase::Enter, key, st.a, st.b});
      // Set even if nobody listens, so a listener added during the contact gets Stay but no Enter.
      st.reported = true;
      st.begun = false;
      ++it;
      continue;
    }
    // A contact that began and ended within the step leaves touching at 0 with begun set, and gets
    // Enter followed by Exit. An entry with neither flag is dropped silently.
    if (st.reported || st.begun) {
      if (!st.reported) events.push_back({Phase::Enter, key, st.a, st.b});
      events.push_back({Phase::Exit, key, st.a, st.b});
    }
    it = m.pairs.erase(it);
  }

  for (const Event& e : events) {
    // Callbacks of earlier events may have disabled or destroyed either side; the same test runs
    // again between the two deliveries below.
    if (!Live(e.a) || !Live(e.b)) continue;
    bool hearA = Impl::Listens(*e.a, stamp);
    bool hearB = Impl::Listens(*e.b, stamp);
    if (!hearA && !hearB) continue;
    SolidContact contact;
    if (!e.key.trigger && e.phase != Phase::Exit) contact = Impl::Gather(*e.a, *e.b);
    if (hearA) Impl::Tell(*e.a, *e.b, e.phase, e.key.trigger, &contact, true);
    if (hearB && Live(e.a) && Live(e.b))
      Impl::Tell(*e.b, *e.a, e.phase, e.key.trigger, &contact, false);
  }
}

// ---- queries ----

std::vector<RaycastHit2D> Physics2DWorld::RaycastAll(const Vec2& origin, const Vec2& direction,
                                                     float distance, uint32_t layerMask) {
  SyncTransforms();
  std::vector<RaycastHit2D> out;
  float len = std::min(std::max(distance, 0.0f), MAX_RAY_LENGTH);
  if (len <= 0.0f || glm::length(direction) < 1e-9f) return out;
  Vec2 dir = glm::normalize(direction);
  struct Collector final : b2RayCastCallback {
    const Impl* m;
    uint32_t mask;
    bool triggers;
    std::vector<std::pair<float, RaycastHit2D>> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
      // In Box2D -1 skips this fixture and goes on, and 1 keeps the full ray, so every accepted
      // hit is reported. They come in no fixed order, hence the sort below.
      if (!m->Accepts(f, mask, triggers)) return -1.0f;
      RaycastHit2D h;
      h.collider = ColliderOf(f);
      h.point = FromB2(point);
      h.normal = FromB2(normal);
      h.fraction = fraction;
      hits.emplace_back(fraction, h);
      return 1.0f;
    }
  } cb;
  cb.m = impl_.get();
  cb.mask = layerMask;
  cb.triggers = queriesHitTriggers;
  impl_->world.RayCast(&cb, eng::ToB2(origin), eng::ToB2(origin + dir * len));
  std::stable_sort(cb.hits.begin(), cb.hits.end(),
                   [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [f, h] : cb.hits) {
    // A fraction of 0.25 on a ray of length 20 is a distance of 5.
    h.distance = f * len;
    out.push_back(h);
  }
  return out;
}

bool Physics2DWorld::Raycast(const Vec2& origin, const Vec2& direction, RaycastHit2D& hit,
                             float distance, uint32_t layerMask) {
  auto all = RaycastAll(origin, direction, distance, layerMask);
  if (all.empty()) return false;
  hit = all.front();
  return true;
}

namespace {

// Fixtures whose bounds meet the box, then those whose shape overlaps `probe`.
template <class Accept>
std::vector<Collider2D*> Overlapping(b2World& world, const b2Shape& probe, Accept&& accept) {
  b2AABB box;
  probe.ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
  struct Query final : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      return true;
    }
  } q;
  world.QueryAABB(&q, box);
  std::vector<Collider2D*> out;
  b2Transform identity(b2Vec2(0, 0), b2Rot(0));
  for (b2Fixture* f : q.found) {
    if (!accept(f)) continue;
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
      if (b2TestOverlap(&probe, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform())) {
        out.push_back(ColliderOf(f));
        break;
      }
  }
  // Sorting by serial puts the entries of one collider side by side, which unique needs, and makes
  // the result independent of the order in which Box2D found the fixtures.
  std::sort(out.begin(), out.end(),
            [](Collider2D* a, Collider2D* b) { return a->serial() < b->serial(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace

std::vector<Collider2D*> Physics2DWorld::OverlapPointAll(const Vec2& point, uint32_t layerMask) {
  // A tiny circle: b2TestOverlap treats touching within slop as overlap, as a point test should.
  return OverlapCircleAll(point, 1e-4f, layerMask);
}

std::vector<Collider2D*> Physics2DWorld::OverlapCircleAll(const Vec2& center, float radius,
                                                          uint32_t layerMask) {
  SyncTransforms();
  b2CircleShape circle;
  circle.m_p = eng::ToB2(center);
  // Zero or negative radii become 1e-4, so the circle still has an extent.
  circle.m_radius = std::max(radius, 1e-4f);
  bool triggers = queriesHitTriggers;
  return Overlapping(impl_->world, circle,
                     [&](b2Fixture* f) { return impl_->Accepts(f, layerMask, triggers); });
}

std::vector<Collider2D*> Physics2DWorld::OverlapAreaAll(const Vec2& a, const Vec2& b,
                                                        uint32_t layerMask) {
  SyncTransforms();
  // The corners may come in any order: (4, 1) and (0, 3) give lo (0, 1), hi (4, 3), half size (2,
  // 1) and centre (2, 2). A flat area is widened so the box does not collapse.
  Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  Vec2 half = glm::max((hi - lo) * 0.5f, Vec2(1e-4f));
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y, eng::ToB2((lo + hi) * 0.5f), 0.0f);
  bool triggers = queriesHitTriggers;
  return Overlapping(impl_->world, box,
                     [&](b2Fixture* f) { return impl_->Accepts(f, layerMask, triggers); });
}

// Returns the hit with the lowest serial, which is the collider constructed first, whatever is
// drawn on top.
Collider2D* Physics2DWorld::OverlapPoint(const Vec2& point, uint32_t layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}
Collider2D* Physics2DWorld::OverlapCircle(const Vec2& center, float radius, uint32_t layerMask) {
  auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}
Collider2D* Physics2DWorld::OverlapArea(const Vec2& a, const Vec2& b, uint32_t layerMask) {
  auto all = OverlapAreaAll(a, b, layerMask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace eng

/*
 * Mirrors scene colliders, rigidbodies and hinge joints into a Bullet world, steps it, and turns
 * touching pairs into enter, stay and exit events. Registration calls mostly record components and
 * mark work; SyncTransforms then drops doomed ones, gives colliders a body, rebuilds or moves
 * Bullet objects and builds joints, in that order. FixedStep syncs, simulates, writes dynamic
 * poses back, gathers the touching pairs and compares them with the last step's before it calls
 * listeners. Queries sync first when something changed, then filter bodies by layer and trigger
 * rule.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/SceneChanges.h"

namespace eng {

namespace {

// Contact points farther apart than this are Bullet's look-ahead, not touching.
constexpr float CONTACT_SLOP = 0.002f;
// Rays and sweeps are clipped to this length so "no limit" stays finite for Bullet.
constexpr float MAX_QUERY_DISTANCE = 1e5f;

// A collider being destroyed, or under an object being destroyed, is already gone for physics.
bool Doomed(const GameObject& go) {
  // Climbs to the root, so a collider below a destroyed parent counts even when its own object is
  // not marked.
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (t->gameObject().IsDestroying()) return true;
  return false;
}

// Whether a collider may still take part in events. Null is accepted and counts as not live.
// Listeners can change the answer, so FixedStep asks again between callbacks.
bool Live(const Collider* c) {
  return c && c->IsAlive() && c->IsActiveAndEnabled() && !Doomed(c->gameObject());
}

// Compares axis by axis, not by distance: a difference of 0.000009 on all three axes still passes
// at the default tolerance.
bool Near(const Vec3& a, const Vec3& b, float eps = 1e-5f) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(eps)));
}

// q and -q are the same rotation, hence the absolute value. For unit quaternions the dot is the
// cosine of half the angle between them, so the limit lets through about 0.16 degrees.
bool Near(const Quat& a, const Quat& b) {
  return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

// Which collider a (possibly compound) Bullet shape part belongs to.
Collider* ColliderFromWrap(const btCollisionObjectWrapper* w, const PhysicsBody& body) {
  // Climbs from the touched part to its parents until a shape carries the pointer Rebuild put on
  // it. The compound itself carries none, so an unmarked chain falls back to the first collider.
  for (; w; w = w->m_parent)
    if (void* p = w->getCollisionShape()->getUserPointer()) return static_cast<Collider*>(p);
  return body.colliders.empty() ? nullptr : body.colliders.front();
}

// The index names a child only when the body has a compound, whose children Rebuild adds in the
// order of the colliders list. Without one it may be a triangle number or -1, and the first
// collider is the answer.
Collider* ColliderFromIndex(const PhysicsBody& body, int index) {
  if (body.colliders.empty()) return nullptr;
  if (body.compound && index >= 0 && static_cast<size_t>(index) < body.colliders.size())
    return body.colliders[index];
  return body.colliders.front();
}

// Colliders meeting take the average of their friction and bounciness, as the game expects
// (Bullet would multiply them).
bool MixMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                  const btCollisionObjectWrapper* w1, int, int) {
  const PhysicsBody* b0 = BodyOf(w0->getCollisionObject());
  const PhysicsBody* b1 = BodyOf(w1->getCollisionObject());
  // Without a body and a collider on both sides, Bullet's own mix stays in the contact.
  if (!b0 || !b1) return false;
  const Collider* c0 = ColliderFromWrap(w0, *b0);
  const Collider* c1 = ColliderFromWrap(w1, *b1);
  if (!c0 || !c1) return false;
  // Friction 0.2 against 0.6 gives 0.4 here, where the product would be 0.12.
  cp.m_combinedFriction = (c0->friction() + c1->friction()) * 0.5f;
  cp.m_combinedRestitution = (c0->bounciness() + c1->bounciness()) * 0.5f;
  return false;
}

// Keeps Bullet from pairing what must not touch: triggers (tested separately), two bodies that
// are not dynamic, and layers the matrix keeps apart.
struct PairFilter final : btOverlapFilterCallback {
  // Borrowed from the PhysicsWorld, whose constructor sets it before a body can enter; the filter
  // reads it without a null check.
  const uint32_t* ignore = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    PhysicsBody* a = BodyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    PhysicsBody* b = BodyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b || a == b) return false;
    if (a->kind == PhysicsBody::Kind::Trigger || b->kind == PhysicsBody::Kind::Trigger)
      return false;
    if (!a->IsDynamic() && !b->IsDynamic()) return false;
    // One lookup is enough because IgnoreLayerCollision writes both rows. Rebuild clamps layers to
    // 0..31, which keeps the index and the shift in range.
    return (ignore[a->layer] & (1u << b->layer)) == 0;
  }
};

// Names a touching pair from step to step, whichever side Bullet lists first. The trigger flag is
// part of the key, so a pair that turns from solid to trigger ends under one key and begins under
// another. The defaulted comparison gives std::map its order, and so gives events a repeatable
// one.
struct PairKey {
  uint64_t a, b;  // collider serials, a < b
  bool trigger;
  auto operator<=>(const PairKey&) const = default;
};

// What is known about one touching pair, always seen from a, the side with the lower serial. The
// collider pointers are borrowed: RemoveCollider takes pairs that name a leaving collider out of
// the stored map.
struct PairState {
  Collider* a = nullptr;
  Collider* b = nullptr;
  std::vector<ContactPoint> contacts;  // normals point toward a
  Vec3 relativeVelocity{0.0f};         // b's velocity minus a's
  bool trigger = false;
};

// Swaps the caller's own pointers, so code after the call must use them as reordered: serials 9
// and 4 come back with a as 4 and b as 9. Callers compare a with their original pointer to learn
// whether sides changed.
PairKey MakeKey(Collider*& a, Collider*& b, bool trigger) {
  if (b->serial() < a->serial()) std::swap(a, b);
  return PairKey{a->serial(), b->serial(), trigger};
}

enum class Phase { Enter, Stay, Exit };

}  // namespace

namespace {

// Casts its way through the components, which is too slow to repeat for every resting pair;
// Listens keeps the answer for a step.
bool HasListener(const GameObject& go) {
  for (auto& comp : go.components())
    if (comp->IsAlive() && dynamic_cast<CollisionListener*>(comp.get())) return true;
  return false;
}

// Sends one event to the listeners on `self`'s object (and on its body's object).
void Deliver(Collider& self, Collider& other, Rigidbody* selfBody, Rigidbody* otherBody,
             Phase phase, bool trigger, const PairState* pair, bool selfIsA) {
  // The body's object is added only when it differs from the collider's, otherwise the same
  // listeners would hear the event twice.
  GameObject* targets[2] = {&self.gameObject(), nullptr};
  if (selfBody && &selfBody->gameObject() != &self.gameObject())
    targets[1] = &selfBody->gameObject();

  Collision col;
  if (!trigger) {
    col.collider = &other;
    col.rigidbody = otherBody;
    col.gameObject = &other.gameObject();
    col.thisCollider = &self;
    // Exit carries no contact points, since nothing touches any more, but it still gets the
    // relative velocity below.
    if (pair && phase != Phase::Exit) {
      col.contacts = pair->contacts;
      for (ContactPoint& cp : col.contacts) {
        cp.thisCollider = &self;
        cp.otherCollider = &other;
        // Stored normals point toward a. For a box a resting on a floor b the box hears (0, 1, 0)
        // and the floor hears (0, -1, 0).
        if (!selfIsA) cp.normal = -cp.normal;
      }
    }
    // Listeners get the other side's velocity minus their own. With a falling at (0, -3, 0) onto a
    // still b, a hears (0, 3, 0) and b hears (0, -3, 0).
    if (pair) col.relativeVelocity = selfIsA ? pair->relativeVelocity : -pair->relativeVelocity;
  }

  for (GameObject* go : targets) {
    if (!go) continue;
    NotifyListeners<CollisionListener>(*go, [&](CollisionListener& l) {
      // An earlier listener may have destroyed the other collider, so this is asked before each
      // callback and again between the two targets.
      if (!other.IsAlive()) return false;
      if (trigger) {
        switch (phase) {
          case Phase::Enter:
            l.OnTriggerEnter(other);
            break;
          case Phase::Stay:
            l.OnTriggerStay(other);
            break;
          case Phase::Exit:
            l.OnTriggerExit(other);
            break;
        }
      } else {
        switch (phase) {
          case Phase::Enter:
            l.OnCollisionEnter(col);
            break;
          case Phase::Stay:
            l.OnCollisionStay(col);
            break;
          case Phase::Exit:
            l.OnCollisionExit(col);
            break;
        }
      }
      return true;
    });
    if (!other.IsAlive()) return;
  }
}

// Looks at the object, not the collider: a collider merely disabled or removed from a living
// object still hears its own Exit, while one whose object is going away does not.
bool CanHear(const Collider& c) {
  const GameObject& go = c.gameObject();
  return go.IsAlive() && go.activeInHierarchy() && !Doomed(go);
}

}  // namespace

// Owns everything that belongs to Bullet. Member order matters: the world keeps pointers to the
// config, dispatcher, broadphase and solver, so they are declared before it and destroyed after
// it.
struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;

  // Held by pointer, so the addresses kept by Bullet objects, colliders and rigidbodies stay good
  // until DestroyBody. The map is ordered by id, which makes walks over it repeatable.
  std::map<uint64_t, std::unique_ptr<PhysicsBody>> bodies;
  std::map<uint64_t, Collider*> colliders;
  std::map<uint64_t, Rigidbody*> rigidbodies;
  std::map<uint64_t, HingeJoint*> joints;
  // Owns the constraints; a joint's constraint_ is a plain pointer into this map and must be
  // cleared whenever its entry is erased.
  std::map<uint64_t, std::unique_ptr<btHingeConstraint>> constraints;  // by joint serial
  std::map<PairKey, PairState> pairs;
  // Set when a collider may be without a body; the next sync then looks for such colliders and
  // assigns them.
  bool structureDirty = false;
  // What the last sync saw: queries sync again only once the scene or the registrations
  // changed since (a scene's worth of bodies walked per ray adds up under sight fans).
  uint64_t registrations = 1, syncedRegistrations = 0;
  // The scene's change counters as they stood when the last sync began. As registrations starts
  // one ahead of its synced copy, the first query syncs in any case.
  uint64_t syncedMoves = 0, syncedRemovals = 0;
  // Compares each owner's present layer with the one its body was built with. This walks the
  // bodies, so SyncForQuery asks it last, after the plain counter checks.
  bool LayersAsSynced() const {
    for (const auto& [id, b] : bodies)
      if (b->owner->layer != b->layer) return false;
    return true;
  }

  ~Impl() {
    // Constraints refer to rigid bodies, so they leave first; both must be out before the maps
    // free what Bullet still points at.
    for (auto& [id, c] : constraints) world.removeConstraint(c.get());
    for (auto& [id, b] : bodies)
      if (b->inWorld) world.removeCollisionObject(b->object.get());
  }

  // Returns a body without owner or Bullet object. The caller fills in both before the next sync,
  // which uses them unchecked.
  PhysicsBody& NewBody(PhysicsBody::Kind kind) {
    auto b = std::make_unique<PhysicsBody>();
    b->id = NextPhysicsSerial();
    b->kind = kind;
    PhysicsBody& ref = *b;
    bodies.emplace(ref.id, std::move(b));
    return ref;
  }

  // May be called twice. Bullet's dynamics world passes rigid bodies on to its own removal, so one
  // call serves plain collision objects and rigid bodies alike.
  void Unplug(PhysicsBody& b) {
    if (!b.inWorld) return;
    world.removeCollisionObject(b.object.get());
    b.inWorld = false;
  }

  // Frees b, so the reference is dead afterwards. Callers clear the body_ pointers that lead to it
  // beforehand.
  void DestroyBody(PhysicsBody& b) {
    Unplug(b);
    bodies.erase(b.id);
  }

  // The nearest Rigidbody upward decides, starting at the collider's own object. If that one has
  // no body yet the answer is null; the search does not go on to one higher up.
  static Rigidbody* FindRigidbody(const Collider& c) {
    for (const Transform* t = &c.transform(); t; t = t->parent())
      if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>())
        return rb->body_ ? rb : nullptr;
    return nullptr;
  }

  // Picks one of three homes. A trigger gets a body of its own, even below a rigidbody; a solid
  // collider without a rigidbody becomes a static body; any other joins the shapes of its
  // rigidbody's body.
  void Assign(Collider& c) {
    Rigidbody* rb = FindRigidbody(c);
    if (c.isTrigger() || !rb) {
      PhysicsBody& b =
          NewBody(c.isTrigger() ? PhysicsBody::Kind::Trigger : PhysicsBody::Kind::Static);
      b.owner = &c.gameObject();
      // Remembered for triggers so that the trigger test can skip the body they ride on, and so
      // that RemoveRigidbody can find them.
      b.rigidbody = c.isTrigger() ? rb : nullptr;
      b.colliders = {&c};
      // Solid statics are massless bodies, so once moved by code Bullet derives their velocity
      // and what they push moves along smoothly.
      if (c.isTrigger())
        b.object = std::make_unique<btCollisionObject>();
      else
        b.object = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &b.empty));
      b.object->setUserPointer(&b);
      c.body_ = &b;
      return;
    }
    PhysicsBody& b = *rb->body_;
    // Keeps the list sorted by serial: 6 added to 4 and 9 lands between them. Child order and the
    // first collider, which serves as the fallback, then do not depend on who registered first.
    auto at = std::upper_bound(b.colliders.begin(), b.colliders.end(), &c,
                               [](Collider* x, Collider* y) { return x->serial() < y->serial(); });
    b.colliders.insert(at, &c);
    b.shapeDirty = true;
    c.body_ = &b;
  }

  // Takes the collider out of its Bullet object; it is placed again at the next sync.
  void Detach(Collider& c) {
    PhysicsBody* b = c.body_;
    if (!b) return;
    c.body_ = nullptr;
    if (b->kind == PhysicsBody::Kind::Rigid) {
      std::erase(b->colliders, &c);
      Unplug(*b);  // its compound still points at c's shape
      b->shapeDirty = true;
    } else {
      // Static and trigger bodies hold a single collider, so nothing remains to keep.
      DestroyBody(*b);
    }
    structureDirty = true;
  }

  void ApplyRigidSettings(PhysicsBody& b, btCollisionShape* shape) {
    btRigidBody* r = b.rigid();
    Rigidbody& rb = *b.rigidbody;
    int flags = r->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (rb.isKinematic()) {
      r->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      // Bullet takes zero mass as infinite, so contacts cannot push a kinematic body.
      r->setMassProps(0, btVector3(0, 0, 0));
      r->setLinearVelocity(btVector3(0, 0, 0));
      r->setAngularVelocity(btVector3(0, 0, 0));
      // Bullet derives a kinematic body's velocity from its moves only while it is awake, so it is
      // kept from sleeping.
      r->forceActivationState(DISABLE_DEACTIVATION);
    } else {
      // Motion followed while kinematic is not the body's own velocity.
      if (r->getCollisionFlags() & btCollisionObject::CF_KINEMATIC_OBJECT) {
        r->setLinearVelocity(btVector3(0, 0, 0));
        r->setAngularVelocity(btVector3(0, 0, 0));
      }
      // Written after the check above, which needs the old kinematic flag to tell a change of mode
      // from a plain rebuild.
      r->setCollisionFlags(flags);
      btVector3 inertia(0, 0, 0);
      // With no shape to derive inertia from, the mass stands in on each axis: mass 2 gives (2, 2,
      // 2), and the body can still turn.
      if (b.colliders.empty())
        inertia.setValue(rb.mass(), rb.mass(), rb.mass());
      else
        shape->calculateLocalInertia(rb.mass(), inertia);
      r->setMassProps(rb.mass(), inertia);
      // Lets a body that was kinematic sleep again. The state has to be forced, because Bullet's
      // ordinary setter refuses to leave DISABLE_DEACTIVATION.
      if (r->getActivationState() == DISABLE_DEACTIVATION) r->forceActivationState(ACTIVE_TAG);
      r->activate(true);
    }
    // Combines the new inertia with the body's orientation, so Rebuild sets the pose before it
    // comes here.
    r->updateInertiaTensor();
    rb.PushSettings();
  }

  // Builds the shapes and (re)enters the object into Bullet.
  void Rebuild(PhysicsBody& b) {
    // Out of the world first: the old shapes are freed below while the object still points at
    // them. Entering again also makes Bullet filter its pairs anew.
    Unplug(b);
    const Transform& owner = b.owner->transform();
    Vec3 pos = owner.position();
    Quat rot = owner.rotation();
    Quat invRot = glm::inverse(rot);
    // Holds plain pointers to the old child shapes, so it goes before they are replaced.
    b.compound.reset();
    std::vector<btTransform> locals;
    // A lone collider sitting exactly on the body's origin and orientation can be the body's shape
    // itself; the loop clears this once an offset or rotation shows up.
    bool direct = b.colliders.size() == 1;
    for (Collider* c : b.colliders) {
      const Transform& t = c->transform();
      Vec3 ls = t.lossyScale();
      // Shapes are built with a positive scale, while the signed one still places the center:
      // scale (-2, 1, 1) with center (1, 0, 0) builds a shape twice as wide, centered at -2.
      Vec3 scale = glm::abs(ls);
      c->shape_ = c->BuildShape(scale);
      c->shape_->shape->setUserPointer(c);
      // From here to the local rotation, the state of this build is recorded; GeometryMoved
      // compares later transforms with it.
      c->builtScale_ = scale;
      c->seenVersion_ = t.version();
      Vec3 cpos = t.position();
      Quat crot = t.rotation();
      c->localPosInBody_ = invRot * (cpos - pos);
      c->localRotInBody_ = invRot * crot;
      // Scales the center, turns it with the collider, moves it into the world and then back into
      // the body's frame. With the body and collider both at (10, 0, 0), unrotated, scale 2 and
      // center (1, 0, 0), the offset is (2, 0, 0).
      Vec3 offset = invRot * (cpos + crot * (c->center() * ls) - pos);
      locals.emplace_back(ToBt(c->localRotInBody_), ToBt(offset));
      if (!Near(offset, Vec3(0.0f), 1e-6f) || !Near(c->localRotInBody_, QUAT_IDENTITY))
        direct = false;
    }
    btCollisionShape* shape = &b.empty;
    if (direct) {
      shape = b.colliders[0]->shape_->shape.get();
    } else if (!b.colliders.empty()) {
      // Children go in by the order of b.colliders, so child i is collider i. ColliderFromIndex
      // and SweepTest rely on that.
      b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders.size()));
      for (size_t i = 0; i < b.colliders.size(); ++i)
        b.compound->addChildShape(locals[i], b.colliders[i]->shape_->shape.get());
      shape = b.compound.get();
    }
    btCollisionObject& o = *b.object;
    o.setCollisionShape(shape);
    btTransform pose(ToBt(rot), ToBt(pos));
    // Bullet reads a kinematic object's velocity from the gap between these two transforms.
    // Setting both keeps a rebuild from looking like a sudden motion.
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    if (!b.colliders.empty()) {
      o.setFriction(b.colliders[0]->friction());
      o.setRestitution(b.colliders[0]->bounciness());
    }
    // Keeps later shifts and matrix lookups in range: layer -1 becomes 0 and 40 becomes 31.
    b.layer = std::clamp(b.owner->layer, 0, 31);
    b.poseVersion = owner.version();
    if (b.kind == PhysicsBody::Kind::Rigid) {
      // Flags and mass must be settled before the body enters, because Bullet sorts bodies into
      // static and moving ones as they are added.
      ApplyRigidSettings(b, shape);
      // Without this flag Bullet would not call MixMaterials for the body's contacts.
      o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
      // Group 1 with a full mask shuts nothing out; layers are judged by PairFilter and by the
      // query callbacks.
      world.addRigidBody(b.rigid(), 1, -1);
    } else {
      int flags = o.getCollisionFlags() &
                  ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
      if (b.kind == PhysicsBody::Kind::Trigger || b.movedByCode) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        o.forceActivationState(DISABLE_DEACTIVATION);
      } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
      }
      // Contacts are still detected but no longer push anything.
      if (b.kind == PhysicsBody::Kind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
      o.setCollisionFlags(flags);
      if (b.kind == PhysicsBody::Kind::Static)
        world.addRigidBody(static_cast<btRigidBody*>(&o), 1, -1);
      else
        world.addCollisionObject(&o, 1, -1);
      if (b.movedByCode) o.forceActivationState(DISABLE_DEACTIVATION);
    }
    // The constructor turned off the refresh of all bounds, so Bullet updates those of active
    // objects alone. A static or sleeping one has to be updated by hand after a change.
    world.updateSingleAabb(&o);
    b.inWorld = true;
    b.shapeDirty = false;
  }

  // True when a collider's scale or its place on the body changed since the last build.
  static bool GeometryMoved(const PhysicsBody& b, const Quat& invRot, const Vec3& pos) {
    for (Collider* c : b.colliders) {
      const Transform& t = c->transform();
      uint64_t v = t.version();
      // An unchanged version spares the scale and pose comparisons, the usual case for colliders
      // at rest.
      if (v == c->seenVersion_) continue;
      c->seenVersion_ = v;
      if (!Near(glm::abs(t.lossyScale()), c->builtScale_)) return true;
      // A collider on the owner's own object cannot shift against the body, so its scale is all
      // there is to check.
      if (&c->gameObject() != b.owner) {
        // Measured against the last build, not the last look, so slow drift adds up: after three
        // moves of 0.00005 along one axis the sum of 0.00015 passes the tolerance and forces a
        // rebuild.
        if (!Near(invRot * (t.position() - pos), c->localPosInBody_, 1e-4f) ||
            !Near(invRot * t.rotation(), c->localRotInBody_))
          return true;
      }
    }
    return false;
  }

  // Does the least that will serve: a rebuild for changed shapes or layer, a new pose when just
  // the owner moved, nothing when all versions match.
  void SyncBody(PhysicsBody& b) {
    if (b.shapeDirty || b.owner->layer != b.layer) {
      Rebuild(b);
      return;
    }
    const Transform& t = b.owner->transform();
    uint64_t v = t.version();
    bool ownerMoved = v != b.poseVersion;
    // Colliders on child objects can move while the owner's version stays the same, so such bodies
    // are looked at even when the owner is still.
    bool partsMayMove = b.colliders.size() > 1 ||
                        (!b.colliders.empty() && &b.colliders[0]->gameObject() != b.owner);
    if (!ownerMoved && !partsMayMove) return;
    Quat rot = t.rotation();
    Vec3 pos = t.position();
    if (GeometryMoved(b, glm::inverse(rot), pos)) {
      Rebuild(b);
      return;
    }
    if (!ownerMoved) return;
    b.poseVersion = v;
    btTransform pose(ToBt(rot), ToBt(pos));
    btCollisionObject& o = *b.object;
    switch (b.kind) {
      case PhysicsBody::Kind::Rigid:
        // For a kinematic body the interpolation pose stays behind on purpose: a move of 0.1
        // within a 0.02 s step then reads as 5 units per second, and what it touches is pushed at
        // that speed.
        o.setWorldTransform(pose);
        if (!b.rigidbody->isKinematic()) {
          // Set by code: a teleport, keeping the velocity.
          o.setInterpolationWorldTransform(pose);
          o.activate(true);
        }
        break;
      case PhysicsBody::Kind::Static:
        if (!b.movedByCode) {
          // Moved by code: from now on a kinematic object, so what rests on it wakes up.
          b.movedByCode = true;
          o.setCollisionFlags((o.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                              btCollisionObject::CF_KINEMATIC_OBJECT);
          o.forceActivationState(DISABLE_DEACTIVATION);
        }
        o.setWorldTransform(pose);
        break;
      case PhysicsBody::Kind::Trigger:
        o.setWorldTransform(pose);
        break;
    }
    world.updateSingleAabb(&o);
  }

  // RemoveCollider detaches the collider before it sends Exit, so body_ can be null here and the
  // collider is asked itself.
  static Rigidbody* BodyOfCollider(const Collider& c) {
    return c.body_ ? c.body_->rigidbody : c.attachedRigidbody();
  }

  // Whether anything on the collider's object (or its body's) listens; found once per step.
  static bool Listens(Collider& c, uint64_t stamp) {
    // A stamp of zero turns the cache off. Otherwise a listener added after the first question is
    // noticed in a later step.
    if (stamp && c.listenStamp_ == stamp) return c.listens_;
    Rigidbody* rb = BodyOfCollider(c);
    bool any = HasListener(c.gameObject()) ||
               (rb && &rb->gameObject() != &c.gameObject() && HasListener(rb->gameObject()));
    c.listenStamp_ = stamp;
    c.listens_ = any;
    return any;
  }

  static void Tell(Collider& self, Collider& other, Phase phase, bool trigger,
                   const PairState* pair, bool selfIsA) {
    Deliver(self, other, BodyOfCollider(self), BodyOfCollider(other), phase, trigger, pair,
            selfIsA);
  }

  // Shared gate of all queries; null is refused. Bodies without colliders are refused too, which
  // lets MakeHit take the first collider unchecked.
  bool Accepts(const PhysicsBody* b, uint32_t layerMask, bool triggers) const {
    if (!b || !b->inWorld || b->colliders.empty()) return false;
    if (!(layerMask & (1u << b->layer))) return false;
    if (b->kind == PhysicsBody::Kind::Trigger && !triggers) return false;
    return !Doomed(*b->owner);
  }
};

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
  impl_->filter.ignore = ignore_;
  impl_->world.getPairCache()->setOverlapFilterCallback(&impl_->filter);
  impl_->world.setGravity(ToBt(gravity_));
  // This hook is global to Bullet, so all worlds share it; that works because MixMaterials keeps
  // no state of its own.
  gContactAddedCallback = MixMaterials;
  // Statics are few to move; moved ones update their own bounds.
  impl_->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally leave before the system goes; cut any that remain loose.
  for (auto& [id, c] : impl_->colliders) {
    // The bodies are freed together with impl_, so a component that outlives the system must not
    // keep pointers into it.
    c->body_ = nullptr;
    c->world_ = nullptr;
  }
  for (auto& [id, rb] : impl_->rigidbodies) {
    rb->body_ = nullptr;
    rb->world_ = nullptr;
  }
  for (auto& [id, j] : impl_->joints) {
    j->constraint_ = nullptr;
    j->world_ = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::Get() {
  return World::Current().System<PhysicsWorld>();
}

size_t PhysicsWorld::BodyCount() const {
  return impl_->bodies.size();
}

void PhysicsWorld::SetGravity(const Vec3& g) {
  gravity_ = g;
  impl_->world.setGravity(ToBt(g));
  // Bullet's setGravity also writes to the bodies it holds, so each rigidbody applies its own
  // settings again on top.
  for (auto& [id, rb] : impl_->rigidbodies) rb->PushSettings();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  // Changing nothing must stay cheap, since a real change makes all bodies rebuild.
  if (GetIgnoreLayerCollision(a, b) == ignore) return;
  if (ignore) {
    // Both rows are written so that a lookup works from either side: layers 3 and 5 set bit 5 in
    // row 3 and bit 3 in row 5.
    ignore_[a] |= 1u << b;
    ignore_[b] |= 1u << a;
  } else {
    ignore_[a] &= ~(1u << b);
    ignore_[b] &= ~(1u << a);
  }
  // Pairs Bullet already holds were filtered with the old matrix: enter everything again.
  for (auto& [id, body] : impl_->bodies) body->shapeDirty = true;
  ++impl_->registrations;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (ignore_[a] & (1u << b)) != 0;
}

// ---- registration ----

void PhysicsWorld::AddCollider(Collider& c) {
  // Nothing is built yet. Choosing the body at the next sync lets a rigidbody added in the
  // meantime be found.
  impl_->colliders[c.serial()] = &c;
  impl_->structureDirty = true;
  ++impl_->registrations;
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  Impl& m = *impl_;
  // A second call does nothing, so a collider that SyncTransforms already took out can be removed
  // again later.
  if (!m.colliders.erase(c.serial())) return;
  ++m.registrations;
  m.Detach(c);
  // Freed only after Detach, because the Bullet object or its compound pointed at this shape until
  // then.
  c.shape_.reset();
  // Its pairs end now: the other side hears Exit; so does this side unless it is going away.
  std::vector<PairState> ended;
  // Ended pairs are moved out before anyone is told, as a listener may remove further colliders
  // and change the map.
  for (auto it = m.pairs.begin(); it != m.pairs.end();) {
    if (it->second.a == &c || it->second.b == &c) {
      ended.push_back(std::move(it->second));
      ended.back().contacts.clear();
      it = m.pairs.erase(it);
    } else {
      ++it;
    }
  }
  bool selfHears = CanHear(c);
  for (auto& p : ended) {
    bool trigger = p.trigger;
    Collider* other = p.a == &c ? p.b : p.a;
    bool selfIsA = p.a == &c;
    if (Live(other)) Impl::Tell(*other, c, Phase::Exit, trigger, &p, !selfIsA);
    if (selfHears && other->IsAlive()) Impl::Tell(c, *other, Phase::Exit, trigger, &p, selfIsA);
  }
}

void PhysicsWorld::ColliderChanged(Collider& c) {
  ++impl_->registrations;
  // The next sync assigns the collider afresh, so one that turned into a trigger leaves its
  // rigidbody's compound and gets a body of its own.
  impl_->Detach(c);
}

void PhysicsWorld::AddRigidbody(Rigidbody& rb) {
  ++impl_->registrations;
  Impl& m = *impl_;
  m.rigidbodies[rb.serial()] = &rb;
  PhysicsBody& b = m.NewBody(PhysicsBody::Kind::Rigid);
  b.owner = &rb.gameObject();
  b.rigidbody = &rb;
  // No motion state is given; FixedStep reads poses from the object itself. Inertia is filled in
  // by the first Rebuild.
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, &b.empty);
  b.object = std::make_unique<btRigidBody>(info);
  b.object->setUserPointer(&b);
  // Must come before the search below, since FindRigidbody ignores a rigidbody that has no body.
  rb.body_ = &b;
  // Colliders that were static (or triggers riding on nothing) now belong to this body.
  std::vector<Collider*> regroup;
  for (auto& [id, body] : m.bodies)
    if (body->kind != PhysicsBody::Kind::Rigid)
      for (Collider* c : body->colliders)
        if (Impl::FindRigidbody(*c) == &rb) regroup.push_back(c);
  // Done in a second pass because Detach erases static and trigger bodies from the map just
  // walked.
  for (Collider* c : regroup) m.Detach(*c);
  m.structureDirty = true;
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rb) {
  ++impl_->registrations;
  Impl& m = *impl_;
  if (!m.rigidbodies.erase(rb.serial()) || !rb.body_) return;
  PhysicsBody& b = *rb.body_;
  // Joints holding this body let go first.
  for (auto& [id, j] : m.joints) {
    if (!j->constraint_) continue;
    // A constraint refers directly to its bodies, so it must be gone before DestroyBody frees this
    // one. Marking the joint dirty makes a later sync try to build it again.
    if (&j->constraint_->getRigidBodyA() == b.rigid() ||
        &j->constraint_->getRigidBodyB() == b.rigid()) {
      m.world.removeConstraint(j->constraint_);
      m.constraints.erase(j->serial_);
      j->constraint_ = nullptr;
      j->dirty_ = true;
    }
  }
  // The whole body is going, so its colliders are cut loose at once instead of detached singly;
  // structureDirty below has them placed again.
  for (Collider* c : b.colliders) c->body_ = nullptr;
  b.colliders.clear();
  std::vector<Collider*> riders;
  for (auto& [id, body] : m.bodies)
    if (body->kind == PhysicsBody::Kind::Trigger && body->rigidbody == &rb)
      riders.push_back(body->colliders[0]);
  // Triggers that rode on this body hold a pointer to the rigidbody; new bodies made at the next
  // sync drop it.
  for (Collider* c : riders) m.Detach(*c);
  rb.body_ = nullptr;
  m.DestroyBody(b);
  m.structureDirty = true;
}

void PhysicsWorld::RigidbodyChanged(Rigidbody& rb) {
  ++impl_->registrations;
  if (!rb.body_) return;
  // Rebuild ends in ApplyRigidSettings, which is where a new mass or kinematic mode reaches
  // Bullet.
  rb.body_->shapeDirty = true;
  // Mesh colliders pick hull or triangles by the body type: rebuild them too.
  for (auto& [id, body] : impl_->bodies)
    if (body->kind != PhysicsBody::Kind::Rigid && body->rigidbody == &rb) body->shapeDirty = true;
}

void PhysicsWorld::AddJoint(HingeJoint& j) {
  // The hinge itself is made in SyncTransforms, once the joint's rigidbody is in the world.
  impl_->joints[j.serial_] = &j;
  j.dirty_ = true;
}

void PhysicsWorld::RemoveJoint(HingeJoint& j) {
  Impl& m = *impl_;
  if (j.constraint_) {
    m.world.removeConstraint(j.constraint_);
    // Wakes the released body so that it does not hang asleep in place; kinematic ones never sleep
    // and are left alone.
    if (j.constraint_->getRigidBodyA().getActivationState() != DISABLE_DEACTIVATION)
      j.constraint_->getRigidBodyA().activate(true);
    // Frees the constraint, so it follows the last use of it above.
    m.constraints.erase(j.serial_);
    j.constraint_ = nullptr;
  }
  m.joints.erase(j.serial_);
}

// ---- sync and step ----

void PhysicsWorld::SyncForQuery() {
  const Impl& m = *impl_;
  if (m.syncedRegistrations == m.registrations && m.syncedMoves == SceneChanges::Moves() &&
      m.syncedRemovals == SceneChanges::Removals() && m.LayersAsSynced())
    return;
  SyncTransforms();
}

void PhysicsWorld::SyncTransforms() {
  Impl& m = *impl_;
  // Counted first: what the sync itself changes is taken up by it.
  m.syncedMoves = SceneChanges::Moves();
  m.syncedRemovals = SceneChanges::Removals();
  // What is being destroyed leaves at once.
  std::vector<Ref<Collider>> goneColliders;
  // Gathered first, because RemoveCollider changes this map and calls listeners. Those may destroy
  // others on the list, hence the check of each reference.
  for (auto& [id, c] : m.colliders)
    if (Doomed(c->gameObject())) goneColliders.emplace_back(c);
  for (auto& c : goneColliders)
    if (c) RemoveCollider(*c);
  std::vector<Ref<Rigidbody>> goneBodies;
  for (auto& [id, rb] : m.rigidbodies)
    if (Doomed(rb->gameObject())) goneBodies.emplace_back(rb);
  for (auto& rb : goneBodies)
    if (rb) RemoveRigidbody(*rb);

  if (m.structureDirty) {
    m.structureDirty = false;
    for (auto& [id, c] : m.colliders)
      if (!c->body_) m.Assign(*c);
  }
  // Follows the assignment so new bodies are built at once, and precedes the joints, which need
  // their bodies in the world.
  for (auto& [id, b] : m.bodies) m.SyncBody(*b);

  for (auto& [id, j] : m.joints) {
    if (!j->dirty_ || Doomed(j->gameObject())) continue;
    if (j->constraint_) {
      m.world.removeConstraint(j->constraint_);
      m.constraints.erase(j->serial_);
      j->constraint_ = nullptr;
    }
    Rigidbody* rbA = j->gameObject().GetComponent<Rigidbody>();
    if (!rbA || !rbA->body_ || !rbA->body_->inWorld) continue;  // tried again next sync
    j->dirty_ = false;
    const Transform& ta = rbA->transform();
    btRigidBody* a = rbA->body_->rigid();
    Vec3 worldAnchor = ta.TransformPoint(j->anchor_);
    // An axis near zero cannot be normalized and becomes the right axis.
    Vec3 axis = glm::length(j->axis_) > 1e-6f ? glm::normalize(j->axis_) : VEC3_RIGHT;
    Vec3 worldAxis = ta.rotation() * axis;
    // A Bullet body has no scale, so the anchor takes it on: (0, 1, 0) on an object scaled by 2
    // becomes (0, 2, 0).
    btVector3 pivotA = ToBt(j->anchor_ * ta.lossyScale());
    std::unique_ptr<btHingeConstraint> h;
    Rigidbody* rbB = j->connectedBody_.Get();
    // Without a usable second body, or when it is the joint's own, the hinge is fixed to the world
    // instead.
    if (rbB && rbB->body_ && rbB->body_->inWorld && rbB != rbA) {
      const Transform& tb = rbB->transform();
      Quat invB = glm::inverse(tb.rotation());
      // The same anchor in the second body's frame: at (3, 0, 0) in the world with that body
      // unrotated at (5, 0, 0), it is (-2, 0, 0).
      Vec3 pivotB = invB * (worldAnchor - tb.position());
      h = std::make_unique<btHingeConstraint>(*a, *rbB->body_->rigid(), pivotA, ToBt(pivotB),
                                              ToBt(axis), ToBt(invB * worldAxis));
      rbB->body_->rigid()->activate(true);
    } else {
      h = std::make_unique<btHingeConstraint>(*a, pivotA, ToBt(axis));
    }
    if (j->useLimits_) h->setLimit(glm::radians(j->minAngle_), glm::radians(j->maxAngle_));
    // Bullet limits the motor by impulse per step, so the force is multiplied by the step time:
    // 100 over 0.02 s allows 2.
    if (j->useMotor_)
      h->enableAngularMotor(true, glm::radians(j->motorVelocity_),
                            j->motorForce_ * static_cast<float>(Clock::FIXED_STEP));
    j->connectedAnchorWorld_ = worldAnchor;
    // True stops the two linked bodies from colliding with each other.
    m.world.addConstraint(h.get(), true);
    a->activate(true);
    j->constraint_ = h.get();
    m.constraints[j->serial_] = std::move(h);
  }
  // Taken at the end, unlike the scene counters, because the removals above raise registrations
  // themselves and would make the next query sync again.
  m.syncedRegistrations = m.registrations;
}

void PhysicsWorld::FixedStep(float dt) {
  Impl& m = *impl_;
  SyncTransforms();
  // Kept from before the solver runs, which cancels the approach speed that listeners expect in
  // relativeVelocity.
  for (auto& [id, b] : m.bodies)
    if (b->kind == PhysicsBody::Kind::Rigid)
      b->velocityBefore = FromBt(b->rigid()->getLinearVelocity());

  // Zero substeps makes Bullet advance by exactly dt, with no time carried over and no
  // interpolated poses.
  m.world.stepSimulation(dt, 0, dt);
  ++steps_;

  // Write dynamic bodies back to their transforms.
  for (auto& [id, b] : m.bodies) {
    if (!b->inWorld || !b->IsDynamic() || !b->object->isActive()) continue;
    const btTransform& tr = b->object->getWorldTransform();
    Transform& t = b->owner->transform();
    t.SetPositionAndRotation(FromBt(tr.getOrigin()), FromBt(tr.getRotation()));
    // Marks the write as the simulation's own. Otherwise the next sync would take it for a move by
    // code and treat the body as teleported.
    b->poseVersion = t.version();
    for (Collider* c : b->colliders) c->seenVersion_ = c->transform().version();
  }
  // Triggers riding on bodies follow them before they are tested.
  for (auto& [id, b] : m.bodies)
    if (b->kind == PhysicsBody::Kind::Trigger) m.SyncBody(*b);

  // Gather what touches now.
  std::map<PairKey, PairState> current;
  // Static and trigger bodies count as standing still.
  auto velocityOf = [](const PhysicsBody* b) {
    return b && b->kind == PhysicsBody::Kind::Rigid ? b->velocityBefore : Vec3(0.0f);
  };
  int manifolds = m.dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* mf = m.dispatcher.getManifoldByIndexInternal(i);
    PhysicsBody* b0 = BodyOf(mf->getBody0());
    PhysicsBody* b1 = BodyOf(mf->getBody1());
    if (!b0 || !b1) continue;
    for (int p = 0; p < mf->getNumContacts(); ++p) {
      const btManifoldPoint& pt = mf->getContactPoint(p);
      if (pt.getDistance() > CONTACT_SLOP) continue;
      Collider* c0 = ColliderFromIndex(*b0, pt.m_index0);
      Collider* c1 = ColliderFromIndex(*b1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      Collider* a = c0;
      Collider* b = c1;
      PairKey key = MakeKey(a, b, false);
      PairState& st = current[key];
      // One pair can have many points, in several manifolds for compound bodies; sides and
      // velocity are set with the first.
      if (!st.a) {
        st.a = a;
        st.b = b;
        // MakeKey may have swapped the colliders, so the bodies are matched to them again before
        // subtracting.
        PhysicsBody* ba = a == c0 ? b0 : b1;
        PhysicsBody* bb = a == c0 ? b1 : b0;
        st.relativeVelocity = velocityOf(bb) - velocityOf(ba);
      }
      ContactPoint cp;
      cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      // Bullet's normal points from body1 toward body0.
      Vec3 n = FromBt(pt.m_normalWorldOnB);
      // c0 lies on body0, so the normal already points toward a unless the sides were swapped.
      cp.normal = a == c0 ? n : -n;
      cp.separation = pt.getDistance();
      st.contacts.push_back(cp);
    }
  }

  // Triggers: a contact test each, against everything the matrix lets them meet.
  struct TriggerTest final : btCollisionWorld::ContactResultCallback {
    const PhysicsBody* self = nullptr;
    const uint32_t* ignore = nullptr;
    std::vector<Collider*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const PhysicsBody* o = BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
      if (!o || o == self || !o->inWorld || o->colliders.empty()) return false;
      // Trigger pairs are found once, from the older trigger.
      if (o->kind == PhysicsBody::Kind::Trigger && o->id < self->id) return false;
      // A trigger does not react to the body it rides on, nor, below, to other triggers riding
      // there.
      if (self->rigidbody && o->kind == PhysicsBody::Kind::Rigid && o->rigidbody == self->rigidbody)
        return false;
      if (self->rigidbody && o->kind == PhysicsBody::Kind::Trigger &&
          o->rigidbody == self->rigidbody)
        return false;
      // A contact test does not go through PairFilter, so the layer matrix is applied here once
      // more.
      return (ignore[self->layer] & (1u << o->layer)) == 0;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
      if (cp.getDistance() > CONTACT_SLOP) return 0;
      // Bullet may report the pair in either order.
      const btCollisionObjectWrapper* other =
          w0->getCollisionObject() == self->object.get() ? w1 : w0;
      const PhysicsBody* ob = BodyOf(other->getCollisionObject());
      if (Collider* c = ob ? ColliderFromWrap(other, *ob) : nullptr) found.push_back(c);
      return 0;
    }
  };
  for (auto& [id, b] : m.bodies) {
    if (b->kind != PhysicsBody::Kind::Trigger || !b->inWorld) continue;
    TriggerTest test;
    test.self = b.get();
    test.ignore = ignore_;
    m.world.contactTest(b->object.get(), test);
    for (Collider* o : test.found) {
      Collider* a = b->colliders[0];
      Collider* c = o;
      // Several points on the same collider end in one entry, so a trigger pair is told once per
      // step.
      PairKey key = MakeKey(a, c, true);
      PairState& st = current[key];
      st.a = a;
      st.b = c;
      st.trigger = true;
    }
  }

  // Compare with the last step, then tell.
  struct Event {
    Phase phase;
    bool trigger;
    PairState pair;
  };
  // Events carry copies of their pairs, since listeners may change the stored map while these are
  // being sent.
  std::vector<Event> events;
  const uint64_t stamp = static_cast<uint64_t>(steps_);
  // With pairs 1-2 and 1-3 before and 1-3 and 1-4 now, this gives Exit for 1-2, then Stay for 1-3
  // and Enter for 1-4.
  for (auto& [key, st] : m.pairs)
    if (!current.count(key)) events.push_back({Phase::Exit, key.trigger, st});
  for (auto& [key, st] : current) {
    bool stay = m.pairs.count(key) != 0;
    // Most resting pairs have nobody listening: skip their Stay early.
    if (!stay || Impl::Listens(*st.a, stamp) || Impl::Listens(*st.b, stamp))
      events.push_back({stay ? Phase::Stay : Phase::Enter, key.trigger, st});
  }
  // Replaced before any listener runs, so that a collider removed by one finds its present pairs
  // here and ends them.
  m.pairs = std::move(current);

  for (Event& e : events) {
    Collider* a = e.pair.a;
    Collider* b = e.pair.b;
    // Listeners of earlier events may have disabled or destroyed a side, so both are checked
    // again, and once more before the second side hears.
    if (!Live(a) || !Live(b)) continue;
    bool hearA = Impl::Listens(*a, stamp);
    bool hearB = Impl::Listens(*b, stamp);
    if (hearA) Impl::Tell(*a, *b, e.phase, e.trigger, &e.pair, true);
    if (hearB && Live(a) && Live(b)) Impl::Tell(*b, *a, e.phase, e.trigger, &e.pair, false);
  }
}

// ---- queries ----

namespace {

struct RawHit {
  float fraction;
  const btCollisionObject* object;
  Vec3 normal;
  int index;  // compound child or triangle
};

struct RayCollector final : btCollisionWorld::RayResultCallback {
  std::function<bool(const PhysicsBody*)> accept;
  // When set, each hit shortens the ray for what follows. RaycastAll clears it, because it wants
  // the hits behind the first as well.
  bool closestOnly = true;
  std::vector<RawHit> hits;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return accept(BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // Some shapes report the normal in the object's own frame, and it has to be turned into the
    // world's.
    Vec3 n = FromBt(normalInWorld
                        ? r.m_hitNormalLocal
                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
    // Bullet also uses the triangle slot for the child of a compound. Shapes that report no part
    // leave -1.
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    hits.push_back({static_cast<float>(r.m_hitFraction), r.m_collisionObject, n, index});
    m_collisionObject = r.m_collisionObject;
    if (closestOnly) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
};

// Keeps the nearest hit of one or more convex sweeps.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
  std::function<bool(const PhysicsBody*)> accept;
  bool found = false;
  RawHit best{};
  Vec3 point{0.0f};
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return accept(BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    // SweepTest runs several sweeps through one collector, so a later hit must be strictly nearer
    // to replace the best; a tie keeps the first.
    if (found && r.m_hitFraction >= best.fraction) return m_closestHitFraction;
    Vec3 n = FromBt(normalInWorld ? r.m_hitNormalLocal
                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                        r.m_hitNormalLocal);
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    best = {static_cast<float>(r.m_hitFraction), r.m_hitCollisionObject, n, index};
    // In spite of its name, Bullet gives this point in world space for sweeps.
    point = FromBt(r.m_hitPointLocal);
    found = true;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

RaycastHit MakeHit(const RawHit& raw, const Vec3& from, const Vec3& to, bool meshIndex) {
  RaycastHit hit;
  const PhysicsBody* b = BodyOf(raw.object);
  Collider* c = nullptr;
  if (b->compound) {
    c = ColliderFromIndex(*b, raw.index);
  } else {
    c = b->colliders.front();
  }
  hit.collider = c;
  // From (0, 0, 0) to (0, 0, 10) a fraction of 0.25 gives the point (0, 0, 2.5) and the distance
  // 2.5.
  hit.point = from + (to - from) * raw.fraction;
  hit.distance = glm::length(to - from) * raw.fraction;
  float len = glm::length(raw.normal);
  hit.normal = len > 1e-6f ? raw.normal / len : VEC3_UP;
  // Without a compound the index is a triangle number, and it has meaning only on a mesh kept as
  // triangles, so convex meshes and dynamic bodies are left out.
  if (meshIndex && !b->compound)
    if (auto* mesh = dynamic_cast<MeshCollider*>(c))
      if (!mesh->convex() && !b->IsDynamic()) {
        hit.triangleIndex = raw.index;
        hit.textureCoord = mesh->TextureCoordAt(raw.index, hit.point);
      }
  return hit;
}

}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, uint32_t layerMask,
                           QueryTriggerInteraction triggers) {
  // The list is sorted by distance, so its front is the nearest hit. On a miss the caller's hit
  // stays as it was.
  auto all = RaycastAll(ray, maxDistance, layerMask, triggers);
  if (all.empty()) return false;
  hit = all.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance,
                                                 uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
  SyncForQuery();
  bool withTriggers = triggers == QueryTriggerInteraction::Collide ||
                      (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  Vec3 dir = glm::length(ray.direction) > 1e-9f ? glm::normalize(ray.direction) : VEC3_FORWARD;
  Vec3 from = ray.origin;
  // A negative distance becomes zero and an infinite one 100000. Zero length makes both ends equal
  // and returns no hits just below.
  Vec3 to = ray.origin + dir * std::min(std::max(maxDistance, 0.0f), MAX_QUERY_DISTANCE);
  std::vector<RaycastHit> out;
  if (from == to) return out;
  RayCollector cb;
  cb.closestOnly = false;
  const Impl& m = *impl_;
  cb.accept = [&](const PhysicsBody* b) { return m.Accepts(b, layerMask, withTriggers); };
  impl_->world.rayTest(ToBt(from), ToBt(to), cb);
  // Bullet reports hits in no useful order; equal fractions keep the order in which they arrived.
  std::stable_sort(cb.hits.begin(), cb.hits.end(),
                   [](const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; });
  for (const RawHit& h : cb.hits) out.push_back(MakeHit(h, from, to, true));
  return out;
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                              uint32_t layerMask, QueryTriggerInteraction triggers) {
  SyncForQuery();
  bool withTriggers = triggers == QueryTriggerInteraction::Collide ||
                      (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  Vec3 dir = glm::length(ray.direction) > 1e-9f ? glm::normalize(ray.direction) : VEC3_FORWARD;
  float len = std::min(std::max(maxDistance, 0.0f), MAX_QUERY_DISTANCE);
  if (len <= 0.0f) return false;
  Vec3 from = ray.origin;
  Vec3 to = ray.origin + dir * len;

  SweepCollector cb;
  const Impl& m = *impl_;
  cb.accept = [&](const PhysicsBody* b) { return m.Accepts(b, layerMask, withTriggers); };
  // A zero or negative radius becomes a tiny sphere, so the sweep still has a shape to move.
  btSphereShape sphere(std::max(radius, 1e-4f));
  btTransform a(btQuaternion::getIdentity(), ToBt(from));
  btTransform b(btQuaternion::getIdentity(), ToBt(to));
  impl_->world.convexSweepTest(&sphere, a, b, cb);
  if (!cb.found) return false;
  // Distance is how far the center travelled, while the point is where the surfaces meet. Radius
  // 0.5 cast 10 units at a wall 4 away gives distance 3.5 and a point at 4.
  hit = MakeHit(cb.best, from, to, false);
  hit.point = cb.point;
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius,
                                                   uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  SyncForQuery();
  bool withTriggers = triggers == QueryTriggerInteraction::Collide ||
                      (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    std::function<bool(const PhysicsBody*)> accept;
    const btCollisionObject* probe = nullptr;
    std::vector<Collider*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return accept(BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
      if (cp.getDistance() > CONTACT_SLOP) return 0;
      const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
      if (const PhysicsBody* b = BodyOf(other->getCollisionObject()))
        if (Collider* c = ColliderFromWrap(other, *b)) found.push_back(c);
      return 0;
    }
  } cb;
  const Impl& m = *impl_;
  cb.accept = [&](const PhysicsBody* b) { return m.Accepts(b, layerMask, withTriggers); };
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe never enters the world; a contact test accepts an outside object.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  cb.probe = &probe;
  impl_->world.contactTest(&probe, cb);
  // A collider touched at several points is found several times: serials 7, 3, 7 become 3, 7.
  // Sorting puts repeats side by side, as std::unique needs, and fixes the order of the result.
  std::sort(cb.found.begin(), cb.found.end(),
            [](Collider* a, Collider* b) { return a->serial() < b->serial(); });
  cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
  return cb.found;
}

bool PhysicsWorld::SweepTest(Rigidbody& rb, const Vec3& direction, float maxDistance,
                             RaycastHit& hit, QueryTriggerInteraction triggers) {
  SyncForQuery();
  PhysicsBody* self = rb.body_;
  if (!self || !self->inWorld || glm::length(direction) < 1e-9f) return false;
  bool withTriggers = triggers == QueryTriggerInteraction::Collide ||
                      (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  float len = std::min(std::max(maxDistance, 0.0f), MAX_QUERY_DISTANCE);
  if (len <= 0.0f) return false;
  Vec3 dir = glm::normalize(direction);
  SweepCollector cb;
  const Impl& m = *impl_;
  cb.accept = [&](const PhysicsBody* b) {
    if (b == self || (b && b->rigidbody == &rb)) return false;  // itself and its own triggers
    // All layers count here; the ignore matrix is not consulted.
    return m.Accepts(b, Layers::ALL, withTriggers);
  };
  const btTransform& pose = self->object->getWorldTransform();
  // Bullet sweeps one convex shape at a time, so each collider goes separately and the shared
  // collector keeps the nearest hit. Colliders that are not convex are passed over.
  for (size_t i = 0; i < self->colliders.size(); ++i) {
    btCollisionShape* shape = self->colliders[i]->shape_->shape.get();
    if (!shape->isConvex()) continue;
    // A compound child starts from its own offset on the body; without a compound the shape sits
    // exactly at the body's pose.
    btTransform from =
        self->compound ? pose * self->compound->getChildTransform(static_cast<int>(i)) : pose;
    btTransform to = from;
    to.setOrigin(from.getOrigin() + ToBt(dir * len));
    impl_->world.convexSweepTest(static_cast<btConvexShape*>(shape), from, to, cb);
  }
  if (!cb.found) return false;
  Vec3 origin = FromBt(pose.getOrigin());
  // All shapes travel the same vector, so the fraction holds for the body's origin too: 0.3 of a 5
  // unit sweep means it can move 1.5.
  hit = MakeHit(cb.best, origin, origin + dir * len, false);
  hit.point = cb.point;
  return true;
}

}  // namespace eng

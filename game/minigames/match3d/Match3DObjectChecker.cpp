/*
 * Watches the two slots and decides whether the objects on them match. Filling the left slot opens
 * the right one, and filling the right one triggers the comparison, which either merges both
 * objects or sends the right one back. An empty right slot is kept closed by marking it connected,
 * so a slot can read as connected while holding no object.
 */
#include "game/minigames/match3d/Match3DObjectChecker.h"

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace mischief::match3d {

void Match3DObjectChecker::Awake() {
  if (!left || !right) return;
  // The marks are set before subscribing, so setting them does not run the handlers.
  left->SetIsConnected(false);
  right->SetIsConnected(true);
  left->Connect.Subscribe([this](bool occupied) { OnLeft(occupied); }).AddTo(*this);
  right->Connect.Subscribe([this](bool occupied) { OnRight(occupied); }).AddTo(*this);
}

Match3DObject* Match3DObjectChecker::ObjectOn(const Connectable& slot) {
  Draggable* d = slot.ConnectedDraggable();
  return d ? d->gameObject().GetComponent<Match3DObject>() : nullptr;
}

void Match3DObjectChecker::OnLeft(bool occupied) {
  if (occupied) {
    right->SetIsConnected(false);  // the right slot opens
    if (Match3DObject* o = ObjectOn(*left)) Connected.OnNext(eng::Ref<Match3DObject>(o));
  } else {
    right->SetIsConnected(true);
  }
}

void Match3DObjectChecker::OnRight(bool occupied) {
  if (occupied) {
    if (left->IsConnected()) CheckItem();
  } else if (!left->IsConnected()) {
    // With the left slot empty too, the right one closes again, so the next pair must start on the
    // left.
    right->SetIsConnected(true);
  }
}

void Match3DObjectChecker::CheckItem() {
  Match3DObject* item1 = ObjectOn(*left);
  Match3DObject* item2 = ObjectOn(*right);
  if (!item1 || !item2) return;  // the right slot's mark, not an object
  if (item1->objectName == item2->objectName)
    MergeItem(*item1, *item2);
  else
    RevertItem(*item1, *item2);
}

void Match3DObjectChecker::MergeItem(Match3DObject& item1, Match3DObject& item2) {
  // Set before the drop: the game manager neither brings a merged object back from below the table
  // nor treats its hiding as a loss.
  item1.merged = item2.merged = true;
  // Announced before the animation, so the pair count falls at once.
  Merge.OnNext(true);
  if (gateLeft) eng::Tweens::MoveLocalX(*gateLeft, -GATE_OPEN_X, GATE_SECONDS);
  if (gateRight) eng::Tweens::MoveLocalX(*gateRight, GATE_OPEN_X, GATE_SECONDS);
  Invoke(EFFECT_DELAY, [this] {
    if (mergeEffect) mergeEffect->Play();
    eng::Audio::Shared().Play("coin", 0.7f);
  });

  eng::Transform& t1 = item1.transform();
  eng::Transform& t2 = item2.transform();
  const eng::Vec3 s = t1.localScale();
  eng::Tweens::Scale(t1, s * POP_SCALE, POP_UP_SECONDS).OnComplete([&t1, s] {
    eng::Tweens::Scale(t1, s, POP_DOWN_SECONDS);
  });
  // No shrink back for the second object, since it is hidden when the two meet.
  eng::Tweens::Scale(t2, s * POP_SCALE, POP_UP_SECONDS);

  const eng::Vec3 m = (t1.position() + t2.position()) * 0.5f;
  // The callbacks run later, so they hold references that can be tested for destroyed objects.
  eng::Ref<Match3DObject> one(&item1), two(&item2);
  eng::Ref<Match3DObjectChecker> self(this);
  eng::Tweens::Move(t1, m, JOIN_SECONDS).OnComplete([self, one] {
    if (!self || !one) return;
    // InBack pulls slightly the other way before the fall; the gates close only once it ends.
    eng::Tweens::MoveY(one->transform(), DROP_Y, DROP_SECONDS)
        .SetEase(eng::Ease::InBack)
        .OnComplete([self, one] {
          if (one) one->gameObject().SetActive(false);
          if (!self) return;
          if (self->gateLeft) eng::Tweens::MoveLocalX(*self->gateLeft, 0.0f, GATE_SECONDS);
          if (self->gateRight) eng::Tweens::MoveLocalX(*self->gateRight, 0.0f, GATE_SECONDS);
        });
    // Freed as the drop starts, not when it ends. Whichever slot is freed first, OnLeft or OnRight
    // leaves the right one closed.
    if (self->left) self->left->SetIsConnected(false);
  });
  eng::Tweens::Move(t2, m, JOIN_SECONDS).OnComplete([self, two] {
    if (two) two->gameObject().SetActive(false);
    if (self && self->right) self->right->SetIsConnected(false);
  });
}

// Only the right object flies back; the left one stays and waits for its twin.
void Match3DObjectChecker::RevertItem(Match3DObject&, Match3DObject& item2) {
  eng::Ref<Match3DObjectChecker> self(this);
  eng::Audio::Shared().Play("whoosh", 0.6f);
  eng::Tweens::Move(item2.transform(), REVERT_TO, REVERT_SECONDS)
      .SetEase(eng::Ease::OutQuad)
      .OnComplete([self] {
        if (!self || !self->right) return;
        // Dragging is given back only after the flight, to whatever the right slot still holds.
        if (Draggable* d = self->right->ConnectedDraggable()) d->SetIsDraggable(true);
      });
}

}  // namespace mischief::match3d

/*
 * Directs a shell-game round through the modes start, game, eat and end. GameStart takes the
 * chosen item as the bug, PutInBox passes it to the box manager, and Update waits for the shuffle
 * to finish before it lets OnTap accept a pick. The tap settles bClear at once, but the result is
 * only played out after Update sees the selection move end. From there the win and the loss run as
 * separate sets of delayed calls.
 */
#include "game/minigames/shuffle/BugGameManager.h"

#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/core/LoopManager.h"
#include "game/core/StoredInt.h"
#include "game/core/Variants.h"

namespace mischief::shuffle {

BugGameManager* BugGameManager::GetInstance() {
  return dynamic_cast<BugGameManager*>(BaseGameManager::Instance());
}

void BugGameManager::Awake() {
  BaseGameManager::Awake();
  // Invoke looks these steps up by name, so each name must match the one used where the step is
  // scheduled.
  DefineEntry("PutInBox", [this] { PutInBox(); });
  DefineEntry("SetBox", [this] { SetBox(); });
  DefineEntry("Eat", [this] { Eat(); });
  DefineEntry("Clear", [this] { Clear(); });
  DefineEntry("GameOver", [this] { GameOver(); });
  // The items stay hidden until GameStart shows the chosen one.
  for (const auto& item : throwItems)
    if (item) item->gameObject().SetActive(false);
  StartGame();
}

void BugGameManager::Init(const ShuffleDataSet& dataSet) {
  target = ShowVariant(targets, dataSet.TargetIndex, "Shuffle", "TargetIndex");
  if (target) {
    faceTrans = target->_BugFace;
    phone = target->_Phone;
    targetAnim = target->_Animator;
  }
  SetShuffleData(dataSet);
  SetBool(playerAnim, "Start");
  mode = State::start;
  bTutorialOn = true;
  if (tutorialCanvas) tutorialCanvas->SetActive(false);
  // A handler set on this object comes first; the loop's shared one is only a fallback.
  if (!dragHandler)
    if (LoopManager* loop = LoopManager::Singleton.Get()) dragHandler = loop->dragHandler;
  // Subscribed from the start, though OnTap ignores touches until the shuffle is over.
  if (dragHandler)
    dragHandler->OnTouchStart().Subscribe([this](const eng::Vec3& p) { OnTap(p); }).AddTo(*this);
}

void BugGameManager::SetShuffleData(const ShuffleDataSet& data) {
  if (boxManager) boxManager->SetShuffleData(data);
}

eng::Camera* BugGameManager::GameCamera() const {
  return gameCamera ? gameCamera->gameObject().GetComponent<eng::Camera>() : nullptr;
}

eng::Coroutine BugGameManager::DelayStartGame() {
  co_await eng::Wait(OPENING_SECONDS);
  if (gameUI) {
    std::vector<SelectableElement*> items;
    for (const auto& item : throwItems)
      if (item) items.push_back(item.Get());
    gameUI->SetButton(items, false);
    gameUI->OnItemSelected.Subscribe([this](const eng::Ref<SelectableElement>& e) { GameStart(e); })
        .AddTo(*this);
  }
  SetGameState(GameState::Playing);
  SetPhase("Choose");
}

void BugGameManager::SetBool(const eng::Ref<eng::Animator>& anim, const char* name) {
  if (anim) anim->SetBool(name, true);
}

void BugGameManager::GameStart(const eng::Ref<SelectableElement>& element) {
  // The mode stays at start until the shuffle ends, so `bug` being set is what turns away a second
  // choice in the meantime.
  if (!IsPlaying() || mode != State::start || bug || !element) return;
  bug = eng::Ref<eng::GameObject>(&element->gameObject());
  bug->SetActive(true);
  if (gameCamera) gameCamera->MoveStart(0);
  SetPhase("Shuffle");
  Invoke("PutInBox", PUT_IN_BOX_DELAY);
}

void BugGameManager::PutInBox() {
  if (!bug || !boxManager) return;
  // Has to be read before the hop, which shrinks the insect to nothing; Crawl uses it to bring the
  // size back.
  bugScale = bug->transform().lossyScale().x;
  boxManager->PutBugInBox(*bug);
}

void BugGameManager::Update() {
  if (!boxManager) return;
  if (mode == State::start && boxManager->IsShuffleEnd()) {
    mode = State::game;
    if (gameCamera) gameCamera->MoveStart(1);
    SetBool(targetAnim, "Idle");
    StartCoroutine(VictimTurn());
    if (bTutorialOn && tutorialCanvas) tutorialCanvas->SetActive(true);
    SetPhase("Pick");
  } else if (mode == State::eat && boxManager->IsSelectEnd()) {
    // Set first so that this branch runs once; otherwise every later frame would schedule the
    // ending again.
    mode = State::end;
    SetBool(targetAnim, "Eat");
    if (phone) phone->SetActive(false);
    Invoke("SetBox", SET_BOX_DELAY);
    if (bClear) {
      StartCoroutine(Crawl());
      Invoke("Clear", OUTCOME_DELAY);
    } else {
      Invoke("GameOver", OUTCOME_DELAY);
      Invoke("Eat", EAT_DELAY);
    }
  }
}

eng::Coroutine BugGameManager::VictimTurn() {
  if (!targetAnim) co_return;
  eng::Transform& t = targetAnim->transform();
  // Brings an angle into the range above -360 up to 0: 90 becomes -270, -90 stays -90 and 0 stays
  // 0.
  auto normalise = [](float y) {
    y = std::fmod(y, 360.0f);
    if (y < 0.0f) y += 360.0f;
    return y > 0.0f ? std::fmod(y, 360.0f) - 360.0f : y;
  };
  float y = normalise(t.localEulerAngles().y);
  // Turns from 0 down through -90 to -180. A start such as 90, held as -270, is already past the
  // limit, so the loop is skipped and the half turn is set at once.
  while (y > -180.0f && targetAnim) {
    const eng::Vec3 e = t.localEulerAngles();
    t.SetLocalEulerAngles(eng::Vec3(e.x, y, e.z));
    y = normalise(y - TURN_SPEED * world().clock.DeltaTime());
    co_await eng::NextFrame{};
  }
  // The last step stops short of the half turn by up to one frame's worth: finish it.
  if (targetAnim) {
    const eng::Vec3 e = t.localEulerAngles();
    t.SetLocalEulerAngles(eng::Vec3(e.x, -180.0f, e.z));
  }
}

void BugGameManager::OnTap(const eng::Vec3& screen) {
  if (!IsPlaying() || mode != State::game || !boxManager) return;
  eng::Camera* cam = GameCamera();
  if (!cam) return;
  const int layer = eng::Layers::NameToLayer("Box");
  eng::RaycastHit hit;
  // Only the Box layer is tested, so colliders on other layers cannot block a tap.
  if (!eng::Physics::Raycast(cam->ScreenPointToRay(eng::Vec2(screen.x, screen.y)), hit,
                             TAP_DISTANCE, eng::Layers::Bit(layer)))
    return;
  // A collider on the layer that belongs to no box (or to none of the three) changes nothing.
  eng::GameObject* box = boxManager->BoxOf(hit.gameObject());
  if (!box) return;
  // Win or loss is decided here; the later steps only read bClear.
  bClear = boxManager->SelectBox(*box);
  SetBool(playerAnim, bClear ? "Dance" : "Miserable");
  if (bTutorialOn) {
    if (tutorialCanvas) tutorialCanvas->SetActive(false);
    StoredInt{StoreId::Save, KEY, defaultValue} = 1;
  }
  if (gameCamera) gameCamera->MoveStart(2);
  // Ends the picking, since OnTap accepts taps only in game mode, and lets Update watch for the
  // end of the selection.
  mode = State::eat;
  SetGameState(GameState::PreGameOver);
  SetPhase("Reveal");
  eng::Audio::Shared().Play("click");
}

void BugGameManager::SetBox() {
  eng::GameObject* box = boxManager ? boxManager->GetSelectBox() : nullptr;
  if (!box || !phone) return;
  eng::Transform& t = box->transform();
  // The box takes the hidden phone's place under the same parent. Parenting comes first because
  // the scale and position set next are relative to that parent.
  t.SetParent(phone->transform().parent(), false);
  t.SetLocalScale(eng::Vec3(BOX_IN_HAND_SCALE));
  t.SetLocalPosition(BOX_IN_HAND);
}

eng::Coroutine BugGameManager::Crawl() {
  co_await eng::Wait(CRAWL_WAIT);
  if (!bug || !faceTrans) co_return;
  eng::Transform& t = bug->transform();
  // Back to its size in the world, facing the face it climbs to.
  const eng::Transform* parent = t.parent();
  const float parentScale = parent ? parent->lossyScale().x : 1.0f;
  // Local size is the wanted world size over the parent's: 0.5 under a parent of 0.25 needs 2. A
  // parent scale of zero would divide by zero, so the saved size is used as it is.
  t.SetLocalScale(eng::Vec3(parentScale > 0.0f ? bugScale / parentScale : bugScale));
  eng::Audio::Shared().Play("whoosh", 0.5f);
  while (bug && faceTrans) {
    // Read again each frame, so the insect follows the face if the head moves.
    const eng::Vec3 f = faceTrans->position();
    const eng::Vec3 p = t.position();
    // Beyond reach there is a real direction to look along, and MoveTowards does not step past the
    // face.
    if (glm::length(f - p) > CRAWL_REACH) {
      t.SetRotation(eng::LookRotation(f - p));
      t.SetPosition(eng::MoveTowards(p, f, CRAWL_SPEED * world().clock.DeltaTime()));
      co_await eng::NextFrame{};
      continue;
    }
    t.SetPosition(f);
    // From here the insect is carried by the face, keeping its place in the world as the parent
    // changes.
    t.SetParent(&*faceTrans, true);
    break;
  }
}

// Scheduled only on the losing path, where the insect stays in its box.
void BugGameManager::Eat() {
  SetBool(targetAnim, "Smile");
  eng::Audio::Shared().Play("coin", 0.4f);
}

void BugGameManager::Clear() {
  SetBool(targetAnim, "Panic");
  if (gameCamera) gameCamera->MoveStart(3);
  eng::Audio::Shared().Play("slap");
  // The delay leaves the reaction and the last camera move on screen before the win is reported.
  Win(REPORT_DELAY);
}

void BugGameManager::GameOver() {
  if (gameCamera) gameCamera->MoveStart(3);
  eng::Audio::Shared().Play("fail", 0.6f);
  Lose(REPORT_DELAY);
}

}  // namespace mischief::shuffle

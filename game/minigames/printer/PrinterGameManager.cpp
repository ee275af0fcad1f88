/*
 * Runs a printer stage from set-up to result. Awake checks the template and deals out colours and
 * places; DelayStartGame plays the opening and then hands over control in the PlaceInk phase. From
 * there Update polls: full trays bring down the tube rack and start ConnectInkTube, where one
 * wrong tube loses at once and all tubes right wins. The result's timing is fixed at that moment,
 * and the print and camera coroutines run to the same schedule.
 */
#include "game/minigames/printer/PrinterGameManager.h"

#include <numeric>

#include "engine/audio/Audio.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/content/CharacterAnimations.h"
#include "game/core/EffectManager.h"
#include "game/core/GameHint.h"
#include "game/minigames/printer/PrinterTemplateCheck.h"
#include "game/toolkit/MyExtension.h"

namespace mischief::printer {

namespace {
// 0 .. n-1 in a random order.
std::vector<size_t> ShuffledIndexes(size_t n) {
  std::vector<size_t> out(n);
  std::iota(out.begin(), out.end(), size_t{0});
  MyExtension::Shuffle(out);
  return out;
}

void SetPositionY(eng::Transform& t, float y) {
  eng::Vec3 p = t.position();
  p.y = y;
  t.SetPosition(p);
}
}  // namespace

PrinterGameManager* PrinterGameManager::GetInstance() {
  // Null when there is no manager or the current one belongs to another game, so callers have to
  // test it.
  return dynamic_cast<PrinterGameManager*>(BaseGameManager::Instance());
}

void PrinterGameManager::Awake() {
  BaseGameManager::Awake();
  DefineEntry("ToConnectInkTubePhase", [this] { ToConnectInkTubePhase(); });
  DefineEntry("MoveInkTubeUp", [this] { MoveInkTubeUp(); });
  DefineEntry("WinGame", [this] { WinGame(0.0f); });
  DefineEntry("LoseGame", [this] { LoseGame(0.0f); });
  // Draggers and animator are switched off ahead of the template check, so a refused stage also
  // stays inert. The animator would start opening the lid as soon as it was enabled.
  SetDraggersEnabled(false);
  if (PrinterAnim) PrinterAnim->SetEnabled(false);

  templateError_ = CheckPrinterTemplate(*this);
  if (templateError_) {
    // Bad scene data is refused before anything is touched: the stage waits in Prepare, and
    // the level loop's skip and retry remain.
    eng::LogLine("Printer: template refused: " + *templateError_);
    return;
  }
  SetUpColor();
  eng::RenderSettings::ambientIntensity = 1.0f;
  SetUpInkCartridge();
  if (inkTubeContainer) SetPositionY(*inkTubeContainer, RACK_HIDDEN_Y);
  StartGame();
}

void PrinterGameManager::SetDraggersEnabled(bool enabled) {
  if (inkDragger) inkDragger->SetEnabled(enabled);
  if (tubeDragger) tubeDragger->SetEnabled(enabled);
}

void PrinterGameManager::SetUpColor() {
  // Shuffling the colours changes the look of each pair but not who belongs together: tube and
  // cartridge of a pair get the same colour, so matching colours leads to the right target.
  MyExtension::Shuffle(listColor);
  for (size_t i = 0; i < listInkTubePair.size() && i < listColor.size(); ++i) {
    const eng::Color c = listColor[i];
    InkTubePair& pair = listInkTubePair[i];
    if (pair.inkCartridge) pair.inkCartridge->SetColor(c);
    if (pair.inkTube) {
      pair.inkTube->SetUp(pair.inkCartridge.Get());
      pair.inkTube->SetColor(c);
    }
  }
}

void PrinterGameManager::SetUpInkCartridge() {
  // The slot orders come from the template's real counts, so any layout the check accepts
  // is addressed whole and never beyond its ends.
  std::vector<size_t> trays = ShuffledIndexes(listTrays.size());
  std::vector<size_t> spots = ShuffledIndexes(listInkSpot.size());
  // Each index is removed as it is dealt, so none is used twice. When a list runs out, the
  // remaining cartridges of that kind keep their template position.
  for (InkTubePair& pair : listInkTubePair) {
    InkCartridge* c = pair.inkCartridge.Get();
    if (!c) continue;
    eng::Transform& t = c->transform();
    if (c->isPlaced) {
      if (trays.empty()) continue;
      InkTray* tray = listTrays[trays.front()].Get();
      trays.erase(trays.begin());
      if (!tray) continue;
      t.SetPosition(tray->transform().position());
      // Marked here because these cartridges never pass through the dragger, which marks the tray
      // for the others.
      tray->IsOccupied = true;
    } else {
      if (spots.empty()) continue;
      eng::Transform* spot = listInkSpot[spots.front()].Get();
      spots.erase(spots.begin());
      if (!spot) continue;
      t.SetPosition(spot->position());
      // Shrunk to nothing until DelayStartGame pops it up.
      t.SetLocalScale(eng::Vec3(0.0f));
    }
    // Recorded after the move, since the dragger sends a missed drop back to this point.
    c->originPos = t.position();
  }
}

eng::Coroutine PrinterGameManager::DelayStartGame() {
  co_await eng::Wait(OPENING_WAIT);
  if (_hand) {
    // The callbacks run later and test this reference and the hand again before using them.
    eng::Ref<PrinterGameManager> self(this);
    eng::Transform& hand = *_hand;
    eng::Tweens::Move(hand, HAND_TAP, HAND_MOVE_SECONDS).SetLink(*this).OnComplete([self] {
      if (!self || !self->_hand) return;
      eng::Audio::Shared().Play("click");  // the lid's button
      eng::Audio::Shared().Play("door", 0.5f);
      eng::Tweens::Move(*self->_hand, HAND_EXIT, HAND_MOVE_SECONDS)
          .SetLink(*self)
          .OnComplete([self] {
            if (self && self->PrinterAnim) self->PrinterAnim->SetEnabled(true);
          });
    });
  } else if (PrinterAnim) {
    PrinterAnim->SetEnabled(true);
  }
  // The hand's tweens are not awaited: this wait starts together with the first move, not after
  // the last one.
  co_await eng::Wait(PLAY_AFTER_HAND);

  if (cameraRig) cameraRig->Glide(PLAY_VIEW, CAMERA_ZOOM_SECONDS);
  for (InkCartridge* c : GetListInkCartridges()) {
    if (c->isPlaced) continue;
    eng::Tweens::Scale(c->transform(), eng::Vec3(1.0f), POP_SECONDS)
        .SetEase(eng::Ease::OutBounce)
        .SetDelay(POP_DELAY)
        .SetLink(*this);
  }
  eng::Audio::Shared().Play("pop");  // the new cartridges pop up
  SetDraggersEnabled(true);
  // State and phase change with no wait between them, so Update can't see one without the other.
  SetGameState(GameState::Playing);
  gamePhase = GamePhase::PlaceInk;
  GameHint::Show("Drag the inks into the printer");
}

void PrinterGameManager::Update() {
  if (!IsPlaying()) return;
  if (gamePhase == GamePhase::ConnectInkTube) {
    CheckInkTubes();
  } else if (gamePhase == GamePhase::PlaceInk && CheckInkTrays()) {
    // A tray is marked occupied when its cartridge lands, so the phase changes after the snap, not
    // at the release.
    ToConnectInkTubePhase();
  }
}

bool PrinterGameManager::CheckInkTrays() const {
  // Empty references are skipped, so they can't block the phase; with no trays at all the check
  // passes.
  for (const auto& t : listTrays)
    if (t && !t->IsOccupied) return false;
  return true;
}

void PrinterGameManager::ToConnectInkTubePhase() {
  // Changed before the rack moves: Update would otherwise call this again on each pass and start
  // another tween.
  gamePhase = GamePhase::ConnectInkTube;
  if (!inkTubeContainer) return;
  eng::Ref<PrinterGameManager> self(this);
  eng::Tweens::MoveY(*inkTubeContainer, RACK_LANDED_Y, RACK_MOVE_SECONDS)
      .SetEase(eng::Ease::OutBounce)
      .SetLink(*this)
      .OnComplete([self] {
        if (!self) return;
        eng::Audio::Shared().Play("thud");
        // Waits for the landing because PrepareToConnect stores each end's current position as its
        // home; taken earlier, that would be a point in mid-air.
        self->rackLanded_ = true;
        GameHint::Show("Join each tube to its colour");
        for (InkTubePair& p : self->listInkTubePair)
          if (p.inkTube) p.inkTube->PrepareToConnect();
      });
}

void PrinterGameManager::CheckInkTubes() {
  bool allRight = true;
  for (const InkTubePair& p : listInkTubePair) {
    // A pair without a tube counts as Disconnected and so holds back the win.
    const InkTubeStatus s = p.inkTube ? p.inkTube->inkTubeStatus : InkTubeStatus::Disconnected;
    if (s == InkTubeStatus::Wrong) {
      GameHint::Hide();
      // Leaves Playing at once, so the same wrong tube isn't judged again during LOSE_DELAY.
      SetGameState(GameState::PreGameOver);
      eng::Audio::Shared().Play("buzz");  // the wrong colour: the prank is off
      if (victim) victim->SetTrigger(CharacterParams::LAUGH);
      LoseGame(LOSE_DELAY);
      return;
    }
    allRight = allRight && s == InkTubeStatus::Right;
  }
  if (!allRight) return;
  GameHint::Hide();
  MoveInkTubeUp();
  // Decided now; the print, the camera's move, then confetti and the report follow in time.
  const float confetti = PRINT_WAIT + WIN_AFTER_PRINT + WIN_CAMERA_SECONDS;
  // The report time comes first, then the confetti time, both counted from now. The sum mirrors
  // the waits in PrintSequence and WinSequence, so a change to those must be made here too.
  Win(confetti + CLEAR_REPORT_DELAY, confetti);
  // Nothing is left to drag; the fingers are kept off the print.
  SetDraggersEnabled(false);
  StartCoroutine(PrintSequence());
}

void PrinterGameManager::MoveInkTubeUp() {
  if (!inkTubeContainer) return;
  eng::Tweens::MoveY(*inkTubeContainer, RACK_GONE_Y, RACK_MOVE_SECONDS)
      .SetDelay(RACK_UP_DELAY)
      .SetLink(*this);
}

eng::Coroutine PrinterGameManager::PrintSequence() {
  co_await eng::Wait(PRINT_WAIT);
  if (PrinterAnim) {
    PrinterAnim->SetEnabled(true);
    PrinterAnim->SetTrigger(PRINT_TRIGGER);
  }
  eng::Audio::Shared().Play("print");
  // The victim sees what comes out.
  if (victim) victim->SetTrigger(CharacterParams::SURPRISED);
  eng::Audio::Shared().Play("giggle");
  // WinSequence does the waiting for WIN_AFTER_PRINT, then turns the camera.
  co_await WinSequence(WIN_AFTER_PRINT);
}

void PrinterGameManager::WinGame(float delay) {
  // The same schedule without the print: with a delay of 0 the camera starts at once and the
  // confetti comes after WIN_CAMERA_SECONDS.
  Win(delay + WIN_CAMERA_SECONDS + CLEAR_REPORT_DELAY, delay + WIN_CAMERA_SECONDS);
  SetDraggersEnabled(false);
  StartCoroutine(WinSequence(delay));
}

eng::Coroutine PrinterGameManager::WinSequence(float delay) {
  co_await eng::Wait(delay);
  // The camera turns to the print; the confetti and the report were timed to follow it.
  if (cameraRig) cameraRig->Glide(WIN_VIEW, WIN_CAMERA_SECONDS);
  co_await eng::Wait(WIN_HOLD);
}

void PrinterGameManager::LoseGame(float delay) {
  SetDraggersEnabled(false);
  // The draggers are locked immediately; only the report waits, for the caller's delay plus
  // FAILURE_REPORT_DELAY.
  Lose(delay + FAILURE_REPORT_DELAY);
}

eng::Coroutine PrinterGameManager::CRRestartGame(float delay) {
  SetDraggersEnabled(false);
  co_await eng::Wait(delay);
  eng::World& w = world();
  // Loading the active scene by its own name starts the stage afresh, with new shuffles from
  // Awake.
  w.LoadScene(w.ActiveSceneName());
}

std::vector<InkCartridge*> PrinterGameManager::GetListInkCartridges() const {
  // Built anew on each call with empty references dropped, so its indexes need not match those of
  // listInkTubePair.
  std::vector<InkCartridge*> out;
  for (const InkTubePair& p : listInkTubePair)
    if (p.inkCartridge) out.push_back(p.inkCartridge.Get());
  return out;
}

std::vector<InkTray*> PrinterGameManager::GetListInkTrays() const {
  std::vector<InkTray*> out;
  for (const auto& t : listTrays)
    if (t) out.push_back(t.Get());
  return out;
}

std::vector<eng::Transform*> PrinterGameManager::GetConnectableTransform() const {
  // Cartridges without a lid are left out, so this list can be shorter than the list of
  // cartridges.
  std::vector<eng::Transform*> out;
  for (InkCartridge* c : GetListInkCartridges())
    if (c->Lid()) out.push_back(&c->Lid()->transform());
  return out;
}

}  // namespace mischief::printer

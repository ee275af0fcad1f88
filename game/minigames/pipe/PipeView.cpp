/*
 * Tints one pipe with the water's colour, then hands the flow to the next. Joining an end to a
 * socket stores the socket's owner in connectedPipe, and detaching clears it. Fill reads that link
 * only after its own tint is done, so a joint changed meanwhile still counts; with no link, the
 * water comes out here and this piece reports the outcome.
 */
#include "game/minigames/pipe/PipeView.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "game/minigames/pipe/PipeGameManager.h"

namespace mischief::pipe {

eng::Subject<bool>& PipeView::ReachFinal() {
  static eng::Subject<bool> reachFinal;
  return reachFinal;
}

void PipeView::Awake() {
  if (pipeMesh) originalColor = pipeMesh->material().color();
  eng::Ref<PipeView> self(this);
  if (pipeConnectable) pipeConnectable->ownerPipe = self;
  if (PipeConnectPoint* end = pipeConnectPoint.Get()) {
    end->ownerPipe = self;
    // The callbacks hold a Ref and test it, so a call after the pipe is gone does nothing.
    end->OnConnected.AddListener(
        [self] {
          if (self) self->CheckConnectPipe();
        },
        LifeToken());
    // An end pulled out of its socket leads nowhere any more.
    end->OnDettached.AddListener(
        [self] {
          if (self) self->connectedPipe.Reset();
        },
        LifeToken());
  }
}

void PipeView::SetColor(const eng::Color& c) {
  if (pipeMesh) pipeMesh->material().SetColor(c);
  if (hose) hose->SetColor(c);
}

void PipeView::CheckConnectPipe() {
  PipeConnectPoint* end = pipeConnectPoint.Get();
  if (!end) return;
  if (PipeGameManager* game = PipeGameManager::GetInstance())
    game->MergeEffect(end->transform().position());
  // Anything other than a PipeConnectable, or nothing at all, casts to null and clears the link.
  auto* socket = dynamic_cast<PipeConnectable*>(end->connectedTransform.Get());
  connectedPipe = socket ? socket->ownerPipe : eng::Ref<PipeView>();
}

void PipeView::FillWater() {
  StartCoroutine(Fill());
}

eng::Coroutine PipeView::Fill() {
  PipeGameManager* game = PipeGameManager::GetInstance();
  if (game) game->Transiting(true);
  eng::Audio::Shared().Play("whoosh", 0.5f);
  float d = FILL_SECONDS;
  if (pipeMesh) {
    while (d > 0) {
      d -= world().clock.DeltaTime();
      // With 0.2 s left, k is 1 - 0.2 / 0.3, about 0.33; the clamp covers the last frame, when d
      // drops below zero.
      const float k = std::clamp(1.0f - d / FILL_SECONDS, 0.0f, 1.0f);
      SetColor(k >= 1.0f ? fillColor : originalColor + (fillColor - originalColor) * k);
      co_await eng::NextFrame();
    }
  }
  // Fetched again because frames may have passed since the first lookup.
  game = PipeGameManager::GetInstance();
  if (PipeView* next = connectedPipe.Get()) {
    next->FillWater();
    if (game) game->Transiting(true);
    co_return;
  }
  if (isFinalPipe) ReachFinal().OnNext(true);
  if (game && outputPosition) game->CreateDirtyWater(outputPosition->position());
  // Water spilled anywhere but on the rival: the prank is lost (the panel offers a retry), where
  // it used to wait in Transition for good.
  if (!isFinalPipe && game) game->EndGame(false);
}

}  // namespace mischief::pipe

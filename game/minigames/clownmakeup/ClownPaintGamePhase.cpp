/*
 * Measures how much of the face the brush has covered and ends the painting when Next is clicked.
 * Init hands the brush to the manager's dragger and listens to its PaintOnUV events, which drive
 * CheckProgress. End undoes this and reports to the manager.
 */
#include "game/minigames/clownmakeup/ClownPaintGamePhase.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "game/minigames/clownmakeup/ClownMakeUpGameManager.h"

namespace mischief::clownmakeup {

void ClownPaintGamePhase::Awake() {
  // The guide stays hidden until Init shows it.
  if (GuideLine) GuideLine->SetActive(false);
}

void ClownPaintGamePhase::Init(BaseGameManager& baseGameManager) {
  manager = dynamic_cast<ClownMakeUpGameManager*>(&baseGameManager);
  ClownMakeUpGameManager* m = manager.Get();
  if (!m) return;
  isInit = true;
  OnEnter.Invoke();
  m->SetPhase(phaseName);
  if (CMUPaintTool* brush = PaintTool.Get()) {
    brush->gameObject().SetActive(true);
    brush->transform().SetPosition(brushStart);
    m->SetPaintTool(*brush);
    brush->PaintOnUV.Subscribe([this](eng::Vec2 uv) { CheckProgress(uv); }).AddTo(*this);
  }
  if (GuideLine) GuideLine->SetActive(true);
  if (WashingGameUI* ui = m->gameUI.Get()) {
    ui->ShowNextBtn(false);
    // The nose phase hid the bar; the painting is what it measures.
    ui->Show();
    ui->HideSelectMenu();
    ui->SetPhase(phaseName);
    ui->SetProgress(0.0f);
    nextBtnDispose = ui->NextBtnClick.Subscribe([this](bool) { End(); });
    nextBtnDispose.AddTo(*this);
  }
}

void ClownPaintGamePhase::CheckProgress(eng::Vec2 uv) {
  ClownMakeUpGameManager* m = manager.Get();
  if (ended_ || !m) return;
  // Truncation picks the cell: (0.585, 0.42) falls into cell (5, 4).
  const std::pair<int, int> cell{static_cast<int>(std::trunc(GRID * uv.x)),
                                 static_cast<int>(std::trunc(GRID * uv.y))};
  // The insert fails for a cell already painted, so rubbing one spot adds no progress and no
  // sound.
  if (!PaintedList.insert(cell).second) return;
  eng::Audio::Shared().Play("squish", 0.4f);
  // With 10 required, the eighth new cell gives 0.8 and offers Next. The value isn't capped: 12
  // cells give 1.2.
  progress = static_cast<float>(PaintedList.size()) / static_cast<float>(requiredPaint);
  if (m->gameUI) m->gameUI->SetProgress(progress);
  if (progress >= NEXT_AT) {
    if (m->gameUI) m->gameUI->ShowNextBtn(true);
    for (const auto& r : guideLineRenderer)
      if (r) r->material().SetColor(GUIDE_DONE);
  }
}

void ClownPaintGamePhase::Execute() {
  ClownMakeUpGameManager* m = manager.Get();
  if (ended_ || !m || !m->victimFace || !PaintTool) return;
  // The eyes are given the brush's position at each Execute until the phase ends.
  m->victimFace->SetEyeMovement(PaintTool->transform().position());
}

void ClownPaintGamePhase::End() {
  // A phase that never had its Init can't end, and a second call does nothing.
  if (ended_ || !isInit) return;
  ended_ = true;
  nextBtnDispose.Dispose();
  OnExit.Invoke();
  if (PaintTool) PaintTool->gameObject().SetActive(false);
  if (GuideLine) GuideLine->SetActive(false);
  if (ClownMakeUpGameManager* m = manager.Get()) {
    // The brush stops with the painting: no stroke, no cell and no Next button mid-prank.
    m->DeactiveDragger();
    if (m->gameUI) m->gameUI->Hide();
    if (m->gameUI) m->gameUI->ShowNextBtn(false);
  }
  eng::Audio::Shared().Play("pop");
  AbstractGamePhase::End();
  gameObject().SetActive(false);
}

}  // namespace mischief::clownmakeup

/*
 * Fills the menu with the manager's noses and turns the player's choice into the nose worn on the
 * face. A selection leads to SelectNose, which launches a copy and ends the phase at once, so the
 * flight goes on while the painting begins.
 */
#include "game/minigames/clownmakeup/ClownNoseGamePhase.h"

#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/clownmakeup/ClownMakeUpGameManager.h"

namespace mischief::clownmakeup {

void ClownNoseGamePhase::Init(BaseGameManager& baseGameManager) {
  manager = dynamic_cast<ClownMakeUpGameManager*>(&baseGameManager);
  ClownMakeUpGameManager* m = manager.Get();
  if (!m) return;
  isInit = true;
  m->SetPhase(phaseName);
  if (WashingGameUI* ui = m->gameUI.Get()) {
    ui->ShowNextBtn(false);
    ui->Show();
    ui->SetPhase(phaseName);
    ui->HideProgressBar();
    std::vector<SelectableElement*> items;
    for (const auto& n : m->noses)
      if (n) items.push_back(n.Get());
    ui->SetButton(items, false);
    ui->OnItemSelected
        .Subscribe([this](const eng::Ref<SelectableElement>& item) {
          if (auto* nose = dynamic_cast<ClownNose*>(item.Get())) SelectNose(*nose);
        })
        .AddTo(*this);
  }
  if (m->dragger) m->dragger->gameObject().SetActive(false);
}

void ClownNoseGamePhase::SelectNose(ClownNose& nose) {
  ClownMakeUpGameManager* m = manager.Get();
  // Once a nose is chosen, further selections do nothing, so only one copy is made.
  if (ended_ || !m || !m->victimFace || !nose.model) return;
  ClownFace& face = *m->victimFace;
  eng::GameObject& copy = nose.model.Instantiate(&m->transform());
  // The start is a world position but NoseOnHead is in the head bone's space, so the copy is
  // placed first, then attached, then moved locally.
  copy.transform().SetPosition(m->NoseStart());
  face.StickToTheHead(copy);
  eng::Tweens::MoveLocal(copy.transform(), m->NoseOnHead(), STICK_SECONDS);
  m->noseWorn = &copy;
  eng::Audio::Shared().Play("pop");
  End();
}

void ClownNoseGamePhase::End() {
  if (ended_) return;
  ended_ = true;
  // The UI is hidden before the base End, since the painting's Init shows the same UI again.
  if (ClownMakeUpGameManager* m = manager.Get())
    if (m->gameUI) m->gameUI->Hide();
  AbstractGamePhase::End();
  gameObject().SetActive(false);
}

}  // namespace mischief::clownmakeup

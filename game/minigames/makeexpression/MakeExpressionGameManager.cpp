/*
 * Runs the expression stage. Init chooses the face and its expression; after the opening wait,
 * DelayStartGame builds the sliders, sets the fixed shapes and lets play begin. From then on
 * Update judges each release of the finger, while LateUpdate writes the sliders' values onto the
 * face. Init has to come before that wait ends, because SetupExpression does nothing without a
 * target and stage data.
 */
#include "game/minigames/makeexpression/MakeExpressionGameManager.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/content/EmojiPictures.h"
#include "game/minigames/makeexpression/ExpressionRegions.h"
#include "game/minigames/makeexpression/MakeExpressionUI.h"

namespace mischief::makeexpression {

MakeExpressionGameManager* MakeExpressionGameManager::GetInstance() {
  // Gives null when the running manager is of another kind, so callers must test the result.
  return dynamic_cast<MakeExpressionGameManager*>(BaseGameManager::Instance());
}

void MakeExpressionGameManager::Awake() {
  BaseGameManager::Awake();
  StartGame();
}

void MakeExpressionGameManager::Init(const MakeExpressionDataSet& data) {
  // Shows the chosen face alone; an index outside the list hides them all and leaves target as it
  // was.
  for (size_t i = 0; i < allTarget.size(); ++i)
    if (allTarget[i]) allTarget[i]->gameObject().SetActive(static_cast<int>(i) == data.TargetIndex);
  if (data.TargetIndex >= 0 && static_cast<size_t>(data.TargetIndex) < allTarget.size())
    target = allTarget[static_cast<size_t>(data.TargetIndex)];
  stageData = Expressions::Find(data.stageData.path);
  if (stageData)
    if (MakeExpressionUI* ui = MakeExpressionUI::Instance())
      ui->UpdateEmoji(EmojiPictures::Draw(stageData->emojiIcon), stageData->emojiText);
}

eng::Coroutine MakeExpressionGameManager::DelayStartGame() {
  co_await eng::Wait(OPENING);
  SetupExpression();
  UpdateAdditionExpression();
  if (MakeExpressionUI* ui = MakeExpressionUI::Instance()) ui->EnableTutorial();
  // Set last: Update ignores the finger until then, so no release is judged before the sliders
  // exist.
  SetGameState(GameState::Playing);
}

// One slider object per slider of the expression, on its region of the chosen face.
void MakeExpressionGameManager::SetupExpression() {
  MakeExpressionTarget* face = target.Get();
  if (!face || !stageData || !face->head || !face->faceMesh || !face->faceMesh->mesh) return;
  const eng::Mesh& mesh = *face->faceMesh->mesh;
  face->sliders.clear();
  for (const ExpressionData& d : stageData->expressionData) {
    const ExpressionRegion* region = FindRegion(d.region);
    if (!region) continue;
    eng::GameObject& go =
        eng::GameObject::Create(std::string("Slider_") + region->name, face->head.Get());
    go.transform().SetLocalPosition(region->anchor);
    auto& slider = go.AddComponent<ExpressionSlider>();
    slider.shortSliderBar = region->shortSliderBar;
    // Names become indexes of this face's mesh once, here, so the update in each frame needs no
    // search by name.
    for (const char* k : region->upperKeys) slider.UpperKeys.push_back(mesh.BlendShapeIndex(k));
    for (const char* k : region->lowerKeys) slider.LowerKeys.push_back(mesh.BlendShapeIndex(k));
    // Must be done before the slider's Start runs, since that is where the default becomes the
    // current value.
    slider.SetUpValue(d.defaultValue, d.rightValue);
    face->sliders.emplace_back(&slider);
  }
}

void MakeExpressionGameManager::UpdateAdditionExpression() {
  if (!stageData || !target || !target->faceMesh) return;
  // Data values run from 0 to 1 and weights to 100, so 0.4 becomes 40. These are written once,
  // unlike the sliders' shapes.
  for (const AdditionExpressionData& a : stageData->additionExpressionData)
    target->faceMesh->SetBlendShapeWeight(a.shapeKey, a.defaultValue * 100.0f);
}

bool MakeExpressionGameManager::CheckIsRight() const {
  if (!target) return false;
  for (const auto& s : target->sliders)
    if (s && !s->IsRight()) return false;
  return true;
}

void MakeExpressionGameManager::Update() {
  if (!IsPlaying()) return;
  const eng::Input& input = world().System<eng::Input>();
  MakeExpressionUI* ui = MakeExpressionUI::Instance();
  if (input.GetMouseButtonDown(0)) {
    if (ui) ui->DisableTutorial();
    eng::Audio::Shared().Play("squeak", 0.5f);  // the face stretches under the finger
  }
  if (input.GetMouseButtonUp(0)) {
    // Any release counts, wherever the finger was, so one slider still out of range is enough to
    // keep the stage going.
    if (CheckIsRight()) WinGame(0.0f);
    if (ui) ui->DisableTutorial();
  }
}

// After the frame's animation: the sliders' shapes are the face's last word.
void MakeExpressionGameManager::LateUpdate() {
  if (!target || !target->faceMesh) return;
  for (const auto& s : target->sliders)
    if (s) s->UpdateFacial(*target->faceMesh);
}

void MakeExpressionGameManager::WinGame(float delay) {
  // Only the bars go away. The sliders stay in the list, so LateUpdate keeps holding the finished
  // expression on the face.
  if (target)
    for (const auto& s : target->sliders)
      if (s) s->Hide();
  if (MakeExpressionUI* ui = MakeExpressionUI::Instance()) ui->HideEmoji();
  eng::Audio::Shared().Play("win");
  Win(delay + CLEAR_AFTER_CONFETTI, delay);
}

}  // namespace mischief::makeexpression

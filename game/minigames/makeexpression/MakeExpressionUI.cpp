/*
 * Runs the expression screen: it makes slider bars on request, pins them to points of the 3D view,
 * and shows or hides the emoji card and the hint. A bar is first created under expressionRoot at
 * the canvas corner, then moved by PlaceAt.
 */
#include "game/minigames/makeexpression/MakeExpressionUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/core/UiKit.h"

namespace mischief::makeexpression {
namespace {
using eng::Color;
using eng::Vec2;
eng::RectTransform& RectOf(eng::GameObject& go) {
  return *go.GetComponent<eng::RectTransform>();
}
}  // namespace

void MakeExpressionUI::Awake() {
  // The previous screen is destroyed before the static reference moves to this one; the check
  // against this keeps a screen from destroying itself.
  if (MakeExpressionUI* old = instance_.Get(); old && old != this)
    eng::DestroyNow(old->gameObject());
  instance_ = eng::Ref<MakeExpressionUI>(this);
  if (tutorial) tutorial->SetActive(false);
}

// Needs expressionRoot to be set. The running count keeps names distinct: ExpressionBar0,
// ExpressionBar1 and so on.
MySlider& MakeExpressionUI::CreateBar(float width) {
  eng::GameObject& root =
      eng::CreateUiObject("ExpressionBar" + std::to_string(bars_++), *expressionRoot);
  UiKit::Place(root, Vec2(0.0f), Vec2(0.0f), Vec2(width, 90.0f));
  eng::Image& track = UiKit::CreatePanel("Track", root, Color(0.1f, 0.1f, 0.16f, 0.55f), 20.0f);
  UiKit::Place(track.gameObject(), Vec2(0.5f), Vec2(0.0f), Vec2(width, 26.0f));
  // Touches land on the thin track, a child of the object that holds the slider.
  track.raycastTarget = true;
  // The handle travels inside a slide area inset by its half width, so it stays on the bar.
  eng::GameObject& area = eng::CreateUiObject("HandleArea", root);
  RectOf(area).Stretch();
  // On a stretched element this is taken off the parent's width: a 520 bar leaves 450 of travel,
  // 35 at each end for the 72-wide handle.
  RectOf(area).sizeDelta = Vec2(-70.0f, 0.0f);
  eng::Image& handle = UiKit::CreatePanel("Handle", area, MySlider::WRONG_COLOR, 36.0f);
  UiKit::Place(handle.gameObject(), Vec2(0.5f), Vec2(0.0f), Vec2(72.0f, 72.0f));
  auto& slider = root.AddComponent<eng::Slider>();
  slider.handleRect = eng::Ref<eng::RectTransform>(&RectOf(handle.gameObject()));
  slider.targetGraphic = eng::Ref<eng::Graphic>(&track);
  auto& my = root.AddComponent<MySlider>();
  my.rect = eng::Ref<eng::RectTransform>(&RectOf(root));
  my.handle = eng::Ref<eng::Image>(&handle);
  return my;
}

// Converts world to screen to canvas units once, so it must be called again if the camera or the
// point moves. With no camera or canvas the bar stays where it was.
void MakeExpressionUI::PlaceAt(MySlider& bar, const eng::Vec3& world) const {
  if (!_camera || !_canvas) return;
  const eng::Vec3 s = _camera->WorldToScreenPoint(world);
  const Vec2 at = _canvas->ScreenToCanvas(Vec2(s.x, s.y));
  eng::RectTransform& r = RectOf(bar.gameObject());
  // Anchored to the lower left corner, the position can be the canvas point itself; this relies on
  // expressionRoot filling the whole screen.
  r.anchorMin = r.anchorMax = Vec2(0.0f);
  r.anchoredPosition = at;
}

// The card is shown last, after its picture and caption are in place.
void MakeExpressionUI::UpdateEmoji(const eng::Sprite& icon, const std::string& text) {
  if (emojiIcon) emojiIcon->sprite = icon;
  if (emojiText) emojiText->text = text;
  if (emojiRoot) emojiRoot->SetActive(true);
}

void MakeExpressionUI::HideEmoji() {
  if (emojiRoot) emojiRoot->SetActive(false);
}

void MakeExpressionUI::EnableTutorial() {
  if (tutorial) tutorial->SetActive(true);
}

void MakeExpressionUI::DisableTutorial() {
  if (tutorial) tutorial->SetActive(false);
}

}  // namespace mischief::makeexpression

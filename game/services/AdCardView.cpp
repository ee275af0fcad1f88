/*
 * Builds and drives the ad card but keeps no time itself: the caller passes the seconds left and
 * the right to close to SetProgress, and a press on the button goes to the callback given to
 * Create. That callback has to lead to Hide, because the press alone does not take the card down.
 * Show comes before SetProgress, since it stores the rewarded flag that picks the text at zero.
 */
#include "game/services/AdCardView.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mischief {

namespace {

// Positions count from the parent's top centre, so a negative y moves the label down.
eng::Text& AddLabel(eng::GameObject& parent, const std::string& name, const std::string& text,
                    eng::Vec2 pos, eng::Vec2 size, float fontSize) {
  eng::GameObject& go = eng::CreateUiObject(name, parent);
  auto* rt = go.GetComponent<eng::RectTransform>();
  rt->anchorMin = rt->anchorMax = eng::Vec2(0.5f, 1.0f);
  rt->pivot = eng::Vec2(0.5f, 1.0f);
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  auto& label = go.AddComponent<eng::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = eng::Color(1.0f);
  return label;
}

}  // namespace

AdCardView& AdCardView::Create(std::function<void()> onClose) {
  eng::GameObject& root = eng::GameObject::Create("AdCard");
  auto& canvas = root.AddComponent<eng::Canvas>();
  canvas.sortOrder = SORT_ORDER;
  canvas.SetAdaptive();
  eng::DontDestroyOnLoad(root);

  // The backdrop takes every touch, so nothing of the game under the card can be pressed.
  eng::GameObject& backdrop = eng::CreateUiObject("AdBackdrop", root);
  backdrop.GetComponent<eng::RectTransform>()->FillScreen();
  backdrop.AddComponent<eng::Image>().color = eng::Color(0.10f, 0.11f, 0.16f, 1.0f);

  auto& view = root.AddComponent<AdCardView>();
  view.title_ =
      &AddLabel(root, "AdTitle", "Advertisement", {0.0f, -260.0f}, {900.0f, 120.0f}, 72.0f);
  view.title_->bold = true;
  view.countdown_ = &AddLabel(root, "AdCountdown", "", {0.0f, -900.0f}, {900.0f, 160.0f}, 120.0f);

  eng::GameObject& close = eng::CreateUiObject(CLOSE_BUTTON_NAME, root);
  auto* rt = close.GetComponent<eng::RectTransform>();
  rt->anchorMin = rt->anchorMax = eng::Vec2(1.0f, 1.0f);
  rt->pivot = eng::Vec2(1.0f, 1.0f);
  rt->anchoredPosition = eng::Vec2(-40.0f, -80.0f);
  rt->sizeDelta = eng::Vec2(140.0f, 140.0f);
  close.AddComponent<eng::Image>().color = eng::Color(0.9f, 0.9f, 0.9f, 1.0f);
  auto& button = close.AddComponent<eng::Button>();
  // The listener owns the callback from here on; with an empty one a press does nothing.
  button.onClick.AddListener([onClose = std::move(onClose)] {
    if (onClose) onClose();
  });
  eng::Text& x = AddLabel(close, "AdCloseLabel", "X", {0.0f, 0.0f}, {140.0f, 140.0f}, 80.0f);
  x.color = eng::Color(0.1f, 0.1f, 0.1f, 1.0f);
  x.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  view.closeButton_ = &close;

  root.SetActive(false);
  return view;
}

void AdCardView::Show(bool rewarded) {
  rewarded_ = rewarded;
  if (title_)
    title_->text = rewarded ? "Advertisement - watch to the end for your reward" : "Advertisement";
  gameObject().SetActive(true);
}

void AdCardView::Hide() {
  gameObject().SetActive(false);
}

void AdCardView::SetProgress(double remaining, bool closable) {
  if (countdown_) {
    // Rounding up keeps a number on screen until the time is really over: 2.1 shows 3 and 0.4
    // shows 1. Zero or less gives the end text, which is blank for an ad without a reward.
    int secs = static_cast<int>(std::ceil(std::max(0.0, remaining)));
    countdown_->text = secs > 0 ? std::to_string(secs) : (rewarded_ ? "Reward earned" : "");
  }
  // The network calls this on every frame the card is up, so the button is touched only when its
  // state changes.
  if (auto* close = closeButton_.Get(); close && close->activeSelf() != closable)
    close->SetActive(closable);
}

bool AdCardView::Visible() const {
  return gameObject().activeSelf();
}

}  // namespace mischief

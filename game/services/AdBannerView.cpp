/*
 * Puts the banner on a canvas of its own and keeps it in place from frame to frame. Create builds
 * the whole tree but switches off only the strip, and SetVisible toggles that strip alone, so
 * LateUpdate on the root can go on following the bottom inset. The static helpers need no
 * instance: PixelHeight converts the strip's height to window pixels and ReserveSlot passes that
 * figure to Screen.
 */
#include "game/services/AdBannerView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mischief {

AdBannerView& AdBannerView::Create() {
  eng::GameObject& root = eng::GameObject::Create("AdBannerCanvas");
  auto& canvas = root.AddComponent<eng::Canvas>();
  canvas.sortOrder = SORT_ORDER;
  canvas.scaleMode = eng::Canvas::ScaleMode::Expand;
  eng::DontDestroyOnLoad(root);

  eng::GameObject& strip = eng::CreateUiObject(NAME, root);
  auto* rt = strip.GetComponent<eng::RectTransform>();
  rt->anchorMin = eng::Vec2(0.0f, 0.0f);
  rt->anchorMax = eng::Vec2(1.0f, 0.0f);
  rt->pivot = eng::Vec2(0.5f, 0.0f);
  rt->sizeDelta = eng::Vec2(0.0f, HEIGHT);
  auto& image = strip.AddComponent<eng::Image>();
  image.color = eng::Color(0.0f, 0.0f, 0.0f, 1.0f);

  eng::GameObject& label = eng::CreateUiObject("AdBannerLabel", strip);
  label.GetComponent<eng::RectTransform>()->Stretch();
  auto& text = label.AddComponent<eng::Text>();
  text.text = "Ad";
  text.fontSize = 56.0f;
  text.color = eng::Color(0.75f, 0.75f, 0.75f, 1.0f);

  auto& view = root.AddComponent<AdBannerView>();
  view.strip_ = &image;
  strip.SetActive(false);
  return view;
}

void AdBannerView::SetBackground(eng::Color color) {
  if (strip_) strip_->color = color;
}

void AdBannerView::SetVisible(bool visible) {
  if (strip_) strip_->gameObject().SetActive(visible);
}

bool AdBannerView::Visible() const {
  return strip_ && strip_->gameObject().activeSelf();
}

float AdBannerView::PixelHeight() {
  // The smaller ratio lets a 1080 x 1920 layout fit whole: a 540 x 1920 window gives min(0.5, 1) =
  // 0.5, so the strip takes 85 pixels.
  const float scale = std::min(static_cast<float>(eng::Screen::Width()) / 1080.0f,
                               static_cast<float>(eng::Screen::Height()) / 1920.0f);
  return HEIGHT * scale;
}

void AdBannerView::ReserveSlot(bool reserve) {
  eng::Screen::Insets reserved;
  if (reserve) reserved.bottom = PixelHeight();
  eng::Screen::SetReservedInsets(reserved);
}

// Every frame: the window may have changed its size or the device its insets.
void AdBannerView::LateUpdate() {
  const auto* canvas = gameObject().GetComponent<eng::Canvas>();
  if (!strip_ || !canvas) return;
  // The inset is divided by the canvas scale to get canvas units: 60 at a scale of 0.5 lifts the
  // strip by 120.
  if (auto* rt = strip_->gameObject().GetComponent<eng::RectTransform>())
    rt->anchoredPosition.y = eng::Screen::DeviceInsets().bottom / canvas->ScaleFactor();
}

}  // namespace mischief

#include "game/services/AdBannerView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mischief {

AdBannerView& AdBannerView::Create() {
  eng::GameObject& root = eng::GameObject::Create("AdBannerCanvas");
  root.AddComponent<eng::Canvas>().sortOrder = SORT_ORDER;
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
  root.SetActive(false);
  return view;
}

void AdBannerView::SetBackground(eng::Color color) {
  if (strip_) strip_->color = color;
}

void AdBannerView::SetVisible(bool visible) {
  gameObject().SetActive(visible);
}

bool AdBannerView::Visible() const {
  return gameObject().activeSelf();
}

}  // namespace mischief

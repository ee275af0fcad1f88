/*
 * Builds the game's widgets from engine objects: the helpers create an object, add a component and
 * set its look, while size and position come from Place or from stretching over the parent.
 * CreateButton is composed from the panel and text helpers. AddRewardMark later finds that
 * button's label again by name, so the two depend on the same naming rule.
 */
#include "game/core/UiKit.h"

#include "engine/audio/Audio.h"

namespace mischief::UiKit {

eng::GameObject& CreateCanvas(const std::string& name, int sortOrder) {
  eng::GameObject& go = eng::GameObject::Create(name);
  auto& canvas = go.AddComponent<eng::Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.SetAdaptive();
  return go;
}

// Both anchors get the same point, so sizeDelta is the size itself and does not follow the
// parent's. The pivot is the point of the rect that lands on the anchor plus the offset.
void Place(eng::GameObject& ui, eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size,
           eng::Vec2 pivot) {
  auto& rt = ui.GetOrAddComponent<eng::RectTransform>();
  rt.anchorMin = anchor;
  rt.anchorMax = anchor;
  rt.pivot = pivot;
  rt.anchoredPosition = offset;
  rt.sizeDelta = size;
}

eng::GameObject& CreateFullScreen(const std::string& name, eng::GameObject& parent) {
  eng::GameObject& go = eng::CreateUiObject(name, parent);
  go.GetComponent<eng::RectTransform>()->Stretch();
  return go;
}

eng::Image& CreatePanel(const std::string& name, eng::GameObject& parent, eng::Color color,
                        float cornerRadius) {
  eng::GameObject& go = eng::CreateUiObject(name, parent);
  auto& image = go.AddComponent<eng::Image>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  return image;
}

eng::Text& CreateText(const std::string& name, eng::GameObject& parent, const std::string& text,
                      float fontSize, eng::Color color, bool bold) {
  eng::GameObject& go = eng::CreateUiObject(name, parent);
  auto& label = go.AddComponent<eng::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.bold = bold;
  label.outlineColor = eng::Color(0.05f, 0.05f, 0.10f, 0.85f);
  // The outline grows with the letters: a 64-unit label gets 3.84 units.
  label.outlineWidth = fontSize * 0.06f;
  return label;
}

eng::Button& CreateButton(const std::string& name, eng::GameObject& parent,
                          const std::string& label, eng::Color color,
                          std::function<void()> onClick) {
  eng::Image& body = CreatePanel(name, parent, color, 48.0f);
  eng::GameObject& go = body.gameObject();
  auto& button = go.AddComponent<eng::Button>();
  button.onClick.AddListener([] { eng::Audio::Shared().Play("click"); }, go.LifeToken());
  // An empty function is not added, because calling one throws std::bad_function_call. A button
  // without a handler still plays its click.
  if (onClick) button.onClick.AddListener(std::move(onClick), go.LifeToken());
  // AddRewardMark searches for exactly this name. If the button or the label is renamed in
  // between, the button is treated as a picture card.
  eng::Text& text = CreateText(name + "Label", go, label, 64.0f);
  text.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  return button;
}

void AddRewardMark(eng::Button& button) {
  eng::GameObject& go = button.gameObject();
  eng::GameObject* label = nullptr;
  for (eng::Transform* child : go.transform().children())
    if (child->gameObject().name == go.name + "Label") label = &child->gameObject();
  eng::Image& mark = CreatePanel("RewardMark", go, GOLD, 24.0f);
  if (label) {
    // Inside the button, left of its label, which moves over: the mark never covers a letter.
    constexpr float WIDTH = 84.0f, MARGIN = 18.0f;
    // Anchored and pivoted at the middle of the left edge, so the mark covers 18 to 102 units from
    // that edge at any button width.
    Place(mark.gameObject(), eng::Vec2(0.0f, 0.5f), eng::Vec2(MARGIN, 0.0f), eng::Vec2(WIDTH, 56),
          eng::Vec2(0.0f, 0.5f));
    auto* rt = label->GetComponent<eng::RectTransform>();
    // The label is stretched, so its size is relative to the button: it moves right by 51 and
    // loses 120 units of width. On a 400-unit button, with a centred pivot, it then covers 111 to
    // 391, clear of the mark's end at 102.
    rt->anchoredPosition.x = (WIDTH + MARGIN) * 0.5f;
    rt->sizeDelta.x = -(WIDTH + MARGIN) - MARGIN;
    if (auto* text = label->GetComponent<eng::Text>()) {
      // With 120 units less width, a long label is to shrink on one line instead of breaking into
      // two.
      text->wrap = false;
      text->bestFit = true;
    }
  } else {
    // A picture card: the mark sits on its top-left corner.
    Place(mark.gameObject(), eng::Vec2(0.0f, 1.0f), eng::Vec2(-10.0f, 10.0f), eng::Vec2(110, 64),
          eng::Vec2(0.0f, 1.0f));
  }
  eng::Text& text = CreateText("RewardMarkLabel", mark.gameObject(), "AD", label ? 36.0f : 40.0f,
                               eng::Color(0.15f, 0.1f, 0.0f, 1.0f));
  // CreateText gives each label a dark outline; these letters are dark themselves, so it is taken
  // off again.
  text.outlineWidth = 0.0f;
  text.gameObject().GetComponent<eng::RectTransform>()->Stretch();
}

}  // namespace mischief::UiKit

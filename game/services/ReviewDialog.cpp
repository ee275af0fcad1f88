/*
 * Builds the rating prompt in code and reports its outcome at most once. Open stacks a dimmed
 * cover, then a panel with the message and two buttons, under one new root canvas, so destroying
 * the root removes everything. The callback waits in closed_: a button reaches it through Close,
 * any other end through OnDestroy, and whichever comes first empties it.
 */
#include "game/services/ReviewDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mischief {
namespace {

eng::GameObject& Panel(const std::string& name, eng::GameObject& parent, eng::Vec2 pos,
                       eng::Vec2 size, eng::Color color) {
  eng::GameObject& go = eng::CreateUiObject(name, parent);
  auto* rt = go.GetComponent<eng::RectTransform>();
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  auto& image = go.AddComponent<eng::Image>();
  image.color = color;
  image.cornerRadius = 24.0f;
  return go;
}

eng::Text& Label(eng::GameObject& parent, const std::string& text, float size) {
  eng::GameObject& go = eng::CreateUiObject("Label", parent);
  auto* rt = go.GetComponent<eng::RectTransform>();
  // Anchored to the parent's corners, the text takes the parent's size less 40 in width and 20 in
  // height: a 360 by 150 button leaves 320 by 130.
  rt->anchorMin = {0.0f, 0.0f};
  rt->anchorMax = {1.0f, 1.0f};
  rt->sizeDelta = {-40.0f, -20.0f};
  auto& label = go.AddComponent<eng::Text>();
  label.text = text;
  label.fontSize = size;
  label.color = eng::Color(0.15f, 0.12f, 0.2f, 1.0f);
  return label;
}

}  // namespace

ReviewDialog& ReviewDialog::Open(std::function<void(const std::string&)> closed) {
  eng::GameObject& root = eng::GameObject::Create("ReviewDialog");
  auto& canvas = root.AddComponent<eng::Canvas>();
  canvas.sortOrder = 1000;
  canvas.SetAdaptive();
  auto& dialog = root.AddComponent<ReviewDialog>();
  dialog.closed_ = std::move(closed);

  // The dim covers the whole screen and catches touches, so nothing behind reacts.
  eng::GameObject& dim = eng::CreateUiObject("Dim", root);
  auto* dimRect = dim.GetComponent<eng::RectTransform>();
  dimRect->anchorMin = {0.0f, 0.0f};
  dimRect->anchorMax = {1.0f, 1.0f};
  dimRect->sizeDelta = {0.0f, 0.0f};
  dimRect->ignoreSafeArea = true;
  dim.AddComponent<eng::Image>().color = eng::Color(0.0f, 0.0f, 0.0f, 0.55f);

  eng::GameObject& panel =
      Panel("Panel", root, {0.0f, 0.0f}, {860.0f, 620.0f}, eng::Color(1.0f, 0.97f, 0.9f, 1.0f));
  eng::GameObject& message = eng::CreateUiObject("Message", panel);
  auto* mrt = message.GetComponent<eng::RectTransform>();
  mrt->anchoredPosition = {0.0f, 110.0f};
  mrt->sizeDelta = {800.0f, 300.0f};
  Label(message, MESSAGE, 56.0f);

  // Centres at x -200 and 200 with a width of 360 leave a gap of 40 between the two buttons, so a
  // wider button needs new positions.
  auto button = [&](const char* name, const char* text, eng::Vec2 pos, eng::Color color) {
    eng::GameObject& go = Panel(name, panel, pos, {360.0f, 150.0f}, color);
    Label(go, text, 60.0f).bold = true;
    return &go.AddComponent<eng::Button>();
  };
  dialog.rate_ =
      button("ReviewRate", RATE_LABEL, {-200.0f, -190.0f}, eng::Color(1.0f, 0.78f, 0.2f, 1.0f));
  dialog.later_ =
      button("ReviewLater", LATER_LABEL, {200.0f, -190.0f}, eng::Color(0.85f, 0.85f, 0.88f, 1.0f));
  // The listeners hold a Ref, which tests false once the dialog is gone, so a late click does
  // nothing.
  eng::Ref<ReviewDialog> self(&dialog);
  dialog.rate_->onClick.AddListener([self] {
    if (self) self->Close("rate");
  });
  dialog.later_->onClick.AddListener([self] {
    if (self) self->Close("later");
  });
  return dialog;
}

void ReviewDialog::Close(const std::string& choice) {
  // closed_ is emptied before the call, so a second click, or the OnDestroy that follows Destroy,
  // finds nothing to run and "gone" never follows "rate".
  if (auto fn = std::exchange(closed_, nullptr)) fn(choice);
  eng::Destroy(gameObject());
}

void ReviewDialog::OnDestroy() {
  if (auto fn = std::exchange(closed_, nullptr)) fn("gone");
}

}  // namespace mischief

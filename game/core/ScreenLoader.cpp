/*
 * Builds the retry screen in code, keeps it as a template and hands out copies. The first request
 * for a copy also registers and loads the template.
 */
#include "game/core/ScreenLoader.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/core/RetryScreen.h"
#include "game/core/UiKit.h"

namespace mischief::ScreenLoader {
namespace {

using eng::Vec2;

// The retry screen: a dimmed full-screen layer with a big retry button in the lower half.
eng::GameObject& BuildRetryScreen() {
  eng::GameObject& root = eng::CreateUiObject("RetryScreen");
  root.GetComponent<eng::RectTransform>()->Stretch();
  eng::Image& dim = UiKit::CreatePanel("RetryDim", root, eng::Color(0, 0, 0, 0.35f), 0);
  dim.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  dim.raycastTarget = false;  // the play field stays touchable around the button
  eng::Button& button = UiKit::CreateButton("retryBtn", root, "Retry", UiKit::BUTTON_GREEN);
  UiKit::Place(button.gameObject(), Vec2(0.5f, 0.3f), Vec2(0), Vec2(620, 170));
  auto& screen = root.AddComponent<mischief::RetryScreen>();
  screen.retryBtn = &button;
  return root;
}

}  // namespace

const eng::Template& RetryScreenTemplate() {
  // The static's initialiser runs on the first call only. Registering comes before Load so that
  // the path resolves, and a screen already registered under it is kept.
  static const eng::Template loaded = [] {
    if (!eng::Resources::Has(RETRY_SCREEN_PATH))
      eng::Resources::Register(RETRY_SCREEN_PATH, &BuildRetryScreen);
    return eng::Resources::Load(RETRY_SCREEN_PATH);
  }();
  return loaded;
}

// Inside this namespace the function hides the class of the same name, so the type has to be
// written mischief::RetryScreen.
mischief::RetryScreen& RetryScreen() {
  eng::Canvas* canvas = eng::World::Current().FindObjectOfType<eng::Canvas>();
  eng::GameObject& copy =
      RetryScreenTemplate().Instantiate(canvas ? &canvas->transform() : nullptr);
  if (auto* rt = copy.GetComponent<eng::RectTransform>()) rt->Stretch();
  // Whatever template is registered under the path must carry the RetryScreen component on its
  // root, since the result is dereferenced unchecked.
  return *copy.GetComponent<mischief::RetryScreen>();
}

}  // namespace mischief::ScreenLoader

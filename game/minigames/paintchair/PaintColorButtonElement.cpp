/*
 * Builds and drives a round colour button made of a card, an inset swatch and a tick. Build lays
 * out the parts and hands them to the element, whose setters then change only the swatch colour
 * and whether the tick is active. The chosen state has no field of its own: it is the tick
 * object's active flag.
 */
#include "game/minigames/paintchair/PaintColorButtonElement.h"

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiKit.h"

namespace mischief::paintchair {

namespace {
const eng::Color CARD{0.97f, 0.95f, 0.90f, 1.0f};
const eng::Color TICK{0.22f, 0.74f, 0.30f, 1.0f};
constexpr float SWATCH_INSET = 24.0f;
constexpr float TICK_SIZE = 76.0f;
}  // namespace

void PaintColorButtonElement::SetColor(const eng::Color& c) {
  color = c;
  if (thumnail) thumnail->color = c;
}

void PaintColorButtonElement::SetChecked(bool checked) {
  if (checkImage) checkImage->gameObject().SetActive(checked);
}

bool PaintColorButtonElement::IsChecked() const {
  // Reads the tick's own flag, not its parents', so the answer holds while the bar is hidden.
  return checkImage && checkImage->gameObject().activeSelf();
}

PaintColorButtonElement& PaintColorButtonElement::Build(const std::string& name,
                                                        eng::GameObject& parent, bool paid) {
  // Held until Build returns, so the element's fields are set before its Awake runs.
  eng::World::DeferAwake defer(eng::World::Current());
  eng::GameObject& root = eng::CreateUiObject(name, parent);
  UiKit::Place(root, eng::Vec2(0.5f), eng::Vec2(0.0f), eng::Vec2(SIZE));
  auto& card = root.AddComponent<eng::Image>();
  card.color = CARD;
  card.cornerRadius = SIZE / 2.0f;
  auto& b = root.AddComponent<eng::Button>();

  eng::Image& swatch =
      UiKit::CreatePanel("Thumbnail", root, eng::Color(1.0f), SIZE / 2.0f - SWATCH_INSET);
  auto* rect = swatch.gameObject().GetComponent<eng::RectTransform>();
  rect->Stretch();
  // On a stretched rect this is the difference from the parent: 190 - 48 leaves 142, and the
  // panel's radius of 71 makes that a circle.
  rect->sizeDelta = eng::Vec2(-2.0f * SWATCH_INSET);
  swatch.raycastTarget = false;

  eng::Image& tick = UiKit::CreatePanel("Check", root, TICK, TICK_SIZE / 2.0f);
  UiKit::Place(tick.gameObject(), eng::Vec2(1.0f, 0.0f), eng::Vec2(8.0f, -8.0f),
               eng::Vec2(TICK_SIZE), eng::Vec2(1.0f, 0.0f));
  tick.raycastTarget = false;
  eng::Text& mark = UiKit::CreateText("CheckLabel", tick.gameObject(), "\u2714", 50.0f);
  mark.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  tick.gameObject().SetActive(false);

  auto& element = root.AddComponent<PaintColorButtonElement>();
  element.button = &b;
  element.thumnail = &swatch;
  element.checkImage = &tick;
  if (paid) {
    UiKit::AddRewardMark(b);
    // The mark is found by name among the direct children; if none is called "RewardMark", adMark
    // stays empty.
    for (eng::Transform* child : root.transform().children())
      if (child->gameObject().name == "RewardMark") element.adMark = &child->gameObject();
  }
  return element;
}

}  // namespace mischief::paintchair

/*
 * Builds the item button in code and drives its feedback: clicks, presses and releases of the
 * inner button are passed on through the element's subjects, and the whole button pops in from
 * zero scale each time it is enabled. BuildDefault assembles the objects and fills the element's
 * references before Awake hooks the listeners. DefaultTemplate registers that builder under a
 * resource name and loads it from there.
 */
#include "game/core/ButtonElement.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiKit.h"

namespace mischief {

namespace {
const eng::Color CARD_COLOR{0.97f, 0.95f, 0.90f, 1.0f};
const eng::Color TICK_COLOR{0.22f, 0.74f, 0.30f, 1.0f};
constexpr float PICTURE_INSET = 26.0f;
constexpr float TICK_SIZE = 84.0f;
}  // namespace

void ButtonElement::Awake() {
  // A second run would add the listeners again, and each click would then be published twice.
  if (hooked_) return;
  hooked_ = true;
  if (eng::Button* b = button.Get()) {
    // The listeners capture this, so they are registered with the component's life token.
    const auto life = LifeToken();
    b->onClick.AddListener([this] { ButtonClick.OnNext(true); }, life);
    b->onPointerDown.AddListener([this](const eng::PointerEventData& e) { OnPointerDown(e); },
                                 life);
    b->onPointerUp.AddListener([this](const eng::PointerEventData& e) { OnPointerUp(e); }, life);
  }
}

void ButtonElement::OnEnable() {
  // Hidden on each enable, so a button shown again does not carry over the tick of an earlier
  // choice.
  if (eng::Image* tick = checkImage.Get()) tick->gameObject().SetActive(false);
  eng::Transform& t = transform();
  // A pop still running from an earlier enable would write the same scale as the new one, so it is
  // stopped before the reset.
  eng::Tweens::Kill(t);
  t.SetLocalScale(eng::Vec3(0.0f));
  eng::Tweens::Scale(t, 1.0f, POP_SECONDS).SetEase(eng::Ease::OutBounce);
}

void ButtonElement::OnPointerDown(const eng::PointerEventData&) {
  OnTouch.OnNext(true);
}
void ButtonElement::OnPointerUp(const eng::PointerEventData&) {
  OnTouch.OnNext(false);
}

void ButtonElement::EnlargeThumbnail(float duration) {
  eng::Image* picture = thumnail.Get();
  eng::Image* tick = checkImage.Get();
  if (tick) {
    tick->gameObject().SetActive(true);
    eng::Tweens::Kill(tick->transform());
    tick->transform().SetLocalScale(eng::Vec3(0.0f));
    eng::Tweens::Scale(tick->transform(), 1.0f, duration);
  }
  if (!picture) return;
  picture->gameObject().SetActive(true);
  eng::Tweens::Kill(picture->transform());
  eng::Tweens::Scale(picture->transform(), 1.0f, duration);
  // The picture keeps its own rgb (white for textured pictures, the swatch colour otherwise);
  // only its opacity rises, so a colour swatch does not turn white.
  eng::Ref<eng::Image> ref(picture);
  // The fade starts at the current opacity, and the picture is looked up again at each step
  // through the reference.
  eng::Tween::Value(picture->color.a, 1.0f, duration, [ref](float a) {
    if (eng::Image* p = ref.Get()) p->color.a = a;
  }).SetLink(*picture);
}

ButtonElement& ButtonElement::BuildDefault(const std::string& name, eng::GameObject* parent) {
  // Holds Awake back while the button is put together. Otherwise Awake could run as the component
  // is added, find button still null, hook nothing and set hooked_, which would block any later
  // attempt.
  eng::World::DeferAwake defer(eng::World::Current());
  eng::GameObject& root =
      parent ? eng::CreateUiObject(name, *parent) : eng::CreateUiObject(name, nullptr);
  UiKit::Place(root, eng::Vec2(0.5f), eng::Vec2(0.0f), eng::Vec2(DEFAULT_SIZE));
  auto& card = root.AddComponent<eng::Image>();
  card.color = CARD_COLOR;
  card.cornerRadius = 44.0f;
  auto& b = root.AddComponent<eng::Button>();

  eng::GameObject& pictureGo = eng::CreateUiObject("Thumbnail", root);
  auto* pictureRect = pictureGo.GetComponent<eng::RectTransform>();
  pictureRect->Stretch();
  // On a stretched rect sizeDelta is added to the parent's size, so the inset of 26 on each side
  // turns a 220 wide card into a 168 wide picture.
  pictureRect->sizeDelta = eng::Vec2(-2.0f * PICTURE_INSET);
  auto& picture = pictureGo.AddComponent<eng::Image>();
  picture.cornerRadius = 28.0f;
  picture.preserveAspect = true;
  // Neither the picture nor the tick takes pointer hits, which leaves them to the card that
  // carries the button.
  picture.raycastTarget = false;

  eng::Image& tick = UiKit::CreatePanel("Check", root, TICK_COLOR, TICK_SIZE / 2.0f);
  UiKit::Place(tick.gameObject(), eng::Vec2(1.0f, 0.0f), eng::Vec2(12.0f, -12.0f),
               eng::Vec2(TICK_SIZE), eng::Vec2(1.0f, 0.0f));
  tick.raycastTarget = false;
  eng::Text& mark = UiKit::CreateText("CheckLabel", tick.gameObject(), "\u2714", 56.0f);
  mark.gameObject().GetComponent<eng::RectTransform>()->Stretch();

  UiKit::AddRewardMark(b);
  eng::GameObject* adMarkGo = nullptr;
  // The mark is found by its name among the root's direct children; adMark stays null if none
  // matches.
  for (eng::Transform* child : root.transform().children())
    if (child->gameObject().name == "RewardMark") adMarkGo = &child->gameObject();

  auto& element = root.AddComponent<ButtonElement>();
  element.button = &b;
  element.thumnail = &picture;
  element.checkImage = &tick;
  element.adMark = adMarkGo;
  if (adMarkGo) adMarkGo->SetActive(false);
  tick.gameObject().SetActive(false);
  return element;
}

eng::Template ButtonElement::DefaultTemplate() {
  if (!eng::Resources::Has(DEFAULT_TEMPLATE))
    eng::Resources::Register(DEFAULT_TEMPLATE, []() -> eng::GameObject& {
      return BuildDefault("ItemButton").gameObject();
    });
  return eng::Resources::Load(DEFAULT_TEMPLATE);
}

}  // namespace mischief

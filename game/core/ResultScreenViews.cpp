/*
 * Builds the widgets of the failure and clear screens in code: two failure panels with their
 * manager, and the rank bar with its own. BuildFailurePanels creates the manager first, because
 * BuildCountingPanel stores its ring, count and sub-panels there; the buttons get their actions
 * from FailureChoices through ChoiceButton. BuildRankView puts a ProgressBar inside a RankView and
 * hands that view to a RankManager. Both failure panels and the rank view are left inactive, so
 * they stay unseen until something activates them.
 */
#include "game/core/ResultScreenViews.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/core/EnphasisUI.h"
#include "game/core/FailurePanelManager.h"
#include "game/core/PopUpUI.h"
#include "game/core/ProgressBar.h"
#include "game/core/RankManager.h"
#include "game/core/RankView.h"
#include "game/core/UiKit.h"

namespace mischief {
namespace {

using eng::Vec2;

const eng::Color PANEL_COLOR{0.16f, 0.18f, 0.26f, 0.96f};
const eng::Color FAIL_RED{1.0f, 0.45f, 0.40f, 1.0f};
const eng::Color TRACK_COLOR{0.08f, 0.09f, 0.14f, 1.0f};

// y counts down from the parent's top edge, and the button's own top edge sits there. In the plain
// panel the first button covers -360 to -520 and the next starts at -550, a gap of 30, so a taller
// button means moving the ones below it.
eng::Button& ChoiceButton(eng::GameObject& parent, const char* name, const char* label,
                          eng::Color color, float y, Vec2 size, bool paid,
                          const std::function<void()>& fn, const std::weak_ptr<void>& owner) {
  eng::Button& b = UiKit::CreateButton(name, parent, label, color);
  UiKit::Place(b.gameObject(), Vec2(0.5f, 1), Vec2(0, y), size, Vec2(0.5f, 1));
  if (paid) UiKit::AddRewardMark(b);
  // With an empty action the button is still built and visible, but gets no listener. The owner
  // token ties the listener to the owner's life rather than the button's.
  if (fn) b.onClick.AddListener(fn, owner);
  return b;
}

eng::Text& Title(eng::GameObject& panel, const char* text) {
  eng::Text& title = UiKit::CreateText("FailTitle", panel, text, 120, FAIL_RED);
  UiKit::Place(title.gameObject(), Vec2(0.5f, 1), Vec2(0, -50), Vec2(820, 170), Vec2(0.5f, 1));
  // Only labels pop in: a button at scale 0 could not be tapped the moment the panel shows.
  title.gameObject().AddComponent<PopUpUI>();
  return title;
}

// The plain panel: waits for one of the buttons.
eng::GameObject& BuildPlainPanel(eng::GameObject& parent, const FailureChoices& c) {
  // The height is used up closely: the last button starts at -930 and is 130 tall, so it ends at
  // -1060 and leaves 60 of the 1120.
  eng::Image& panel = UiKit::CreatePanel("_failurePanelV1", parent, PANEL_COLOR, 60);
  UiKit::Place(panel.gameObject(), Vec2(0.5f, 0.5f), Vec2(0), Vec2(900, 1120));
  eng::GameObject& p = panel.gameObject();
  Title(p, "Level Failed");
  eng::Text& hint = UiKit::CreateText("FailHint", p, "The prank went wrong!", 60);
  UiKit::Place(hint.gameObject(), Vec2(0.5f, 1), Vec2(0, -220), Vec2(820, 100), Vec2(0.5f, 1));
  const Vec2 big(660, 160);
  eng::Button& retry = ChoiceButton(p, "OnClickRetryScene", "Retry", UiKit::BUTTON_GREEN, -360, big,
                                    false, c.retry, c.owner);
  auto& pulse = retry.gameObject().AddComponent<EnphasisUI>();
  pulse.intervalTime = 1.6f;
  pulse.enphasisScale = 0.04f;
  ChoiceButton(p, "OnClickRetryWithAdScene", "Watch & Retry", UiKit::BUTTON_BLUE, -550, big, true,
               c.retryWithAd, c.owner);
  ChoiceButton(p, "OnClickSkipScene", "Skip Level", UiKit::BUTTON_ORANGE, -740, big, true, c.skip,
               c.owner);
  ChoiceButton(p, "OnClickNoTnx", "No thanks", UiKit::BUTTON_GREY, -930, Vec2(480, 130), false,
               c.noThanks, c.owner);
  return p;
}

// The counting panel: a ring with the seconds left and the offer to retry; then "moving on".
eng::GameObject& BuildCountingPanel(eng::GameObject& parent, const FailureChoices& c,
                                    FailurePanelManager& manager) {
  eng::Image& panel = UiKit::CreatePanel("_failurePanelV2", parent, PANEL_COLOR, 60);
  UiKit::Place(panel.gameObject(), Vec2(0.5f, 0.5f), Vec2(0), Vec2(900, 1120));
  eng::GameObject& p = panel.gameObject();
  Title(p, "Level Failed");

  // The offer and the later message are two full-size children of the same panel, so one can
  // replace the other without touching the background or the title.
  eng::GameObject& offer = eng::CreateUiObject("_prevPanel", p);
  offer.GetComponent<eng::RectTransform>()->Stretch();
  eng::Text& ask = UiKit::CreateText("RetryOfferText", offer, "Try once more?", 66);
  UiKit::Place(ask.gameObject(), Vec2(0.5f, 1), Vec2(0, -220), Vec2(820, 100), Vec2(0.5f, 1));

  const std::shared_ptr<eng::Texture> ring = RingTexture();
  eng::Image& track = UiKit::CreatePanel("CountRingTrack", offer, TRACK_COLOR, 0);
  UiKit::Place(track.gameObject(), Vec2(0.5f, 1), Vec2(0, -340), Vec2(320, 320), Vec2(0.5f, 1));
  track.sprite.texture = ring;
  track.raycastTarget = false;
  // A child stretched over the track with the same texture, so the gold arc lies exactly on the
  // dark ring and the track shows wherever the arc is not filled.
  eng::Image& fill = UiKit::CreatePanel("_progress", track.gameObject(), UiKit::GOLD, 0);
  fill.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  fill.sprite.texture = ring;
  fill.type = eng::Image::Type::Filled;
  fill.fillMethod = eng::Image::FillMethod::Radial360;
  fill.radialOrigin = eng::Image::RadialOrigin::Top;
  fill.raycastTarget = false;
  eng::Text& count = UiKit::CreateText("_progressCount", track.gameObject(), "5", 150);
  count.gameObject().GetComponent<eng::RectTransform>()->Stretch();

  const Vec2 big(660, 160);
  eng::Button& retry = ChoiceButton(offer, "OnClickRetryWithAdScene", "Watch & Retry",
                                    UiKit::BUTTON_GREEN, -720, big, true, c.retryWithAd, c.owner);
  auto& pulse = retry.gameObject().AddComponent<EnphasisUI>();
  pulse.intervalTime = 1.6f;
  pulse.enphasisScale = 0.05f;
  ChoiceButton(offer, "OnClickNoTnx", "No thanks", UiKit::BUTTON_GREY, -920, Vec2(480, 130), false,
               c.noThanks, c.owner);

  eng::GameObject& next = eng::CreateUiObject("_nextPanel", p);
  next.GetComponent<eng::RectTransform>()->Stretch();
  eng::Text& moving = UiKit::CreateText("MovingOnText", next, "Moving on...", 100);
  UiKit::Place(moving.gameObject(), Vec2(0.5f, 0.5f), Vec2(0, 40), Vec2(820, 160));
  eng::Text& sub = UiKit::CreateText("MovingOnHint", next, "Next level coming up", 60,
                                     eng::Color(0.8f, 0.85f, 0.95f, 1));
  UiKit::Place(sub.gameObject(), Vec2(0.5f, 0.5f), Vec2(0, -90), Vec2(820, 100));
  moving.gameObject().AddComponent<PopUpUI>();
  // Hidden until the offer is over; PopUpUI starts its growth afresh when enabled, so the message
  // pops in when it is switched on.
  next.SetActive(false);

  manager._progress = &fill;
  manager._progressCount = &count;
  manager._prevPanel = &offer;
  manager._nextPanel = &next;
  return p;
}

// The rank-up pop: a quick swell of the element, then back to rest.
std::shared_ptr<const eng::AnimatorController> RankUpController() {
  // One controller serves all three animators of the rank view; the function-local static builds
  // it on the first call and keeps it for later ones.
  static const std::shared_ptr<const eng::AnimatorController> controller = [] {
    auto idle = std::make_shared<eng::AnimationClip>("Idle", 0.1f, true);
    idle->Scale("").Add(0.0f, eng::Vec3(1.0f));
    auto up = std::make_shared<eng::AnimationClip>("RankUp", 0.6f, false);
    // Swells by 12 per cent in 0.2 s and is back at rest after 0.6 s, inside the RANK_UP_SECONDS
    // of 1.0 that RankManager waits before going on.
    up->Scale("")
        .Add(0.0f, eng::Vec3(1.0f), eng::KeyEase::Smooth)
        .Add(0.2f, eng::Vec3(1.12f), eng::KeyEase::Smooth)
        .Add(0.6f, eng::Vec3(1.0f));
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState(RankView::RANK_UP_ANIMATION_NAME, up);
    c->AddTransition(RankView::RANK_UP_ANIMATION_NAME, "Idle").ExitTime(1.0f);
    return c;
  }();
  return controller;
}

}  // namespace

std::shared_ptr<eng::Texture> RingTexture(int size, float thickness) {
  auto texture = eng::Texture::Create(size, size, eng::Color(1, 1, 1, 0));
  const float r = size * 0.5f;
  // Thickness is a share of the full diameter, hence the factor 2: with size 256 and thickness
  // 0.2, r is 128 and inner is 76.8, a band of 51.2 pixels. At 0.5 the inner radius reaches 0.
  const float inner = r * (1.0f - 2.0f * thickness);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      // One pixel of soft edge on both sides.
      const float a = std::clamp(r - d, 0.0f, 1.0f) * std::clamp(d - inner, 0.0f, 1.0f);
      // A distance of 100 gives full alpha, 127.6 gives 0.4 at the outer edge and 77.3 gives 0.5
      // at the inner one. The colour stays white even where alpha is 0, so filtering does not
      // darken the edges.
      texture->SetPixel(x, y, eng::Color(1, 1, 1, a));
    }
  return texture;
}

FailurePanelManager& BuildFailurePanels(eng::GameObject& parent, const FailureChoices& choices) {
  eng::GameObject& root = eng::CreateUiObject("FailurePanel", parent);
  root.GetComponent<eng::RectTransform>()->Stretch();
  auto& manager = root.AddComponent<FailurePanelManager>();
  eng::GameObject& v1 = BuildPlainPanel(root, choices);
  eng::GameObject& v2 = BuildCountingPanel(root, choices, manager);
  manager._failurePanelV1 = &v1;
  manager._failurePanelV2 = &v2;
  // Only the variants are hidden; the root stays active with the manager on it.
  v1.SetActive(false);
  v2.SetActive(false);
  return manager;
}

RankManager& BuildRankView(eng::GameObject& parent) {
  eng::Image& body = UiKit::CreatePanel("_rankView", parent, UiKit::PANEL_DARK, 50);
  UiKit::Place(body.gameObject(), Vec2(0.5f, 0.3f), Vec2(0), Vec2(920, 400));
  eng::GameObject& view = body.gameObject();
  auto& rankView = view.AddComponent<RankView>();
  rankView._rankViewAnimator = &view.AddComponent<eng::Animator>(RankUpController());

  // Number, title and bar each on a line of their own, so the rank-up swell cannot overlap them.
  eng::Text& number = UiKit::CreateText("_rankNumberTxt", view, "Rank 1", 90, UiKit::GOLD);
  UiKit::Place(number.gameObject(), Vec2(0.5f, 1), Vec2(0, -80), Vec2(820, 110));
  rankView._rankNumberTxt = &number;
  rankView._rankNumberAnimator =
      &number.gameObject().AddComponent<eng::Animator>(RankUpController());

  eng::Text& name = UiKit::CreateText("_rankNameTxt", view, "", 60);
  UiKit::Place(name.gameObject(), Vec2(0.5f, 1), Vec2(0, -180), Vec2(820, 90));
  // Lets a long title shrink to fit its line, with 36 as the smallest size.
  name.bestFit = true;
  name.minSize = 36;
  rankView._rankNameTxt = &name;
  rankView._rankNameAnimator = &name.gameObject().AddComponent<eng::Animator>(RankUpController());

  eng::Image& track = UiKit::CreatePanel("RankBarTrack", view, TRACK_COLOR, 0);
  UiKit::Place(track.gameObject(), Vec2(0.5f, 0), Vec2(0, 40), Vec2(820, 100), Vec2(0.5f, 0));
  // The component sits on the track and drives the child image and label. Their start values, 0
  // and "0 %", agree with its stored fill of 0, so no SetFillAmount is needed here.
  auto& bar = track.gameObject().AddComponent<ProgressBar>();
  eng::Image& fill = UiKit::CreatePanel("_progress", track.gameObject(), UiKit::BUTTON_GREEN, 0);
  fill.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  fill.type = eng::Image::Type::Filled;
  fill.fillMethod = eng::Image::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  bar._progress = &fill;
  eng::Text& rate = UiKit::CreateText("_rateText", track.gameObject(), "0 %", 64);
  rate.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  bar._rateText = &rate;
  rankView._progress = &bar;

  // The manager lives beside the view, not on it: hiding the view leaves the object that runs the
  // animation active, and ShowRankView starts its coroutine while the view may still be inactive.
  eng::GameObject& holder = eng::CreateUiObject("RankManager", parent);
  auto& manager = holder.AddComponent<RankManager>();
  manager._ranks = RankManager::DefaultRanks();
  manager._rankView = &rankView;
  view.SetActive(false);
  return manager;
}

}  // namespace mischief

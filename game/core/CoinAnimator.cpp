/*
 * Runs the coin flight: PlayAnimation puts one coin per Diamonds slot over From, then gives each a
 * sequence that scatters it, waits and flies it to Target. CentreIn works out both end points
 * relative to this object's parent, which is also the parent of the copied coins. Each landing
 * hides its coin and moves the counter on, and the last one signals the end.
 */
#include "game/core/CoinAnimator.h"

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/services/HapticActiveManager.h"

namespace mischief {

eng::Vec2 CentreIn(const eng::RectTransform& element, const eng::RectTransform* parent) {
  // The rect is used as x, y, width, height: an element at x 300, 80 wide, in a parent at x 100
  // gives 300 + 40 - 100 = 240.
  const eng::Vec4 r = element.CanvasRect();
  // Without a parent rect the coins sit straight on the canvas, origin at its bottom left.
  const eng::Vec4 p = parent ? parent->CanvasRect() : eng::Vec4(0.0f);
  return eng::Vec2(r.x + r.z * 0.5f - p.x, r.y + r.w * 0.5f - p.y);
}

void CoinAnimator::Start() {
  if (From) From->SetActive(false);
}

eng::GameObject& CoinAnimator::CopyOfFrom() {
  eng::Transform* parent = transform().parent();
  eng::GameObject& coin = eng::CreateUiObject(From->name + "Copy", parent);
  auto& rt = *coin.GetComponent<eng::RectTransform>();
  // Anchors at the parent's bottom left and a central pivot let a CentreIn result be used directly
  // as anchoredPosition.
  rt.anchorMin = rt.anchorMax = eng::Vec2(0.0f);
  rt.pivot = eng::Vec2(0.5f);
  // Takes the resolved size, because From's sizeDelta would mean something else under different
  // anchors.
  if (auto* fromRt = From->GetComponent<eng::RectTransform>()) rt.sizeDelta = fromRt->size();
  auto& image = coin.AddComponent<eng::Image>();
  image.raycastTarget = false;
  if (auto* fromImage = From->GetComponent<eng::Image>()) {
    image.color = fromImage->color;
    image.sprite = fromImage->sprite;
    image.cornerRadius = fromImage->cornerRadius;
  }
  return coin;
}

void CoinAnimator::PlayAnimation(int prevCount, int nextCount) {
  auto* fromRt = From ? From->GetComponent<eng::RectTransform>() : nullptr;
  auto* targetRt = Target ? Target->GetComponent<eng::RectTransform>() : nullptr;
  if (!fromRt || !targetRt || Diamonds.empty()) {
    // Nothing to fly: land at once so the loop still goes on.
    if (CoinCountText) CoinCountText->text = std::to_string(nextCount);
    // Fires before PlayAnimation returns, so a listener has to subscribe before the call.
    _animEndSbj.OnNext();
    return;
  }
  eng::Transform* parent = transform().parent();
  auto* parentRt = parent ? parent->gameObject().GetComponent<eng::RectTransform>() : nullptr;
  const eng::Vec2 start = CentreIn(*fromRt, parentRt);
  const eng::Vec2 target = CentreIn(*targetRt, parentRt);  // where Target is now
  const int n = static_cast<int>(Diamonds.size());
  eng::Random& random = eng::Random::Global();

  for (int i = 0; i < n; ++i) {
    // A filled slot keeps its coin, so later flights reuse the copies.
    if (!Diamonds[i]) Diamonds[i] = &CopyOfFrom();
    eng::GameObject& coin = *Diamonds[i];
    auto* rt = coin.GetComponent<eng::RectTransform>();
    rt->anchoredPosition = start;
    coin.SetActive(true);
  }
  for (int i = 0; i < n; ++i) {
    eng::GameObject& coin = *Diamonds[i];
    eng::RectTransform* rt = coin.GetComponent<eng::RectTransform>();
    const float rx = random.Range(-100.0f, 100.0f);
    const float ry = random.Range(-100.0f, 100.0f);
    // Both lambdas hold a raw pointer to the coin's rect, which is why the sequence is linked to
    // the coin below.
    auto get = [rt] { return rt->anchoredPosition; };
    auto set = [rt](const eng::Vec2& v) { rt->anchoredPosition = v; };
    eng::Ref<eng::GameObject> coinRef(&coin);
    eng::Ref<eng::Text> counter = CoinCountText;
    eng::Ref<CoinAnimator> self(this);
    // The last coin lands on nextCount: with 10 coins from 100 to 150, the first shows 105 and the
    // tenth 150. Fractions are cut off.
    const int value = static_cast<int>(static_cast<float>(prevCount) +
                                       static_cast<float>(nextCount - prevCount) *
                                           std::min(1.0f, static_cast<float>(i + 1) / n));
    const bool last = i + 1 == n;
    // The wait grows by 0.04 s per coin, so the first lands after 1.15 s and the tenth after 1.51
    // s. This order lets the highest index signal the end.
    eng::Sequence::Create()
        .Append(
            eng::Tween::To(get, set, start + eng::Vec2(rx, ry), 0.4f).SetEase(eng::Ease::OutQuad))
        .AppendInterval(0.05f + 0.04f * i)
        .Append(eng::Tween::To(get, set, target, 0.7f)
                    .SetEase(eng::Ease::OutCubic)
                    .OnComplete([coinRef, counter, self, value, last] {
                      if (coinRef) coinRef->SetActive(false);
                      if (counter) counter->text = std::to_string(value);
                      HapticActiveManager::Impact();
                      eng::Audio::Shared().Play("coin", 0.5f);
                      if (last && self) self->_animEndSbj.OnNext();
                    }))
        .SetLink(coin);
  }
}

}  // namespace mischief

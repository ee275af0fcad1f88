#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mischief {

// The panel on the failure screen, in two remotely chosen variants: a plain panel that waits for
// a button (retry, retry for a reward, skip), and a counting panel that, unless the player
// retries, moves on after its count and a short "moving on" panel. OnEnd is told once per end.
class FailurePanelManager final : public eng::Component {
 public:
  static constexpr float COUNT_SECONDS = 5.0f;
  static constexpr float END_SECONDS = 2.0f;
  static constexpr int COUNTING_PATTERN = 1;

  eng::Ref<eng::Image> _progress;        // the count ring (filled image)
  eng::Ref<eng::Text> _progressCount;    // whole seconds left
  eng::Ref<eng::GameObject> _prevPanel;  // the offer to retry, while counting
  eng::Ref<eng::GameObject> _nextPanel;  // "moving on", once ended
  eng::Ref<eng::GameObject> _failurePanelV1;
  eng::Ref<eng::GameObject> _failurePanelV2;
  std::vector<std::function<void()>> OnEnd;

  // Shows the variant FailurePanelPattern picks; the counting one starts its count.
  void Show();
  // Stops whatever runs and hides both variants.
  void Hide();
  // Runs the end sequence at once (the no-thanks choice), counting or not.
  void End();
  void StartCount(float limit);

  bool IsRunning() const;

 private:
  eng::Coroutine CountSequence(float limit);
  eng::Coroutine EndSequence();
  void StopSequence();
  void InvokeOnEnd();

  eng::CoroutineId _counter;
};

// The count's label: the seconds left truncated toward zero, never below 0 (no "-0").
std::string CountLabel(float remaining);

}  // namespace mischief

#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/minigames/chatprank/DialogueGraph.h"

namespace mischief::chatprank {

// A reply button. It pulses while shown, to draw the thumb.
class CPAnswerBtn final : public eng::Component {
 public:
  static constexpr float PULSE_SCALE = 1.05f;
  static constexpr float PULSE_SECONDS = 0.3f;
  static constexpr int PULSES = 5;

  eng::Ref<eng::Button> btn;
  eng::Ref<eng::Text> text;
  eng::Ref<eng::GameObject> adMark;
  bool _adTapped = false;  // may be taken without an advertisement
  int port = 0;            // the answer port a tap follows

  void SetInfo(const AnswerBtnInfo& info);

 protected:
  void OnEnable() override;
};

}  // namespace mischief::chatprank

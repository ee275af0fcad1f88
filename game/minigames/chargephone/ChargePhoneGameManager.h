#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "game/core/BaseGameManager.h"
#include "game/minigames/chargephone/ChargePhoneLayout.h"
#include "game/minigames/chargephone/ChargingWire.h"
#include "game/toolkit/Connectable.h"
#include "game/toolkit/SimpleCamera.h"

namespace mischief::chargephone {

class ChargePhoneTable;

// The charge-phone prank, the shortest of all: the camera looks at the victim's flat phone,
// pulls back to the table, and the player drags the charger's plug into the phone's socket; the
// phone charges and the level is won. There is no way to lose.
//
// Prepare (one frame, then 1.5 s on the phone, 0.5 s back) -> Playing -> Win (on connection:
// confetti 2 s later, the clear report 1 s after that). The plug may be dragged from the start,
// and a connection during the opening wins as well.
class ChargePhoneGameManager final : public BaseGameManager {
 public:
  static constexpr float PHONE_VIEW_OFFSET = 1.0f;  // the opening looks from this far back
  static constexpr float PHONE_VIEW_SECONDS = 1.5f;
  static constexpr float CAMERA_BACK_SECONDS = 0.5f;
  static constexpr float CHARGE_WIN_DELAY = 2.0f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;
  static constexpr const char* CHARGE = "Charge";  // the phone animator's trigger

  // Every snap target in the scene when the manager is created.
  std::vector<eng::Ref<Connectable>> connectables;
  eng::Ref<eng::Animator> phoneAnim;
  eng::Ref<ChargingWire> wire;
  eng::Color wireColor{1.0f, 1.0f, 1.0f, 1.0f};
  eng::Ref<SimpleCamera> camera;
  // The table and what lies on it, which a level lays out.
  eng::Ref<ChargePhoneTable> table;

  // The running manager as this kind, or null.
  static ChargePhoneGameManager* GetInstance();

  // Lays the table out as the level's layout says (right after the stage is copied).
  void SetLevel(const ChargePhoneLayout& layout);
  // The plug is in: the phone charges and the level is won. Only the first call acts: a plug
  // that snaps in again (or any other value) changes nothing.
  void ConnectToCharger(bool value);
  void WinGame(float delay);
  // False without snap targets; otherwise true as soon as any one of them is connected.
  bool IsAllConnected() const;

 protected:
  void Awake() override;
  eng::Coroutine DelayStartGame() override;

 private:
  bool charging_ = false;
};

}  // namespace mischief::chargephone

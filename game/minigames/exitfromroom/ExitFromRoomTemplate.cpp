/*
 * Turns a room layout into a playable stage under a single root object. BuildRoomStage puts the
 * game manager and the layout on the root, has the device builders add their parts beneath it, and
 * hands the manager the objects it works with: exit, hunters, player, hint and reward button. The
 * camera and screen helpers serve only that build; LayoutOf later reads the stored layout back.
 */
#include "game/minigames/exitfromroom/ExitFromRoomTemplate.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "game/core/ButtonElement.h"
#include "game/core/LevelLayouts.h"
#include "game/core/UiKit.h"
#include "game/minigames/exitfromroom/ExitFromRoomGameManager.h"
#include "game/minigames/exitfromroom/RoomCast.h"
#include "game/minigames/exitfromroom/RoomData.h"
#include "game/minigames/exitfromroom/RoomDevices.h"
#include "game/minigames/exitfromroom/RoomShell.h"
#include "game/toolkit/CameraRig.h"

namespace mischief::exitfromroom {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

const Color OUTSIDE{0.22f, 0.42f, 0.26f, 1};

void RoomCamera(eng::Transform& parent, const RoomLayout& room) {
  constexpr float FOV = 40.0f, ASPECT = 9.0f / 16.0f, TILT = 8.0f;
  // Tangent of half the vertical view angle: at distance d the view reaches d * t up and down from
  // its centre and d * t * ASPECT to each side.
  const float t = std::tan(glm::radians(FOV / 2));
  // Room plus margins: more above for the level title, below for the reward button.
  const float top = room.size.depth / 2 + 1.15f, bottom = room.size.depth / 2 + 1.65f;
  const float half = (top + bottom) / 2;
  const float distH = half / t;
  // The farther distance wins, so both directions fit. A room 4 wide and 6 deep gives half = 4.4,
  // distH about 12.1 and distW about 11.0, so here the depth decides.
  const float distW = (room.size.width / 2 + 0.25f) / (t * ASPECT);
  const float dist = std::max(distH, distW);
  // The margins differ, so the view centres at z = (1.15 - 1.65) / 2 = -0.25 whatever the room's
  // depth.
  const float cz = (top - bottom) / 2;
  const Vec3 look(0, 0, cz);
  // The tilt moves the camera back towards -z but keeps it dist away from the look point.
  const Vec3 at =
      look + Vec3(0, dist * std::cos(glm::radians(TILT)), -dist * std::sin(glm::radians(TILT)));
  BuildCamera(parent, "RoomCamera", CameraView::LookingAt(at, look, Vec3(0, 0, 1)),
              {.fieldOfView = FOV, .farClip = 60.0f, .background = OUTSIDE});
}

void BuildScreen(eng::GameObject& root, ExitFromRoomGameManager& game) {
  eng::GameObject& canvas = UiKit::CreateCanvas("ExitFromRoomCanvas", 5);
  canvas.transform().SetParent(&root.transform(), false);
  // The hint: a finger and a line.
  eng::GameObject& tutorial = UiKit::CreateFullScreen("Tutorial", canvas);
  eng::Image& hintPanel = UiKit::CreatePanel("HintPanel", tutorial, UiKit::PANEL_DARK, 36.0f);
  // The hint must not take touches meant for the drag it explains.
  hintPanel.raycastTarget = false;
  UiKit::Place(hintPanel.gameObject(), Vec2(0.5f, 0.0f), Vec2(120, 340), Vec2(700, 130));
  eng::Text& hint =
      UiKit::CreateText("HintText", hintPanel.gameObject(), "Drag to lead the animals out!", 50.0f);
  hint.raycastTarget = false;
  UiKit::Place(hint.gameObject(), Vec2(0.5f), Vec2(0), Vec2(660, 120));
  game._tutorialCanvas = &tutorial;

  ButtonElement& b = ButtonElement::BuildDefault("RewardButton", &canvas);
  UiKit::Place(b.gameObject(), Vec2(0.0f, 0.0f), Vec2(155, 350), Vec2(170, 170));
  if (b.thumnail) {
    b.thumnail->color = Color(0.62f, 0.66f, 0.74f, 1);
    // Five bars, centred at x = -60, -30, 0, 30 and 60 on the thumbnail.
    for (int i = -2; i <= 2; ++i) {
      eng::Image& bar = UiKit::CreatePanel("CageBar", b.thumnail->gameObject(),
                                           Color(0.25f, 0.27f, 0.33f, 1), 6.0f);
      bar.raycastTarget = false;
      UiKit::Place(bar.gameObject(), Vec2(0.5f), Vec2(i * 30.0f, 0), Vec2(12, 150));
    }
  }
  eng::Text& label = UiKit::CreateText("RewardLabel", b.gameObject(), "Cage them!", 36.0f);
  label.raycastTarget = false;
  UiKit::Place(label.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, -32), Vec2(260, 56));
  game.rewardButton = &b;
}
}  // namespace

eng::GameObject& BuildRoomStage(const RoomLayout& room) {
  eng::GameObject& root = eng::GameObject::Create("ExitFromRoomStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<ExitFromRoomGameManager>();
  game.roomName = room.name;
  // Stored by value, so LayoutOf does not depend on the caller's room outliving this call.
  root.AddComponent<RoomData>().layout = room;

  BuildShell(r, room);
  game._goal = &BuildExit(r, room);
  PlayerController& player = BuildLine(r, room);

  // Hunters are registered in layout order, so _hunters[i] is the one built from room.hunters[i].
  for (size_t i = 0; i < room.hunters.size(); ++i)
    game._hunters.emplace_back(&BuildHunter(r, room.hunters[i], static_cast<int>(i)));
  for (size_t i = 0; i < room.cages.size(); ++i) BuildCage(r, room.cages[i], static_cast<int>(i));
  for (size_t i = 0; i < room.doors.size(); ++i) BuildDoor(r, room.doors[i], static_cast<int>(i));
  for (size_t i = 0; i < room.pushers.size(); ++i)
    BuildPusher(r, room.pushers[i], static_cast<int>(i));
  for (size_t i = 0; i < room.pitfalls.size(); ++i)
    BuildPitfall(r, room.pitfalls[i], static_cast<int>(i));
  for (size_t i = 0; i < room.currents.size(); ++i)
    BuildCurrent(r, room.currents[i], static_cast<int>(i));
  for (size_t i = 0; i < room.shrinks.size(); ++i)
    BuildShrink(r, room.shrinks[i], static_cast<int>(i));

  RoomCamera(r, room);
  game._player = &player;
  BuildScreen(root, game);
  return root;
}

eng::GameObject& BuildDefaultRoomStage() {
  const RoomLayout* room = LevelLayouts::ForStage<RoomLayout>(StageType::ExitFromRoom, {});
  if (!room) throw std::logic_error("ExitFromRoom: no room layouts are loaded");
  return BuildRoomStage(*room);
}

// The pointer leads into the root's RoomData, so it is valid only while that component lives.
const RoomLayout* LayoutOf(const eng::GameObject& stageRoot) {
  const RoomData* d = stageRoot.GetComponent<RoomData>();
  return d ? &d->layout : nullptr;
}

}  // namespace mischief::exitfromroom

#pragma once
#include "engine/scene/Math.h"
#include "game/content/Palette.h"
#include "game/core/DataSetReader.h"

namespace mischief::chargephone {

// Sizes the template is built with, which a layout's checks rely on.
namespace ChargePhoneSize {
inline constexpr float PHONE_WIDTH = 0.17f;
inline constexpr float PHONE_LENGTH = 0.34f;
inline constexpr float PHONE_THICKNESS = 0.026f;
inline constexpr float CHARGER_SIZE = 0.11f;    // the brick's width and depth
inline constexpr float CHARGER_HEIGHT = 0.07f;  // lying on its back, outlet toward its +z
inline constexpr float PLUG_LENGTH = 0.07f;     // from the tip back to where the cable leaves
// The plug is carried this far above the table, lifted off it like a picked-up thing.
inline constexpr float CARRY_HEIGHT = 0.06f;
// The dropped plug snaps onto the socket when nearer than this (over the table, height aside).
inline constexpr float SNAP_RADIUS = 0.12f;
// What the camera shows of the table top, from its centre (x right, z away), at the narrowest
// screen the game supports: everything placed lies inside.
inline constexpr float VIEW_HALF_WIDTH = 0.34f;
inline constexpr float VIEW_NEAR = -0.45f;
inline constexpr float VIEW_FAR = 0.5f;
// The table sizes the camera frames.
inline constexpr float MIN_TABLE_SIDE = 0.8f;
inline constexpr float MAX_TABLE_WIDTH = 1.4f;
inline constexpr float MAX_TABLE_DEPTH = 1.8f;
}  // namespace ChargePhoneSize

// Something standing on the table top: its place from the top's centre (x to the right, z away
// from the camera) and its turn about the vertical, in degrees (0: its front toward -z).
struct TablePlace {
  eng::Vec2 at{0.0f};
  float yaw = 0.0f;
  template <class V>
  void Visit(V&& v) {
    v("at", at, dataset::REQUIRED), v("yaw", yaw, dataset::OPTIONAL);
  }
};

struct TableDef {
  eng::Vec2 size{1.2f, 1.2f};  // width (x), depth (z)
  float height = 0.75f;
  eng::Color color = Palette::WOOD;
  template <class V>
  void Visit(V&& v) {
    v("size", size, dataset::REQUIRED), v("height", height, dataset::OPTIONAL),
        v("color", color, dataset::OPTIONAL);
  }
};

// One charge-phone level: the table, where the phone and the charger lie, where the plug waits
// and how long the cable is. A layout is playable only when everything lies on the table, the
// cable reaches its own plug and, from the charger, the phone's socket, the plug does not start
// in the socket's reach, and the camera sees all of it.
struct ChargePhoneLayout {
  TableDef table;
  TablePlace phone{{0.08f, 0.22f}, 0.0f};
  TablePlace charger{{-0.2f, -0.28f}, 20.0f};
  eng::Vec2 plug{-0.05f, -0.2f};
  float cableLength = 0.9f;
  eng::Color cableColor{1.0f, 1.0f, 1.0f, 1.0f};

  template <class V>
  void Visit(V&& v) {
    v("table", table, dataset::REQUIRED), v("phone", phone, dataset::REQUIRED),
        v("charger", charger, dataset::REQUIRED), v("plug", plug, dataset::REQUIRED),
        v("cableLength", cableLength, dataset::REQUIRED),
        v("cableColor", cableColor, dataset::OPTIONAL);
  }
  void Check(const Where& w) const;

  // Points on the table top, from its centre (x, z): the phone's socket (the middle of its
  // bottom edge), the charger's outlet.
  eng::Vec2 SocketPoint() const;
  eng::Vec2 OutletPoint() const;
};

}  // namespace mischief::chargephone

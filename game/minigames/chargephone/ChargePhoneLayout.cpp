#include "game/minigames/chargephone/ChargePhoneLayout.h"

#include <cmath>
#include <sstream>
#include <string>

namespace mischief::chargephone {

namespace S = ChargePhoneSize;

namespace {
constexpr float DEG = 3.14159265f / 180.0f;
// The plug's start and the cable's reach keep this much to spare, so that a finger that drops
// the plug a little short of the socket still finds it in reach.
constexpr float REACH_SPARE = 0.1f;

// A point `local` of something placed at `p`, on the table top (x right, z away).
eng::Vec2 Placed(const TablePlace& p, eng::Vec2 local) {
  const float c = std::cos(p.yaw * DEG), s = std::sin(p.yaw * DEG);
  // A turn about the vertical by `yaw` degrees, clockwise seen from above (x toward -z).
  return p.at + eng::Vec2(local.x * c + local.y * s, -local.x * s + local.y * c);
}

std::string Num(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

void CheckBetween(float v, float lo, float hi, const Where& w) {
  if (!(v >= lo && v <= hi)) w.Fail("expected a number in " + Num(lo) + ".." + Num(hi));
}

// `p` lies on the table top, `margin` in from every edge.
void CheckOnTable(eng::Vec2 p, const TableDef& t, float margin, const Where& w) {
  if (std::abs(p.x) > t.size.x * 0.5f - margin || std::abs(p.y) > t.size.y * 0.5f - margin)
    w.Fail("lies off the table (or within " + Num(margin) + " of its edge)");
}
// `p` lies in the camera's view of the table, `margin` in from its edges.
void CheckInView(eng::Vec2 p, float margin, const Where& w) {
  if (std::abs(p.x) > S::VIEW_HALF_WIDTH - margin || p.y < S::VIEW_NEAR + margin ||
      p.y > S::VIEW_FAR - margin)
    w.Fail("lies outside the camera's view (x within " + Num(S::VIEW_HALF_WIDTH - margin) +
           ", z within " + Num(S::VIEW_NEAR + margin) + ".." + Num(S::VIEW_FAR - margin) + ")");
}
}  // namespace

eng::Vec2 ChargePhoneLayout::SocketPoint() const {
  return Placed(phone, eng::Vec2(0.0f, -S::PHONE_LENGTH * 0.5f));
}

eng::Vec2 ChargePhoneLayout::OutletPoint() const {
  return Placed(charger, eng::Vec2(0.0f, S::CHARGER_SIZE * 0.5f));
}

void ChargePhoneLayout::Check(const Where& w) const {
  const Where t = w.At("table");
  CheckBetween(table.size.x, S::MIN_TABLE_SIDE, S::MAX_TABLE_WIDTH, t.At("size").At(0));
  CheckBetween(table.size.y, S::MIN_TABLE_SIDE, S::MAX_TABLE_DEPTH, t.At("size").At(1));
  CheckBetween(table.height, 0.4f, 1.1f, t.At("height"));
  CheckOnTable(phone.at, table, S::PHONE_LENGTH * 0.5f, w.At("phone").At("at"));
  CheckOnTable(charger.at, table, S::CHARGER_SIZE, w.At("charger").At("at"));
  CheckOnTable(plug, table, S::PLUG_LENGTH, w.At("plug"));
  CheckInView(phone.at, S::PHONE_LENGTH * 0.5f, w.At("phone").At("at"));
  CheckInView(charger.at, S::CHARGER_SIZE * 0.5f, w.At("charger").At("at"));
  CheckInView(plug, S::PLUG_LENGTH * 0.5f, w.At("plug"));
  if (glm::length(phone.at - charger.at) < S::PHONE_LENGTH * 0.5f + S::CHARGER_SIZE)
    w.At("charger").At("at").Fail("lies on the phone");
  CheckBetween(cableLength, 0.2f, 3.0f, w.At("cableLength"));
  const float toPlug = glm::length(plug - OutletPoint()) + S::PLUG_LENGTH;
  if (toPlug > cableLength)
    w.At("plug").Fail("lies " + Num(toPlug) + " from the charger: beyond the cable's " +
                      Num(cableLength));
  const float toSocket = glm::length(SocketPoint() - OutletPoint()) + S::PLUG_LENGTH;
  if (toSocket + REACH_SPARE > cableLength)
    w.At("cableLength")
        .Fail("the socket lies " + Num(toSocket) +
              " from the charger: the cable must be at least " + Num(toSocket + REACH_SPARE) +
              " long");
  if (glm::length(plug - SocketPoint()) < S::SNAP_RADIUS + REACH_SPARE)
    w.At("plug").Fail("starts at the socket");
}

}  // namespace mischief::chargephone
